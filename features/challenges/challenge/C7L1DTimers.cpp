/*
 * Counts the current deadline down and passes the text on to the labels. Each tick runs from
 * SlowLateUpdate through UpdateDisplay to an event on the system controller, to which the labels
 * listen without counting themselves. State changes travel the other way: the timer may cause one,
 * and its own subscription then makes it read the new deadline. Subscriptions begin in onEnable
 * and end in onDisable, and Construct repeats onEnable when the controller arrives after the
 * component was enabled.
 */
#include "features/challenges/challenge/C7L1DTimers.h"

#include <exception>
#include <utility>

#include "features/challenges/challenge/C7L1DActivation.h"
#include "features/challenges/challenge/C7L1DSystemController.h"
#include "platform/base/Log.h"
#include "ui/timers/TimerFormatter.h"

namespace ombrix::features::challenges {

void C7L1DAbstractTimerBase::onEnable() {
    SlowBehaviour::onEnable();
    RefreshTimer();
}

void C7L1DAbstractTimerBase::onApplicationPause(bool paused) {
    // The count falls by one per tick and knows nothing of time spent in the background, so it is
    // read anew on resume.
    if (!paused) RefreshTimer();
}

// A negative count means stopped. From 2, one tick shows 2 and leaves 1; the next shows 1, reaches
// 0 and finishes.
void C7L1DAbstractTimerBase::SlowLateUpdate() {
    if (RemainingSeconds < 0) return;
    UpdateDisplay(RemainingSeconds);
    --RemainingSeconds;
    if (RemainingSeconds != 0) return;
    // Set before the finish call, since that may start a new run whose state change refreshes the
    // count; setting it afterwards would wipe out the new value.
    RemainingSeconds = -1;
    OnTimerFinish();
}

void C7L1DWhileActiveDurationTimer::Construct(std::shared_ptr<C7L1DSystemController> systemController) {
    _systemController = std::move(systemController);
    // Added to an object already in the scene, the timer was enabled before it had its rules.
    if (isActiveAndEnabled()) onEnable();
}

void C7L1DWhileActiveDurationTimer::onEnable() {
    if (_systemController)
        stateChanged_ = _systemController->OnStateChange.connect([this] {
            if (isActiveAndEnabled()) RefreshTimer();
        });
    // Runs after subscribing: the refresh inside may start a new run at once, and the timer has to
    // hear that change to pick up the new deadline.
    C7L1DAbstractTimerBase::onEnable();
}

void C7L1DWhileActiveDurationTimer::onDisable() { stateChanged_.disconnect(); }

void C7L1DWhileActiveDurationTimer::RefreshTimer() {
    if (!_systemController) return;
    RemainingSeconds = _systemController->GetRemainingTime();
    if (RemainingSeconds < 0) OnTimerFinish();
}

// More than a question: true means the run has just been moved to PreStart and the caller must
// stop. A run in Playing is left alone. Once moved, a further call returns false, as the state is
// no longer Start or Waiting.
bool C7L1DWhileActiveDurationTimer::LastHalfHourCheck() {
    if (!_systemController->IsAtStartState() && !_systemController->IsAtWaitingState()) return false;
    if (!_systemController->dateTimeHelper()->Last30MinControl(
            _systemController->model()->CurrentChallengeFinishUtcUnixSeconds()))
        return false;
    _systemController->PreStartChallenge();
    return true;
}

void C7L1DWhileActiveDurationTimer::UpdateDisplay(int64_t remainingSeconds) {
    if (!_systemController || remainingSeconds < 0) return;
    // PreStart is tested separately because LastHalfHourCheck returns true only at the moment of
    // the move, not on later ticks.
    if (_systemController->IsAtPreStartState() || LastHalfHourCheck() || _systemController->IsAtLoseState()) return;
    try {
        _systemController->OnC7L1DWhileActiveDurationChanged(
            ui::timers::TimerFormatter::GetFormattedTimerString(remainingSeconds));
    } catch (const std::exception& error) {
        platform::Log::error(std::string("Timer formatting failed: ") + error.what());
    }
}

void C7L1DWhileActiveDurationTimer::OnTimerFinish() {
    if (!_systemController || !_systemController->IsActivated()) return;
    RemainingSeconds = -1;
    // Has to precede the lines below, which can raise a state change: the waiting label
    // unsubscribes on this event and would otherwise be redrawn with the next phase's time.
    if (_systemController->IsAtWaitingState()) _systemController->OnC7L1DWhileActiveDurationFinished();
    if (LastHalfHourCheck() || _systemController->IsAtLoseState()) return;
    _systemController->StartChallenge();
}

void C7L1DTimerUI::Construct(std::shared_ptr<C7L1DSystemController> systemController) {
    _systemController = std::move(systemController);
    if (isActiveAndEnabled()) onEnable();
}

void C7L1DTimerUI::onEnable() {
    // Fills the label at once instead of leaving old text until the next tick.
    Initialize();
    if (!_systemController) return;
    durationChanged_ =
        _systemController->OnC7L1DWhileActiveDurationChangedAction.connect([this](const std::string& text) {
            if (timerText) timerText->text = text;
        });
    stateChanged_ = _systemController->OnStateChange.connect([this] { Initialize(); });
}

void C7L1DTimerUI::Initialize() {
    if (!_systemController || !timerText) return;
    const int64_t remaining = _systemController->GetRemainingTime();
    // A deadline already passed is shown as zero, not as a negative time.
    timerText->text = ui::timers::TimerFormatter::GetFormattedTimerString(remaining < 0 ? 0 : remaining);
}

void C7L1DTimerUI::UnsubscribeEventActions() {
    durationChanged_.disconnect();
    stateChanged_.disconnect();
}

void C7L1DWaitingTimerUI::onEnable() {
    C7L1DTimerUI::onEnable();
    if (!_systemController) return;
    finished_ = _systemController->OnC7L1DWhileActiveDurationTimerFinishedAction.connect([this] {
        UnsubscribeEventActions();
        if (timerText) timerText->text = "00:00:00";
    });
}

// Being virtual, it is also what the base class calls from onDisable, so the extra subscription
// ends there too.
void C7L1DWaitingTimerUI::UnsubscribeEventActions() {
    C7L1DTimerUI::UnsubscribeEventActions();
    finished_.disconnect();
}

}  // namespace ombrix::features::challenges
