/*
 * Gives the in-level screens and win-screen buttons their behaviour: a delayed close, a settings
 * panel that slides in, a tap to skip, and the way from the win screen to the next scene. The
 * screens don't call each other; skipping and scene loading leave as signals on the bus. On the
 * win screen, the continue button either fires the load signal or swaps in the claim content, and
 * the claim button fires that same signal.
 */
#include "gameplay/integration/screens/InLevelScreens.h"

#include <string>
#include <utility>

#include "foundation/common/WaitFor.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/utility/AppStateListeners.h"
#include "platform/scene/CloneMap.h"
#include "platform/tween/Ease.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::gameplay::integration {

// Returns at once; the delay and the closing run in the Close routine, which this component
// drives.
void OutOfMovesScreenUI::CloseCor() { StartCoroutine(Close().share()); }

platform::Routine OutOfMovesScreenUI::Close() {
    const auto wait = utilities::common::WaitFor::Seconds(CloseDelay);
    co_yield wait;
    // Checked after the delay, when the popup is really about to be closed.
    if (_popupManager) _popupManager->ClosePopup(ScreenName);
}

// Takes over the source's references as they are; onCloned must then map them to the clone's own
// objects, or the clone would write to and move the source's parts. The duration is a plain value
// and needs no mapping.
SettingsGameScreenUI::SettingsGameScreenUI(const SettingsGameScreenUI& other)
    : Cloneable<SettingsGameScreenUI>(other),
      levelText(other.levelText),
      versionText(other.versionText),
      moveInDuration(other.moveInDuration),
      movingButtons(other.movingButtons),
      movingButtonsInTarget(other.movingButtonsInTarget),
      movingButtonsOutTarget(other.movingButtonsOutTarget) {}

void SettingsGameScreenUI::onCloned(const platform::CloneMap& map) {
    levelText = map.map(levelText);
    versionText = map.map(versionText);
    movingButtons = map.map(movingButtons);
    movingButtonsInTarget = map.map(movingButtonsInTarget);
    movingButtonsOutTarget = map.map(movingButtonsOutTarget);
}

// Writes both texts once, so a later change of level is not followed until this is called again.
void SettingsGameScreenUI::Construct(std::shared_ptr<data::CoreDataModel> coreDataModel) {
    if (levelText && coreDataModel) levelText->text = "Level " + std::to_string(coreDataModel->currentLevel());
    if (versionText) versionText->text = "Version " + utility::VersionHelper::CurrentVersion();
}

void SettingsGameScreenUI::start() {
    // The slide needs the buttons and both end points; with one of them unset the buttons stay
    // where the scene placed them.
    if (!movingButtons || !movingButtonsInTarget || !movingButtonsOutTarget) return;
    // Placed at the outer point first, so the tween sets off from there. OutBack runs slightly
    // past the target before settling on it.
    movingButtons->setPosition(movingButtonsOutTarget->position());
    ui::tweens::Play(ui::tweens::WorldMove(*movingButtons, movingButtonsInTarget->position(), moveInDuration))
        ->setEase(platform::Ease::OutBack);
}

TapToSkipScreenUI::TapToSkipScreenUI(const TapToSkipScreenUI& other)
    : Cloneable<TapToSkipScreenUI>(other),
      tapToSkipButton(other.tapToSkipButton),
      tapToSkipTextGO(other.tapToSkipTextGO),
      _signalBus(other._signalBus) {}

void TapToSkipScreenUI::onCloned(const platform::CloneMap& map) {
    tapToSkipButton = map.map(tapToSkipButton);
    tapToSkipTextGO = map.map(tapToSkipTextGO);
}

void TapToSkipScreenUI::onEnable() {
    if (!tapToSkipButton) return;
    // Enabling can happen many times. Without the clearing, each round would add another handler
    // and one tap would fire the signal repeatedly. It also drops handlers that other code added
    // to this button at run time.
    tapToSkipButton->onClick.RemoveAllListeners();
    tapToSkipButton->onClick.AddListener([this] { AddTapToSkipButtonListener(); });
}

// Hides the hint text but leaves the button as it is, so a further tap that reaches it fires the
// signal again.
void TapToSkipScreenUI::AddTapToSkipButtonListener() {
    if (_signalBus) _signalBus->Fire(signals::OmbSignalTapToSkipActivated{});
    if (tapToSkipTextGO) tapToSkipTextGO->setActive(false);
}

GameWinTapToContinueButtonListener::GameWinTapToContinueButtonListener(const GameWinTapToContinueButtonListener& other)
    : Cloneable<GameWinTapToContinueButtonListener, ui::AbstractButtonListener>(other),
      defaultContent(other.defaultContent),
      levelReachClaimContent(other.levelReachClaimContent) {}

void GameWinTapToContinueButtonListener::onCloned(const platform::CloneMap& map) {
    defaultContent = map.map(defaultContent);
    levelReachClaimContent = map.map(levelReachClaimContent);
}

void GameWinTapToContinueButtonListener::Construct(std::shared_ptr<LevelReachController> levelReachController,
                                                   std::shared_ptr<platform::SignalBus> signalBus,
                                                   std::shared_ptr<audio::AudioController> audioController) {
    _levelReachController = std::move(levelReachController);
    _signalBus = std::move(signalBus);
    AbstractButtonListener::Construct(std::move(audioController));
}

// The looped win sound is stopped on both paths, before the choice is made.
void GameWinTapToContinueButtonListener::OnClickListener() {
    if (_audioController) _audioController->StopLoopedSound("WinScreenSounds", "WellDoneScreen");
    // At progress 5 of 5 a chest is due and the contents are swapped below; at 4 of 5, outside
    // every step or without a controller, the scene load is requested directly.
    if (!_levelReachController || !_levelReachController->IsRewardAvailable()) {
        if (_signalBus) _signalBus->Fire(signals::OmbSignalLoadScene{});
        return;
    }
    // No load signal is fired on this path; leaving the screen is then up to
    // LevelReachClaimButtonListener.
    if (defaultContent) defaultContent->setActive(false);
    if (levelReachClaimContent) levelReachClaimContent->setActive(true);
}

void LevelReachClaimButtonListener::Construct(std::shared_ptr<platform::SignalBus> signalBus,
                                              std::shared_ptr<audio::AudioController> audioController) {
    _signalBus = std::move(signalBus);
    AbstractButtonListener::Construct(std::move(audioController));
}

// Does no paying of its own: the click just requests the scene load.
void LevelReachClaimButtonListener::OnClickListener() { LoadMapScene(); }

void LevelReachClaimButtonListener::LoadMapScene() {
    if (_signalBus) _signalBus->Fire(signals::OmbSignalLoadScene{});
}

}  // namespace ombrix::gameplay::integration
