#pragma once
// The piggy bank's popup parts beside its main view:
//   PiggyBankVisualController      on a piggy: the current step's piggy glows in its kind's normal
//                                  look with its further images plain; a future step's piggy is
//                                  dark (its kind's dark look on every image), without its glow; a
//                                  past step's is left as it is. The canvas draws a UI picture's
//                                  colour, not its material, so a look's colour is carried into the
//                                  picture with it (white for a cleared one).
//   PiggyBankAnimationController   the break: the coins of the step leave the model at once, the
//                                  popup plays the break, and the ladder unlocks the new step's cell
//                                  and slides to it; a purchase paid while the popup was covered
//                                  plays the same when the popup shows again.
//   PiggyBankPopupInfoButtonListener  opens "Screen_PiggyBank_Info" over the shared background;
//   PiggyBankScreenInfoButtonListener opens it additively, over what is open (the popup's "?").
//   PiggyBankInfoScreenUI          plays "Info" from "PiggyBankSounds" each time the screen shows.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/audio/AudioController.h"
#include "platform/render/Graphic.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class Material;
}

namespace ombrix::ui::popups {
class PopupManager;
}

namespace ombrix::features::liveevents {

class PiggyBankController;
class PiggyBankDataModel;
class PiggyBankPopupUI;
class PiggyBankScrollerController;

// The looks of the three piggy kinds (free, paid, big) in one colour.
std::vector<std::shared_ptr<platform::Material>> PiggyLooks(const std::string& look, platform::Color colour);

class PiggyBankVisualController final : public platform::Cloneable<PiggyBankVisualController> {
public:
    void onCloned(const platform::CloneMap& map) override;
    void SetPiggyMaterial(int32_t currentStep, int32_t rowIndex, const PiggyBankController& controller);

    platform::Ref<platform::Image> _piggyMainImage;
    std::vector<platform::Ref<platform::Image>> _piggyImages;
    platform::Ref<platform::GameObject> _glowGO;
    // By piggy kind.
    std::vector<std::shared_ptr<platform::Material>> _piggyBankDarkMaterials;
    std::vector<std::shared_ptr<platform::Material>> _piggyBankNormalMaterials;
};

class PiggyBankAnimationController final : public platform::Cloneable<PiggyBankAnimationController> {
public:
    void Construct(std::shared_ptr<PiggyBankController> controller, std::shared_ptr<PiggyBankDataModel> model) {
        _controller = std::move(controller);
        _model = std::move(model);
    }
    void onCloned(const platform::CloneMap& map) override;
    void SetPopupUI(PiggyBankPopupUI& popup);
    void CheckPiggyPurchased();
    void StartPiggyClaimSequence();

    platform::Ref<PiggyBankScrollerController> _piggyBankScrollerController;

private:
    std::shared_ptr<PiggyBankController> _controller;
    std::shared_ptr<PiggyBankDataModel> _model;
    platform::Ref<PiggyBankPopupUI> _piggyBankPopupUI;
};

class PiggyBankPopupInfoButtonListener
    : public platform::Cloneable<PiggyBankPopupInfoButtonListener, ui::AbstractButtonListener> {
public:
    // The stack is held weakly: the popup's own content holding it would keep it alive.
    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager) { _popupManager = popupManager; }
    void OnClickListener() override;

protected:
    std::weak_ptr<ui::popups::PopupManager> _popupManager;
};

class PiggyBankScreenInfoButtonListener final
    : public platform::Cloneable<PiggyBankScreenInfoButtonListener, PiggyBankPopupInfoButtonListener> {
public:
    void OnClickListener() override;
};

class PiggyBankInfoScreenUI final : public platform::Cloneable<PiggyBankInfoScreenUI> {
public:
    static constexpr const char* InfoSound = "Info";

    PiggyBankInfoScreenUI() = default;
    // Given at its making, so a screen it is added to while shown plays at once.
    explicit PiggyBankInfoScreenUI(std::shared_ptr<audio::AudioController> audio)
        : _audioController(std::move(audio)) {}

protected:
    void onEnable() override;

private:
    std::shared_ptr<audio::AudioController> _audioController;
};

}  // namespace ombrix::features::liveevents
