#pragma once
// "Screen_PiggyBank_GameWin", opened over the board by the win list after a won level while the
// bank runs: the current step's piggy swallows the level's coins ("coinEmpty", or "coinFull" when
// the piggy is now full) and the screen closes itself after that clip. Built in code into the game
// scene's catalog; its view receives its services as the window opens.
#include <memory>
#include <string>

#include "foundation/audio/AudioController.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace platform {
class Tween;
}

namespace ombrix::features::liveevents {

class PiggyBankController;
class PiggyBankDataModel;

class PiggyBankGameWinScreenUI final : public platform::Cloneable<PiggyBankGameWinScreenUI> {
public:
    static constexpr const char* SoundBank = "PiggyBankSounds";
    static constexpr const char* CoinEmpty = "coinEmpty";
    static constexpr const char* CoinFull = "coinFull";
    // The lengths of the two clips.
    static constexpr float PiggyNormalSeconds = 1.2f;
    static constexpr float PiggyFullSeconds = 1.8f;

    PiggyBankGameWinScreenUI() = default;
    PiggyBankGameWinScreenUI(const PiggyBankGameWinScreenUI& other) : Cloneable(other) {}

    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<audio::AudioController> audioController,
                   std::shared_ptr<PiggyBankController> controller, std::shared_ptr<PiggyBankDataModel> model);
    void InstantiateCurrentPiggy();
    // The clip chosen for the piggy's fill; its length in seconds.
    float SetPiggyAnimation();
    void ClosePiggyPopup(float seconds);
    void PiggyNotFullCoinSound();
    void PiggyFullCoinSound();
    void PiggySwoosh();
    const std::string& playedClip() const { return playedClip_; }

    platform::Ref<platform::Image> _piggy;
    float _piggySizeMultiplier = 1.6f;

protected:
    void onDestroy() override;

private:
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<audio::AudioController> _audioController;
    std::shared_ptr<PiggyBankController> _controller;
    std::shared_ptr<PiggyBankDataModel> _model;
    std::shared_ptr<platform::Tween> _popupCloseCoroutine;
    std::string playedClip_;
};

// The screen in the game scene's catalog and the wiring that gives each window its view.
void AddPiggyBankGameWinScreen(ui::popups::PopupCatalog& catalog, platform::GameObject& host,
                               const std::shared_ptr<ui::popups::PopupManager>& popupManager,
                               const std::shared_ptr<audio::AudioController>& audioController,
                               const std::shared_ptr<PiggyBankController>& controller,
                               const std::shared_ptr<PiggyBankDataModel>& model);

}  // namespace ombrix::features::liveevents
