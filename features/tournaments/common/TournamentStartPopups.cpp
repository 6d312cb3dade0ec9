/*
 * Runs the start popups of two tournaments and the buttons that lead from them to level play. In
 * the fifteen-level popup a start click launches a coroutine that waits for a display name, sends
 * the join, then opens the main screen or restores the button with an error. That coroutine can
 * outlast its window, so it shares a small Life record with the component and checks it after each
 * wait before touching members. The two-dimensional popup sends no join itself: its play button
 * sets a flag on the controller, and a routine closes popups before opening level play.
 */
#include "features/tournaments/common/TournamentStartPopups.h"

#include <exception>
#include <string>
#include <utility>

#include "features/tournaments/common/TournamentMapSteps.h"
#include "features/tournaments/common/TournamentScreenParts.h"
#include "features/tournaments/fifteen_level/Tournament15LevelUnlimitedController.h"
#include "features/tournaments/two_dimensional/TournamentEndless2DController.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "level_entry/ports/IHardLevels.h"
#include "level_entry/ports/ILevelPlayOpener.h"
#include "online/profile/NakamaProfileController.h"
#include "platform/base/Log.h"
#include "ui/texts/FloatingText.h"
#include "ui/timers/TimerFormatter.h"

namespace ombrix::features::tournaments {

namespace {

constexpr const char* StartLog = "Tournament15LevelUnlimitedStartPopupUI | ";

}  // namespace

// --- fifteen-level start popup ------------------------------------------------------------------

Tournament15LevelUnlimitedStartPopupUI::Tournament15LevelUnlimitedStartPopupUI(
    const Tournament15LevelUnlimitedStartPopupUI& other)
    : Cloneable(other),
      _titleText(other._titleText),
      _descriptionText(other._descriptionText),
      _timerText(other._timerText),
      _startButton(other._startButton),
      _closeButton(other._closeButton),
      _loadingIndicator(other._loadingIndicator),
      _services(other._services) {}

Tournament15LevelUnlimitedStartPopupUI::~Tournament15LevelUnlimitedStartPopupUI() {
    // The window is gone: a join still waiting for a name sends nothing, one in flight stops.
    _life->closed = true;
    // The closed flag is set first, so a join woken by the cancel already finds the window gone.
    // The source exists only while a join request runs; a wait for a name is ended by the flag
    // alone. A clone has its own Life, as the copy constructor does not copy it, so destroying one
    // copy leaves the other's join running.
    if (_life->cts) _life->cts->cancel();
}

// onEnable returns early while there is no controller, so a popup that is already active when its
// services arrive needs this second run. An inactive one gets it when it is enabled.
void Tournament15LevelUnlimitedStartPopupUI::Construct(Services services) {
    _services = std::move(services);
    if (gameObject().activeInHierarchy()) onEnable();
}

void Tournament15LevelUnlimitedStartPopupUI::onEnable() {
    if (!_services.controller) return;
    // Drops the listeners of an earlier run first; otherwise enabling after Construct could
    // register them twice and one click would be handled twice.
    onDisable();
    _services.controller->Model()->SetStartPopupShown(_services.controller->TournamentId(), true);
    if (_startButton) _startClick = _startButton->onClick.AddListener([this] { OnStartButtonClicked(); });
    if (_closeButton) _closeClick = _closeButton->onClick.AddListener([this] { OnCloseButtonClicked(); });
    UpdatePopupUI();
}

// Id 0 means no listener, so a repeated call does nothing. A running join is left alone here:
// hiding the popup does not cancel it, closing or destroying it does.
void Tournament15LevelUnlimitedStartPopupUI::onDisable() {
    if (_startButton && _startClick) _startButton->onClick.RemoveListener(_startClick);
    if (_closeButton && _closeClick) _closeButton->onClick.RemoveListener(_closeClick);
    _startClick = _closeClick = 0;
}

void Tournament15LevelUnlimitedStartPopupUI::UpdatePopupUI() {
    if (_titleText) _titleText->text = TournamentText(HeaderKey);
    // A popup shown again in its joining look keeps it: the join is still running.
    if (_joining) return;
    // The controller is used unchecked, so Construct must have supplied one. A result of -1 leaves
    // timer and button as they are, 0 shows the finished text and hides the start button, and 90
    // goes to the formatter as 90 seconds.
    const int64_t seconds = _services.controller->RemainingTime();
    if (seconds < 0) return;
    if (seconds == 0) {
        if (_timerText) _timerText->text = TournamentText(FinishedKey);
        if (_startButton) _startButton->gameObject().setActive(false);
        return;
    }
    if (_timerText) _timerText->text = ui::timers::TimerFormatter::GetFormattedTimerString(seconds);
}

void Tournament15LevelUnlimitedStartPopupUI::OnStartButtonClicked() {
    if (_joining) return;
    if (_loadingIndicator) _loadingIndicator->setActive(true);
    if (_startButton) _startButton->gameObject().setActive(false);
    // Nobody awaits this task, so StartTournament has to report its own failures. The indicator
    // and the hidden button set above stay until ShowErrorText reverses them or the popup gives
    // way.
    utilities::common::extensions::async::TaskExtensions::FireAndForget(StartTournament());
}

platform::Task<> Tournament15LevelUnlimitedStartPopupUI::PromptForDisplayNameAsync(std::shared_ptr<Life> life) {
    if (const auto popups = _services.popups.lock()) popups->OpenPopup(TournamentController::SetUsernamePopup, true);
    // Copied into the coroutine before the first wait, because the component may be destroyed
    // between two frames and its _services with it. The loop reads only these copies and the Life
    // record.
    const auto profile = _services.profile;
    auto* frames = _services.frames;
    while (!life->closed && !(profile && profile->HasDisplayName())) {
        // Without a frame source there is nothing to wait on, so the prompt ends at once and the
        // caller checks the name again.
        if (!frames) co_return;
        auto frame = frames->nextFrame();
        co_await frame;
    }
    if (!life->closed) platform::Log::info("DisplayName has been set.");
}

platform::Task<> Tournament15LevelUnlimitedStartPopupUI::StartTournament() {
    // Held by the task: once the window is gone only these are read.
    const auto life = _life;
    // This copy keeps the controller alive through the request, even if the popup that supplied it
    // is destroyed meanwhile.
    const auto controller = _services.controller;
    _joining = true;
    try {
        if (!(_services.profile && _services.profile->HasDisplayName())) {
            auto prompt = PromptForDisplayNameAsync(life);
            co_await prompt;
            // The order of the test matters: when closed is true, the short circuit keeps the
            // destroyed component's _services from being read. The same check guards _joining
            // below.
            if (life->closed || !(_services.profile && _services.profile->HasDisplayName())) {
                platform::Log::info("User did not set a display name.");
                if (!life->closed) _joining = false;
                co_return;
            }
        }
        // Stored in Life rather than in a local, so that the close button and the destructor can
        // reach it while the request is suspended.
        life->cts = std::make_shared<platform::CancellationTokenSource>();
        auto join = controller->JoinTournamentAsync(life->cts);
        const auto joined = co_await join;
        // Done: a later close has nothing to cancel (the controller links its requests together).
        life->cts.reset();
        // Even a successful join opens no screen once the popup is closed, since everything after
        // this point uses the component.
        if (life->closed) co_return;
        _joining = false;
        if (joined) {
            platform::Log::info("Successfully joined the tournament.");
            OpenTournamentScreen();
        } else {
            platform::Log::info("Failed to join tournament.");
            ShowErrorText();
        }
    } catch (const std::exception& error) {
        // Also reached when a cancelled request throws. After a close it ends silently; with the
        // popup still open, the error is logged and the player can try again.
        life->cts.reset();
        if (life->closed) co_return;
        _joining = false;
        platform::Log::error(std::string("Failed to join the tournament: ") + error.what());
        ShowErrorText();
    }
}

void Tournament15LevelUnlimitedStartPopupUI::OpenTournamentScreen() {
    const auto& names = _services.controller->GetTournamentPopupNames();
    // The map step is pointed at the main screen before the start popup closes, so that the step
    // goes on with the new screen instead of the one going away.
    if (const auto step = _services.step.lock()) step->ChangeSequencePopup(names.MainScreen);
    if (const auto popups = _services.popups.lock()) popups->CloseThenOpenPopup(names.StartPopup, names.MainScreen);
}

// Undoes the look set by OnStartButtonClicked. Callers clear _joining first, as the button shown
// again would otherwise ignore its click.
void Tournament15LevelUnlimitedStartPopupUI::ShowErrorText() {
    if (_services.floatingText)
        _services.floatingText->GenerateText(TournamentText(NoConnectKey), nullptr,
                                             _startButton ? &_startButton->transform() : nullptr);
    if (_loadingIndicator) _loadingIndicator->setActive(false);
    if (_startButton) _startButton->gameObject().setActive(true);
}

void Tournament15LevelUnlimitedStartPopupUI::OnCloseButtonClicked() {
    // Marked closed before the cancel, for the same reason as in the destructor: the resumed join
    // must not open the main screen or float an error.
    _life->closed = true;
    if (_life->cts) _life->cts->cancel();
    gameObject().setActive(false);
    if (const auto popups = _services.popups.lock())
        popups->ClosePopup(_services.controller->GetTournamentPopupNames().StartPopup);
}

// --- two-dimensional start popup ----------------------------------------------------------------

void TournamentEndless2DStartPopupUI::Construct(
    std::shared_ptr<TournamentEndless2DController> controller,
    std::shared_ptr<ui::texts::FloatingTextProvider> floatingText,
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection) {
    _tournamentController = std::move(controller);
    _floatingTextProvider = std::move(floatingText);
    _networkConnectionChecker = std::move(connection);
    if (!_tournamentController) return;
    _tournamentController->Model()->SetStartPopupShown(_tournamentController->TournamentId(), true);
    if (descriptionText)
        descriptionText->text = TournamentText(_tournamentController->IsJoinedTournament() ? JoinedKey : NotJoinedKey);
    // The warning appears only when a join is armed for the next win; a missing connection checker
    // counts as offline.
    if (_tournamentController->JoinOnTick && !(_networkConnectionChecker && _networkConnectionChecker->CanConnect()) &&
        _floatingTextProvider)
        _floatingTextProvider->GenerateText(TournamentText(NoConnectionKey), nullptr, &transform());
}

void TournamentEndless2DInfoButtonListener::Construct(std::shared_ptr<TournamentEndless2DController> controller,
                                                      std::shared_ptr<ui::popups::PopupManager> popupManager) {
    _tournamentController = std::move(controller);
    _popupManager = std::move(popupManager);
}

void TournamentEndless2DInfoButtonListener::OnClickListener() {
    if (_popupManager && _tournamentController)
        _popupManager->OpenPopup(_tournamentController->GetTournamentPopupNames().StartPopup, true);
}

void TournamentEndless2DPlayButtonListener::Construct(
    std::shared_ptr<TournamentEndless2DController> controller, std::shared_ptr<ui::popups::PopupManager> popupManager,
    std::shared_ptr<systems::levels::ILevelPlayOpener> levelPlayOpener,
    platform::Ref<utilities::common::CoroutineRunner> coroutineRunner,
    std::weak_ptr<TournamentEndless2DSequenceControllerNew> step,
    std::shared_ptr<const systems::levels::HardLevelPlayVariant> hardLevelPlayVariant, CurrentLevel currentLevel) {
    _tournamentController = std::move(controller);
    _popupManager = std::move(popupManager);
    _levelPlayOpener = std::move(levelPlayOpener);
    _coroutineRunner = coroutineRunner;
    // The map step is held weakly, so it may be gone by the time of a click. The current level
    // comes as a callable and is read at the click, not here.
    _tournamentEndless2DSequenceControllerNew = std::move(step);
    _hardLevelPlayVariant = std::move(hardLevelPlayVariant);
    _currentLevel = std::move(currentLevel);
}

// Static, with its arguments taken by value, because the popup being closed may own this button
// and destroy it while the routine is suspended. An empty `own` closes every popup. Otherwise only
// a top popup of that name is closed: if another one is on top, nothing closes and level play
// opens without a wait.
platform::Routine TournamentEndless2DPlayButtonListener::CloseThenPlay(
    std::shared_ptr<ui::popups::PopupManager> popups, std::shared_ptr<systems::levels::ILevelPlayOpener> opener,
    std::string own) {
    ui::popups::PopupManager::Handle closing;
    if (own.empty()) {
        closing = popups->CloseAllPopups();
    } else if (const auto top = popups->ActivePopup(); top && top->name() == own) {
        closing = popups->ClosePopup(top);
    }
    // Level play opens only after the closing has finished; an empty handle means there is nothing
    // to wait for.
    if (closing) co_yield closing;
    if (opener) opener->TryOpenLevelPlay();
}

void TournamentEndless2DPlayButtonListener::OnClickListener() {
    if (!_popupManager || !_tournamentController) return;
    // Checked before any state changes, so a click that cannot open level play neither arms the
    // join nor alters the map step.
    if (!_coroutineRunner) {
        platform::Log::error("TournamentEndless2DPlayButtonListener | no routine runner: level play does not open");
        return;
    }
    if (_tournamentController->IsJoinedTournament()) {
        // The empty braces become an empty name, which selects closing every popup.
        _coroutineRunner->TryStartCoroutine(CloseThenPlay(_popupManager, _levelPlayOpener, {}));
        return;
    }
    if (const auto step = _tournamentEndless2DSequenceControllerNew.lock(); step && _hardLevelPlayVariant)
        step->ChangeSequencePopup(_hardLevelPlayVariant->SetLevelString(_currentLevel ? _currentLevel() : 0));
    // Set before the routine starts, so the flag is in place before level play can open. It is set
    // even when the map step is gone.
    _tournamentController->JoinOnTick = true;
    _coroutineRunner->TryStartCoroutine(
        CloseThenPlay(_popupManager, _levelPlayOpener, _tournamentController->GetTournamentPopupNames().StartPopup));
}

}  // namespace ombrix::features::tournaments
