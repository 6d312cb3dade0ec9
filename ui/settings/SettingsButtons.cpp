/*
 * Turns clicks on the settings buttons into calls on the popup stack, the player's settings and
 * the browser. The two settings buttons first ask the stack whether the in-level screen is active,
 * which lets one button both open and close it. The switches share one click path in their base
 * class and supply only the test and the write for their setting; popup and page buttons likewise
 * supply just a name or an address. The services come through Construct, and without them a click
 * opens or changes nothing.
 */
#include "ui/settings/SettingsButtons.h"

#include <utility>

#include "foundation/common/WaitFor.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/utility/AppStateListeners.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/scene/CloneMap.h"
#include "ui/settings/SettingsLinks.h"

namespace ombrix::ui::settings {

namespace {
using Names = SettingsScreenNames;
// The stack's asset of the in-level screen, by its name.
popups::PopupManager::PopupPtr SettingsGameScreen(const popups::PopupManager& popups) {
    return popups.GetPopupWithGiveName(Names::SettingsGame);
}
}  // namespace

void SettingsButtonListener::OnClickListener() {
    if (!_popupManager) return;
    const auto screen = SettingsGameScreen(*_popupManager);
    // Closing is tried first and in any scene, so the scene test below only chooses what to open.
    if (screen && _popupManager->IsPopupActive(screen)) {
        _popupManager->ClosePopup(screen);
        return;
    }
    // The map's popup is asked for by name, the in-level screen by the asset found above; off the
    // map nothing opens when the stack has no such asset.
    if (utility::SceneListener::IsActiveSceneMap()) {
        _popupManager->OpenPopup(std::string(Names::SettingsMap), true);
    } else if (screen) {
        _popupManager->OpenPopup(screen, true);
    }
}

// The bus and the subscription are not copied, because the source's callback captures the source's
// `this`. A clone needs its own Construct before it hears the enable signal or answers a click.
SettingsGameButtonListener::SettingsGameButtonListener(const SettingsGameButtonListener& other)
    : Cloneable<SettingsGameButtonListener, AbstractButtonListener>(other),
      _popupManager(other._popupManager),
      _coroutineRunner(other._coroutineRunner) {}

void SettingsGameButtonListener::Construct(std::shared_ptr<popups::PopupManager> popupManager,
                                           std::shared_ptr<platform::SignalBus> signalBus,
                                           std::shared_ptr<utilities::common::CoroutineRunner> coroutineRunner) {
    _popupManager = std::move(popupManager);
    _signalBus = std::move(signalBus);
    _coroutineRunner = std::move(coroutineRunner);
    // Dropped before the new subscription, so a repeated Construct leaves one callback, and one
    // with a null bus leaves none.
    enableSubscription_.unsubscribe();
    if (_signalBus)
        enableSubscription_ = _signalBus->Subscribe<signals::SignalEnableSettingsButton>(
            [this](const signals::SignalEnableSettingsButton& signal) { OnEnableSettingsButton(signal.enable); });
}

void SettingsGameButtonListener::OnEnableSettingsButton(bool enable) {
    if (enable) {
        TryActivateButton();
    } else {
        TryDeActivateButton();
    }
}

void SettingsGameButtonListener::OnClickListener() {
    if (!_popupManager || !_signalBus) return;
    const auto screen = SettingsGameScreen(*_popupManager);
    if (screen && _popupManager->IsPopupActive(screen)) {
        // On the shared runner: the close destroys this button with the screen's window.
        if (_coroutineRunner)
            _coroutineRunner->TryStartCoroutine(CloseSettings(_popupManager, screen, _signalBus).share());
        // The continue signal is not fired here; CloseSettings does that once the screen has
        // closed.
        return;
    }
    _signalBus->Fire(signals::SignalPauseGameplay{});
    if (screen) _popupManager->OpenPopup(screen, true);
}

// Static, with shared pointers by value: the routine goes on after the button is destroyed, so it
// must not touch any member.
platform::Routine SettingsGameButtonListener::CloseSettings(std::shared_ptr<popups::PopupManager> popups,
                                                            popups::PopupManager::PopupPtr screen,
                                                            std::shared_ptr<platform::SignalBus> bus) {
    const auto closing = popups->ClosePopup(screen);
    // The stack may give nothing to wait for; the steps below then still run.
    if (closing) co_yield closing;
    const auto endOfFrame = utilities::common::WaitFor::EndOfFrame();
    // The background and the continue signal come only after the close and the end of that frame,
    // so the level does not go on under a screen that is still closing.
    co_yield endOfFrame;
    popups->CloseBackground();
    bus->Fire(signals::SignalContinueGameplay{});
}

// The clone shares the source's settings model, so it can draw its line and write its setting
// without a Construct of its own once the source had one.
GameSettingsSwitchButtonListener::GameSettingsSwitchButtonListener(const GameSettingsSwitchButtonListener& other)
    : AbstractButtonListener(other), lineObject(other.lineObject), _settingsDataModel(other._settingsDataModel) {}

void GameSettingsSwitchButtonListener::onCloned(const platform::CloneMap& map) { lineObject = map.map(lineObject); }

void GameSettingsSwitchButtonListener::Construct(std::shared_ptr<data::SettingsDataModel> settingsDataModel) {
    _settingsDataModel = std::move(settingsDataModel);
    // onEnable may have run before the model was there, when the check does nothing, so the line
    // is brought up to date here.
    CheckDataAndPrepareLineObject();
}

void GameSettingsSwitchButtonListener::OnClickListener() {
    if (!_settingsDataModel) return;
    SetSettingsData(*_settingsDataModel);
    // Reads the setting back from the model, so the line shows what is stored and not what the
    // click asked for.
    CheckDataAndPrepareLineObject();
}

void GameSettingsSwitchButtonListener::CheckDataAndPrepareLineObject() {
    if (_settingsDataModel && lineObject) lineObject->setActive(IsOff(*_settingsDataModel));
}

bool GameSettingsMusicButtonListener::IsOff(const data::SettingsDataModel& settings) const {
    return settings.music() != data::SettingsDataModel::FullVolume;
}
void GameSettingsMusicButtonListener::SetSettingsData(data::SettingsDataModel& settings) const {
    // A volume between the ends is not kept: 50 counts as off, so the first click sets FullVolume
    // and the next one 0.
    settings.SetMusic(IsOff(settings) ? data::SettingsDataModel::FullVolume : 0.0f);
}

bool GameSettingsSoundButtonListener::IsOff(const data::SettingsDataModel& settings) const {
    return settings.sound() != data::SettingsDataModel::FullVolume;
}
void GameSettingsSoundButtonListener::SetSettingsData(data::SettingsDataModel& settings) const {
    settings.SetSound(IsOff(settings) ? data::SettingsDataModel::FullVolume : 0.0f);
}

void OpenPopupButtonListener::OnClickListener() {
    if (_popupManager) _popupManager->OpenPopup(std::string(PopupName()), true);
}

void OpenPageButtonListener::OnClickListener() {
    // Asked once per click and kept, since an override may do more than return a value:
    // UpdateButtonListener logs on each call.
    const std::string page = Page();
    if (page.empty()) {
        platform::Log::warning("Settings | no address set for " + gameObject().name());
        return;
    }
    if (_urlOpener) _urlOpener->OpenURL(page);
}

std::string PravicyPolicyButtonListener::Page() const { return SettingsLinks::PrivacyPolicy(); }
std::string TermsOfSeviesButtonListener::Page() const { return SettingsLinks::TermsOfService(); }

std::string UpdateButtonListener::Page() const {
    platform::Log::info("Update Button presssed");
    return SettingsLinks::StorePage();
}

}  // namespace ombrix::ui::settings
