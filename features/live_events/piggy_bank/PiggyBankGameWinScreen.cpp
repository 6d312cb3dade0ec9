/*
 * Shows a piggy swallowing a won level's coins in a small window that closes itself.
 * AddPiggyBankGameWinScreen puts the window into the catalog and a wiring component on the host;
 * the wiring listens for opened popups and builds the view inside each window of the right name.
 * Construct then reads controller and model for the picture and the clip, and starts a single
 * tween. That tween drives the swelling, the sound at its middle and, when it completes, the
 * closing.
 */
#include "features/live_events/piggy_bank/PiggyBankGameWinScreen.h"

#include <utility>

#include "features/live_events/piggy_bank/PiggyBankController.h"
#include "platform/tween/TweenManager.h"
#include "ui/layout/ScreenPalette.h"
#include "ui/layout/ScreenParts.h"
#include "ui/popups/TitledPopup.h"

namespace ombrix::features::liveevents {

namespace {

constexpr const char* GameWinPiggyName = "GameWinPiggy";
constexpr platform::Color GameWinPanel{0.28f, 0.16f, 0.3f, 0.92f};

}  // namespace

void PiggyBankGameWinScreenUI::Construct(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                         std::shared_ptr<audio::AudioController> audioController,
                                         std::shared_ptr<PiggyBankController> controller,
                                         std::shared_ptr<PiggyBankDataModel> model) {
    // The services must be stored first: the steps below read the controller and the model through
    // the fields. SetPiggyAnimation runs before ClosePiggyPopup, as its result is the argument, so
    // playedClip_ is already set when the tween is built.
    _popupManager = std::move(popupManager);
    _audioController = std::move(audioController);
    _controller = std::move(controller);
    _model = std::move(model);
    if (!_controller || !_model) return;
    InstantiateCurrentPiggy();
    ClosePiggyPopup(SetPiggyAnimation());
}

// The tween belongs to the TweenManager and its setter holds a plain this for the sounds, so it
// has to end with the view.
void PiggyBankGameWinScreenUI::onDestroy() {
    if (_popupCloseCoroutine) _popupCloseCoroutine->kill();
}

void PiggyBankGameWinScreenUI::InstantiateCurrentPiggy() {
    if (!_piggy) return;
    _piggy->sprite.name = _controller->GetPiggyVisual(_model->CurrentStep());
    // The resting size; the tween multiplies the same _piggySizeMultiplier, so its first frame
    // starts from here without a jump.
    _piggy->transform().setLocalScale({_piggySizeMultiplier, _piggySizeMultiplier, _piggySizeMultiplier});
}

// Full means the progress has reached the step's last checkpoint. With a last checkpoint of 1000,
// 1000 coins give CoinFull and 1.8 s, while 999 give CoinEmpty and 1.2 s.
float PiggyBankGameWinScreenUI::SetPiggyAnimation() {
    const bool full = _model->CurrentStepTempProgress() >= _controller->GetCurrentStepData().Last();
    playedClip_ = full ? CoinFull : CoinEmpty;
    PiggySwoosh();
    return full ? PiggyFullSeconds : PiggyNormalSeconds;
}

// Tweens a number from 0 to seconds over seconds, so the value is simply the time elapsed. The
// length must be above zero, because the swell divides by it.
void PiggyBankGameWinScreenUI::ClosePiggyPopup(float seconds) {
    // The clip: the piggy swells as the coins drop in and settles back; its sound at the middle.
    auto time = std::make_shared<float>(0.0f);
    platform::Ref<platform::Image> piggy = _piggy;
    const float size = _piggySizeMultiplier;
    const bool full = playedClip_ == CoinFull;
    // Shared by the setter's calls, so the sound plays once although every later frame is past the
    // middle too.
    auto sounded = std::make_shared<bool>(false);
    _popupCloseCoroutine = platform::TweenManager::main().to<float>(
        [time] { return *time; },
        [this, time, piggy, size, seconds, full, sounded](const float& value) {
            *time = value;
            if (!*sounded && value >= seconds / 2.0f) {
                *sounded = true;
                full ? PiggyFullCoinSound() : PiggyNotFullCoinSound();
            }
            // Tested after the sound, which therefore plays even when the picture is gone.
            if (!piggy) return;
            // A triangle that peaks halfway. For 1.2 s: at 0 the factor is 1, at 0.6 it is 1.15
            // and at 1.2 it is 1 again, so a size of 1.6 grows to 1.84 and returns.
            const float swell = 1.0f + 0.15f * (1.0f - std::abs(2.0f * value / seconds - 1.0f));
            piggy->transform().setLocalScale({size * swell, size * swell, size * swell});
        },
        seconds, seconds);
    // Held weakly, so a tween still running does not keep the popup manager alive.
    const std::weak_ptr<ui::popups::PopupManager> popups = _popupManager;
    _popupCloseCoroutine->onComplete([popups] {
        if (const auto held = popups.lock()) held->ClosePopup(PiggyBankPopupNames::GameWin, false);
    });
}

void PiggyBankGameWinScreenUI::PiggyNotFullCoinSound() {
    if (_audioController) _audioController->PlayOneShot(SoundBank, "CoinIntoPiggy");
}

void PiggyBankGameWinScreenUI::PiggyFullCoinSound() {
    if (_audioController) _audioController->PlayOneShot(SoundBank, "CoinIntoPiggy");
}

void PiggyBankGameWinScreenUI::PiggySwoosh() {
    if (_audioController) _audioController->PlayOneShot(SoundBank, "Swoosh");
}

namespace {

// Sits on the host rather than in the window, because it has to be listening before the window
// exists.
class PiggyBankGameWinWiring final : public platform::Cloneable<PiggyBankGameWinWiring> {
public:
    PiggyBankGameWinWiring() = default;
    // The subscription is not copied: a clone hears nothing until its own Construct.
    PiggyBankGameWinWiring(const PiggyBankGameWinWiring& other) : Cloneable(other) {}

