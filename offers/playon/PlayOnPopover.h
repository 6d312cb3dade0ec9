#pragma once
// Two pieces of the play-on bar's screen:
//   the popover: one of three messages by how often the player has failed for extra moves,
//   pulsing its alpha 1, 0.4, 1 in steps of 0.7 s without end while it is shown;
//   tap-to-see (after the free play-on was taken): a tap hides the bar's body so the board can
//   be seen while the mask's circle scale runs from 100 to 0; the return button, shown once the
//   mask has closed, brings the bar back at once and opens the mask again.
// The return button sits outside the bar's body (an additional part of the popup's window) so it
// stays visible while the body is hidden.
#include <memory>

#include "foundation/audio/AudioController.h"
#include "gameplay/integration/playon/Match3PlayOnExtraMoveController.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Sequence.h"
#include "ui/popups/PopupManager.h"

namespace platform {
class Button;
class CanvasGroup;
class GameObject;
}  // namespace platform

namespace ombrix::playon {

class PlayOnPopoverController final : public platform::Cloneable<PlayOnPopoverController> {
public:
    static constexpr float PulseStepSeconds = 0.7f;
    static constexpr float PulseLowAlpha = 0.4f;

    PlayOnPopoverController() = default;
    PlayOnPopoverController(const PlayOnPopoverController& other);
    ~PlayOnPopoverController() override;
    void onCloned(const platform::CloneMap& map) override;
    void Construct(std::shared_ptr<gameplay::integration::Match3PlayOnExtraMoveController> extraMoves) {
        _match3PlayOnExtraMoveController = std::move(extraMoves);
    }

    // Starts the pulse; a pulse of an earlier showing is killed first, so one runs at a time.
    void PopoverAnimationCor();
    const std::shared_ptr<platform::Sequence>& Pulse() const { return pulse_; }

    platform::Ref<platform::GameObject> FirstGroup;
    platform::Ref<platform::GameObject> SecondGroup;
    platform::Ref<platform::GameObject> ThirdGroup;
    platform::Ref<platform::CanvasGroup> _canvasGroup;

protected:
    void onEnable() override;

private:
    void KillPulse();

    std::shared_ptr<gameplay::integration::Match3PlayOnExtraMoveController> _match3PlayOnExtraMoveController;
    std::shared_ptr<platform::Sequence> pulse_;
};

class PlayonTapToSee final : public platform::Cloneable<PlayonTapToSee> {
public:
    static constexpr const char* SoundBank = "PlayOnSounds";
    static constexpr const char* OpenSound = "TapToSeeBoardOpen";

    void onCloned(const platform::CloneMap& map) override;
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<gameplay::integration::PlayOnCommonDataModel> playOnCommonDataModel,
                   std::shared_ptr<audio::AudioController> audioController);
    void SetTapToSee();

    platform::Ref<platform::Button> _tapToseeButton;

protected:
    void awake() override;
    void start() override;

private:
    std::weak_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<gameplay::integration::PlayOnCommonDataModel> _playOnCommonDataModel;
    std::shared_ptr<audio::AudioController> _audioController;
};

class PlayonTapToSeeAnimation final : public platform::Cloneable<PlayonTapToSeeAnimation> {
public:
    static constexpr const char* MASK = "_CircleScale";
    static constexpr const char* CloseSound = "TapToSeeBoardClose";
    static constexpr float OpenMask = 100.0f;
    static constexpr float CloseSeconds = 0.35f;
    static constexpr float ReturnSeconds = 0.5f;

    PlayonTapToSeeAnimation() = default;
    PlayonTapToSeeAnimation(const PlayonTapToSeeAnimation& other);
    ~PlayonTapToSeeAnimation() override;
    void onCloned(const platform::CloneMap& map) override;
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<audio::AudioController> audioController);

    void SetMaskValue();
    void SetReturn();
    float MaskValue() const { return _maskInitValue; }

    platform::Ref<platform::Button> tapToReturn;
    std::shared_ptr<platform::Material> customShaderMaterial;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    void TweenMask(float to, float seconds, bool showReturnAtEnd);
    void WriteMask();

    std::weak_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<audio::AudioController> _audioController;
    float _maskInitValue = OpenMask;
    platform::SignalSubscription tapToSee_;
    std::shared_ptr<platform::Tween> mask_;
};

// The active popup's body and the second child of its window, shown or hidden together.
void SetActivePopupBodyShown(ui::popups::PopupManager& popups, bool shown);

}  // namespace ombrix::playon
