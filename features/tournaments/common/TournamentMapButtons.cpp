/*
 * Ties the map's tournament buttons to their controllers: whether a button shows, which rank,
 * badge or claim mark it carries, what its countdown reads and what a tap does. The state stays
 * with the controller, and the components read it when enabled and again when one of its events
 * fires. In the parts that subscribe, Construct also runs onEnable by hand on an active object,
 * because an earlier onEnable had no controller to work with. The timer is a source as well: it
 * raises the controller's OnTournamentTimerEnded, on which the visibility part and the
 * two-dimensional badge look again.
 */
#include "features/tournaments/common/TournamentMapButtons.h"

#include <string>
#include <utility>
#include <vector>

#include "features/tournaments/common/TournamentController.h"
#include "features/tournaments/fifteen_level/Tournament15LevelUnlimitedController.h"
#include "features/tournaments/two_dimensional/TournamentEndless2DController.h"
#include "foundation/connectivity/INetworkConnectionChecker.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/utility/SignalApplicationPause.h"
#include "platform/base/Log.h"
#include "ui/texts/FloatingText.h"
#include "ui/timers/TimerFormatter.h"
#include "ui/tweens/UiTween.h"

namespace ombrix::features::tournaments {

namespace {

// A missing checker reads as offline. The cast lets the rank helpers keep a const checker in their
// signatures while CanConnect is called through a non-const pointer.
bool TournamentOnline(const utilities::connectivity::INetworkConnectionChecker* connection) {
    return connection && const_cast<utilities::connectivity::INetworkConnectionChecker*>(connection)->CanConnect();
}

std::string Localized(const char* key) { return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key); }

// Starts the button's fly-in when a level-up was sent since the last one; its end clears the flag
// before the step hears of it.
bool PlayFlyIn(TournamentController* controller, economy::flights::MapButtonInOut* inOut,
               std::function<void()> finished) {
    // False tells the caller that no flight was started; `finished` is then dropped without being
    // called, so the caller must go on by itself.
    if (!controller || !controller->CanInOutPlay) return false;
    if (!inOut) {
        // Nothing to animate: the news is taken as shown.
        controller->CanInOutPlay = false;
        return false;
    }
    inOut->StartInOut([controller, finished = std::move(finished)] {
        controller->CanInOutPlay = false;
        // Calling an empty std::function throws, so a caller that passes no callback is caught
        // here.
        if (finished) finished();
    });
    return true;
}

}  // namespace

int32_t TournamentPlayerRank(const TournamentController& controller,
                             const utilities::connectivity::INetworkConnectionChecker* connection) {
    const std::string self = controller.OwnPlayerId();
    const auto rankIn = [&self](const std::vector<User>& rows) {
        // The rank is the row's index plus one: the player in rows[2] is third. Zero can't be a
        // real place, which leaves it free to mean "not in these rows".
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].userId == self) return static_cast<int32_t>(i) + 1;
        return 0;
    };
    // Both conditions must hold before the reply is read: LastRequestData() is dereferenced
    // without a check of its own. Offline, even a reply that succeeded earlier is passed over for
    // the local board.
    if (TournamentOnline(connection) && controller.IsLastRequestSuccess())
        return rankIn(controller.LastRequestData()->leaderboard);
    return rankIn(controller.GetSortedLocalLeaderBoard());
}

std::string TournamentStatusLine(const char* kind, const TournamentController& controller,
                                 const utilities::connectivity::INetworkConnectionChecker* connection) {
    std::string line = std::string(kind) + " tournament: ";
    // Leaves before the record and the rank are looked up, so both are read for a joined
    // tournament alone.
    if (!controller.IsJoinedTournament()) return line + "not joined";
    const auto& record = controller.Model()->GetTournamentModel(controller.TournamentId());
    return line + "joined, score " + std::to_string(record.Score) + ", rank " +
           std::to_string(TournamentPlayerRank(controller, connection));
}

// --- visibility -------------------------------------------------------------------------------

void TournamentMapButtonVisibility::Construct(std::shared_ptr<TournamentController> controller) {
    _controller = std::move(controller);
    // On an object that was active when the component was added, onEnable may already have run and
    // returned for want of a controller. On an inactive object nothing happens here, and the later
    // activation does the work.
    if (gameObject().activeInHierarchy()) onEnable();
}