    void Construct(std::shared_ptr<ui::popups::PopupManager> popups, std::shared_ptr<audio::AudioController> audio,
                   std::shared_ptr<PiggyBankController> controller, std::shared_ptr<PiggyBankDataModel> model) {
        // The manager's own event keeps the handler, so the handler takes the manager weakly and
        // the other services as shared pointers.
        const std::weak_ptr<ui::popups::PopupManager> weak = popups;
        opened_ = popups->PopupOpened.connect([=](const ui::popups::PopupManager::PopupPtr& popup) {
            auto* window =
                popup && popup->name() == PiggyBankPopupNames::GameWin ? popup->ObjectInScene.get() : nullptr;
            // A window that already has its view is left alone, so it never gets a second piggy
            // and a second closing tween.
            if (!window || window->getComponentInChildren<PiggyBankGameWinScreenUI>(true)) return;
            auto& piggy = ui::ScreenPart(*window, GameWinPiggyName, {0.0f, 20.0f}, {90.0f, 90.0f});
            auto& view = window->addComponent<PiggyBankGameWinScreenUI>();
            // Set before Construct, which draws the piggy straight away.
            view._piggy = &piggy.addComponent<platform::Image>();
            view.Construct(weak.lock(), audio, controller, model);
        });
    }

private:
    platform::Connection opened_;
};

}  // namespace

void AddPiggyBankGameWinScreen(ui::popups::PopupCatalog& catalog, platform::GameObject& host,
                               const std::shared_ptr<ui::popups::PopupManager>& popupManager,
                               const std::shared_ptr<audio::AudioController>& audioController,
                               const std::shared_ptr<PiggyBankController>& controller,
                               const std::shared_ptr<PiggyBankDataModel>& model) {
    ui::popups::TitledPopupSpec spec;
    spec.name = PiggyBankPopupNames::GameWin;
    spec.contentName = "Content_Screen_PiggyBank_GameWin";
    spec.title = "Piggy Bank";
    spec.panelSize = {300.0f, 260.0f};
    spec.panelColour = GameWinPanel;
    spec.titleAt = {0.0f, 95.0f};
    spec.titleColour = ui::palette::Lit;
    spec.buttonName.clear();
    catalog.Add(ui::popups::MakeTitledPopup(spec));
    // Audio is not required here, since each sound method checks for it.
    if (popupManager && controller && model)
        host.addComponent<PiggyBankGameWinWiring>().Construct(popupManager, audioController, controller, model);
}

}  // namespace ombrix::features::liveevents