void TournamentMapButtonVisibility::onEnable() {
    if (!_controller) return;
    // Construct can run onEnable a second time on an active component; without the clearing, the
    // handlers would be connected twice.
    subscriptions_.clear();
    subscriptions_ += _controller->OnTournamentEnded.connect([this] { CheckTournamentFinished(); });
    // The summary that comes with the event is ignored, since the controller is asked afresh in
    // CheckTournamentEligibility.
    subscriptions_ += _controller->OnTournamentSummaryChangedSuccess.connect(
        [this](const TournamentSummary&) { CheckTournamentEligibility(); });
    // The end of the countdown does not hide the button outright. The controller is asked again,
    // so the button stays for as long as MapButtonCanOpen says yes.
    subscriptions_ += _controller->OnTournamentTimerEnded.connect([this] { CheckTournamentEligibility(); });
    // Events raised while this part was disabled were not heard, so the present state is read once
    // here.
    CheckTournamentEligibility();
}

void TournamentMapButtonVisibility::onDisable() { subscriptions_.clear(); }

void TournamentMapButtonVisibility::CheckTournamentEligibility() {
    if (buttonObject && _controller) buttonObject->setActive(_controller->MapButtonCanOpen());
}

// Hides without asking the controller. A later summary or timer event goes through
// CheckTournamentEligibility and can bring the button back.
void TournamentMapButtonVisibility::CheckTournamentFinished() {
    if (buttonObject) buttonObject->setActive(false);
}

// --- fifteen-level button -----------------------------------------------------------------------

Tournament15LevelUnlimitedMapButtonUI::Tournament15LevelUnlimitedMapButtonUI(
    const Tournament15LevelUnlimitedMapButtonUI& other)
    : Cloneable(other),
      _notificationIcon(other._notificationIcon),
      _rankNotificationGroup(other._rankNotificationGroup),
      _rankNotificationText(other._rankNotificationText),
      _tournamentEndTimer(other._tournamentEndTimer),
      _claimGroup(other._claimGroup),
      _tournamentController(other._tournamentController),
      _networkConnectionChecker(other._networkConnectionChecker) {}

void Tournament15LevelUnlimitedMapButtonUI::Construct(std::shared_ptr<Tournament15LevelUnlimitedController> controller,
                                                      ConnectionCheckerPtr connection) {
    _tournamentController = std::move(controller);
    _networkConnectionChecker = std::move(connection);
    if (gameObject().activeInHierarchy()) onEnable();
}

void Tournament15LevelUnlimitedMapButtonUI::onEnable() {
    if (!_tournamentController) return;
    // Dropped first so that a repeated onEnable, by Construct or by the scene, leaves one set of
    // handlers.
    subscriptions_.clear();
    // The three displays are brought up to date by hand, because what changed while the button was
    // hidden reached no handler.
    UpdateNotificationState();
    SetRankText();
    UpdateClaimState();
    subscriptions_ += _tournamentController->OnTournamentStart.connect([this] {
        UpdateNotificationState();
        SetRankText();
    });
    // The end changes neither the rank text nor the join dot here; it can only bring or remove the
    // claim mark.
    subscriptions_ += _tournamentController->OnTournamentEnded.connect([this] { UpdateClaimState(); });
    // The rank follows each reply, so the button shows the standing a level-up brought.
    subscriptions_ += _tournamentController->OnRequestDataChangedSuccess.connect([this](const NakamaTournamentData&) {
        SetRankText();
        UpdateClaimState();
    });
}

void Tournament15LevelUnlimitedMapButtonUI::onDisable() { subscriptions_.clear(); }

void Tournament15LevelUnlimitedMapButtonUI::SetRemainingTime(int64_t seconds) {
    if (_tournamentEndTimer) _tournamentEndTimer->text = ui::timers::TimerFormatter::GetFormattedTimerString(seconds);
}

int32_t Tournament15LevelUnlimitedMapButtonUI::GetPlayerRank() const {
    return _tournamentController ? TournamentPlayerRank(*_tournamentController, _networkConnectionChecker.get()) : 0;
}

void Tournament15LevelUnlimitedMapButtonUI::UpdateNotificationState() {
    if (!_notificationIcon || !_tournamentController) return;
    // The dot is an invitation: it shows to a player who has not joined but could, and goes out
    // with the start event once the player is in.
    const bool wanted = !_tournamentController->IsJoinedTournament() && _tournamentController->CanJoinTournament();
    // Compares the object's own flag, not whether it is visible, so a hidden parent makes no
    // difference. Leaving here also keeps the log to real changes.
    if (_notificationIcon->activeSelf() == wanted) return;
    _notificationIcon->setActive(wanted);
    platform::Log::info(std::string("Notification icon updated: ") + (wanted ? "True" : "False"));
}

void Tournament15LevelUnlimitedMapButtonUI::SetRankText() {
    if (!_rankNotificationGroup || !_rankNotificationText || !_tournamentController) return;
    // Outside a tournament there is no rank to show, so the whole group goes, not just its text,
    // and the rank is not looked up.
    if (!_tournamentController->IsJoinedTournament()) {
        _rankNotificationGroup->setActive(false);
        return;
    }
    _rankNotificationGroup->setActive(true);
    _rankNotificationText->text = std::to_string(GetPlayerRank());
}

void Tournament15LevelUnlimitedMapButtonUI::UpdateClaimState() {
    if (!_claimGroup || !_tournamentController) return;
    // Starts from hidden, so that a mark left from an earlier state goes away unless all three
    // conditions below hold now.
    _claimGroup->setActive(false);
    const auto& c = *_tournamentController;
    if (c.IsJoinedTournament() && c.IsJoinedTournamentFinished() && c.IsTournamentWinner())
        _claimGroup->setActive(true);
}

// True means that the fly-in has started and that inoutFinished is called at its end; false means
// that it will not be called.
bool Tournament15LevelUnlimitedMapButtonUI::CheckInOut(std::function<void()> inoutFinished) {
    return PlayFlyIn(_tournamentController.get(), MapButtonInOut.get(), std::move(inoutFinished));
}

// --- two-dimensional button ---------------------------------------------------------------------

TournamentEndless2DMapButtonController::TournamentEndless2DMapButtonController(
    const TournamentEndless2DMapButtonController& other)
    : Cloneable(other),
      rankText(other.rankText),
      notificationBadgeGameobject(other.notificationBadgeGameobject),
      _tournamentController(other._tournamentController),
      _networkConnectionChecker(other._networkConnectionChecker) {}

void TournamentEndless2DMapButtonController::Construct(std::shared_ptr<TournamentEndless2DController> controller,
                                                       ConnectionCheckerPtr connection) {
    _tournamentController = std::move(controller);
    _networkConnectionChecker = std::move(connection);
    if (gameObject().activeInHierarchy()) onEnable();
}

void TournamentEndless2DMapButtonController::onEnable() {
    if (!_tournamentController) return;
    subscriptions_.clear();
    // Draws the present state before the handlers are connected, so the button is right even if no
    // event ever comes.
    InitializeMapButton();
    CheckNotificationBadgeStatus();
    subscriptions_ += _tournamentController->OnRequestDataChangedSuccess.connect(
        [this](const NakamaTournamentData&) { UpdateScoreDisplayAndCurrentData(); });
    subscriptions_ += _tournamentController->OnTournamentStart.connect([this] { UpdateScoreDisplayAndCurrentData(); });
    // The start event has two handlers: joining gives the player a rank to show and also ends the
    // badge's invitation to join.
    subscriptions_ += _tournamentController->OnTournamentStart.connect([this] { CheckNotificationBadgeStatus(); });
    subscriptions_ += _tournamentController->OnTournamentTimerEnded.connect([this] { CheckNotificationBadgeStatus(); });
}

void TournamentEndless2DMapButtonController::onDisable() { subscriptions_.clear(); }

// Returns the rank without storing it. The callers put it in _currentUserRank, which
// currentUserRank() hands out without another lookup.
int32_t TournamentEndless2DMapButtonController::FetchCurrentUserData() const {
    return _tournamentController ? TournamentPlayerRank(*_tournamentController, _networkConnectionChecker.get()) : 0;
}

void TournamentEndless2DMapButtonController::InitializeMapButton() {
    if (!rankText) return;
    // The controller is used without a check here, so this needs one to be set; onEnable has made
    // sure of that before calling.
    if (!_tournamentController->IsJoinedTournament()) {
        rankText->gameObject().setActive(false);
        return;
    }
    _currentUserRank = FetchCurrentUserData();
    // A rank of 0 means the player is in no row yet, and the text is hidden rather than reading
    // "0".
    rankText->gameObject().setActive(_currentUserRank != 0);
    rankText->text = std::to_string(_currentUserRank);
}

void TournamentEndless2DMapButtonController::UpdateScoreDisplayAndCurrentData() {
    if (!rankText) return;
    // Runs after a start or a fresh reply, and undoes the hiding that InitializeMapButton may have
    // done before the player had joined.
    rankText->gameObject().setActive(true);
    _currentUserRank = FetchCurrentUserData();
    rankText->text = std::to_string(_currentUserRank);
}

void TournamentEndless2DMapButtonController::CheckNotificationBadgeStatus() {
    if (!notificationBadgeGameobject || !_tournamentController) return;
    const auto& c = *_tournamentController;
    const bool joined = c.IsJoinedTournament();
    // The badge has two reasons to show: a joined tournament that is over and wants a visit, or
    // one that can still be joined. While a joined tournament runs, neither holds and the badge is
    // off.
    notificationBadgeGameobject->setActive((joined && c.IsJoinedTournamentFinished()) ||
                                           (!joined && c.CanJoinTournament()));
}

bool TournamentEndless2DMapButtonController::CheckInOut(std::function<void()> inoutFinished) {
    return PlayFlyIn(_tournamentController.get(), MapButtonInOut.get(), std::move(inoutFinished));
}

// --- the tap ------------------------------------------------------------------------------------

void TournamentMapButtonListener::Construct(std::shared_ptr<TournamentController> controller,
                                            std::shared_ptr<ui::popups::PopupManager> popups,
                                            std::shared_ptr<ui::texts::FloatingTextProvider> floatingText,
                                            ConnectionCheckerPtr connection) {
    _tournamentController = std::move(controller);
    _popupManager = std::move(popups);
    _floatingTextProvider = std::move(floatingText);
    _networkConnectionChecker = std::move(connection);
}

bool TournamentMapButtonListener::Ended() const {
    // Needs a controller; OnClickListener tests for one before it calls this.
    if (_tournamentController->IsJoinedTournamentFinished()) return true;
    // For a controller that is not level-based the cast gives null, and the check above alone
    // decides.
    const auto* levels = dynamic_cast<const LevelBasedTournamentController*>(_tournamentController.get());
    return levels && levels->IsTournamentFinishedWithWinner();
}

void TournamentMapButtonListener::OnClickListener() {
    if (!_tournamentController || !_popupManager) return;
    // The connection matters only once the tournament has ended; a running one opens its popup
    // offline too.
    if (Ended() && !TournamentOnline(_networkConnectionChecker.get())) {
        // Without a provider the tap ends silently, but it still ends here and opens no popup.
        // With no target set, the text floats over the popups' parent.
        if (_floatingTextProvider)
            _floatingTextProvider->GenerateText(Localized(NoConnectionKey), nullptr,
                                                flyTextTarget ? flyTextTarget.get() : _popupManager->PopupParent());
        return;
    }
    // The controller may name no popup, in which case the tap does nothing.
    if (const auto popup = _tournamentController->GetMapButtonPopup()) _popupManager->OpenPopup(*popup, true);
}

// --- countdown ----------------------------------------------------------------------------------

void TournamentTimer::Construct(std::shared_ptr<TournamentController> controller,
                                std::shared_ptr<platform::SignalBus> signalBus, ConnectionCheckerPtr connection) {
    _tournamentController = std::move(controller);
    _signalBus = std::move(signalBus);
    _networkChecker = std::move(connection);
    // The earlier onEnable could read no time and knew no signal bus, so it is repeated now that
    // both are stored.
    if (gameObject().activeInHierarchy()) onEnable();
}

void TournamentTimer::onEnable() {
    // Set before the base class's onEnable runs, so that the base starts with the value already in
    // place.
    syncWithOthers = false;
    SlowBehaviour::onEnable();
    RefreshRemainingTime();
    // A scene that never declared the pause signal still gets its countdown, just without the
    // correction on pause.
    if (_signalBus && _signalBus->IsSignalDeclared<utility::SignalApplicationPause>())
        paused_ = _signalBus->Subscribe<utility::SignalApplicationPause>([this] { RefreshRemainingTime(); });
}

void TournamentTimer::onDisable() { paused_ = platform::SignalSubscription(); }

// UpdateTimer lowers its own copy by one per call and does not look at a clock, so time in which
// no updates ran would be missing. Reading the controller's value again makes up for it.
void TournamentTimer::RefreshRemainingTime() {
    if (_tournamentController) _remainingTime = _tournamentController->RemainingTime();
}

int32_t TournamentTimer::FetchCurrentUserRank() const {
    return _tournamentController ? TournamentPlayerRank(*_tournamentController, _networkChecker.get()) : 0;
}

// With _remainingTime at 2, the first call writes 2 and the second writes 1; the third finds 0,
// writes the finish text and raises the end event.
void TournamentTimer::UpdateTimer() {
    if (!_tournamentController) return;
    // Also catches a negative time, which the controller could return for a tournament already
    // past its end.
    if (_remainingTime < 1) {
        if (!_finishTextControlled) DisplayFinishText();
        if (!_timerFinishCalled) {
            // Set before the event goes out, so a handler that leads back into UpdateTimer can't
            // raise it a second time.
            _timerFinishCalled = true;
            _tournamentController->OnTournamentTimerEnded.raise();
        }
        return;
    }
    if (_tournamentController->IsJoinedTournament() && DecidedEarly()) {
        if (!_finishTextControlled) DisplayFinishText();
        // Marks the end as announced without raising it, so the event also stays silent if the
        // time runs out later. The count stands still on this path, since the line that lowers it
        // is not reached.
        _timerFinishCalled = true;
        return;
    }
    // Written before the count goes down, so the first update shows the full time and not one
    // second less.
    if (timerText) timerText->text = ui::timers::TimerFormatter::GetFormattedTimerString(_remainingTime);
    --_remainingTime;
}

// Leaves the choice of text to the rank alone; the fifteen-level timer narrows this to a race that
// has a winner.
bool TournamentTimer::RewardMayWait() const { return true; }

void TournamentTimer::DisplayFinishText() {
    const char* key = FinishedKey;
    // With three rewarded ranks, a joined player in third place reads "Open" and one in fourth
    // reads "Finished". A player who never joined keeps "Finished", and no rank is looked up.
    if (_tournamentController && _tournamentController->IsJoinedTournament() && RewardMayWait())
        key = FetchCurrentUserRank() <= _tournamentController->GetRankRewardCount() ? OpenKey : FinishedKey;
    if (timerText) timerText->text = Localized(key);
    _finishTextControlled = true;
}

void Tournament15LevelUnlimitedTimerAnimation::TurnMinuteHand() {
    auto* hand = minuteHandTransform.get();
    // Each finished turn starts the next, so a duration of zero would make turns that end at once
    // and restart without pause.
    if (!hand || duration <= 0.0f) return;
    const platform::Ref<Tournament15LevelUnlimitedTimerAnimation> self = this;
    auto turn = ui::tweens::Rotate(*hand, {0.0f, 0.0f, -360.0f}, duration);
    turn->setEase(platform::Ease::InOutQuint);
    // The callback holds a Ref and tests it, because the tween may end after the clock is gone;
    // the chain then stops.
    turn->onComplete([self] {
        auto* timer = self.get();
        if (!timer) return;
        ++timer->_minuteTurns;
        // A whole turn reads back as a hair under 360 as often as 0: both are the top.
        float z = timer->minuteHandTransform ? ui::tweens::EulerAngles(timer->minuteHandTransform->localRotation()).z
                                             : 360.0f;
        // 359.9 becomes -0.1 and counts as the top, while 270 stays and is passed over. With the
        // minute hand gone, 360 becomes 0: the hour hand gets one more turn, and TurnMinuteHand
        // then stops the chain.
        if (z > 359.5f) z -= 360.0f;
        if (z <= 180.0f) timer->StartHourHandAnimation();
        timer->TurnMinuteHand();
    });
    // Handed to the keeper so that onDestroy can end a turn still running.
    _tweens.Keep(ui::tweens::Play(std::move(turn)));
}

void Tournament15LevelUnlimitedTimerAnimation::StartHourHandAnimation() {
    auto* hand = hourHandTransform.get();
    if (!hand) return;
    // A turn still running gives way: the new one goes on from where the hand stands.
    if (_hourTurn) _hourTurn->kill();
    const float from = ui::tweens::EulerAngles(hand->localRotation()).z;
    // The target is counted from the hand's present angle: from 90 it goes to -270, a full turn,
    // and not back to a fixed spot.
    auto turn = ui::tweens::Rotate(*hand, {0.0f, 0.0f, from - 360.0f}, HourTurnSeconds);
    // An even pace hides the joins. A whole turn in 12 s is 30 degrees a second from any angle, so
    // a turn that replaces a running one moves on at the same speed.
    turn->setEase(platform::Ease::Linear);
    _hourTurn = _tweens.Keep(ui::tweens::Play(std::move(turn)));
}

// The cast is unchecked, so this timer must be constructed with a level-based controller. It must
// not be null either, which UpdateTimer and DisplayFinishText test before they ask.
bool Tournament15LevelUnlimitedTimer::DecidedEarly() const {
    const auto& c = static_cast<const LevelBasedTournamentController&>(*_tournamentController);
    return c.IsTournamentFinishedWithWinner() || c.IsTournamentWinner() || c.UserIsReachedMaxScore();
}

bool Tournament15LevelUnlimitedTimer::RewardMayWait() const {
    const auto& c = static_cast<const LevelBasedTournamentController&>(*_tournamentController);
    // Reaching the maximum score is left out here although it decides the race early: without a
    // winner, such a player reads "Finished" and not "Open".
    return c.IsTournamentFinishedWithWinner() || c.IsTournamentWinner();
}

}  // namespace ombrix::features::tournaments
