#pragma once
// The challenge's countdowns. C7L1DWhileActiveDurationTimer is more than a view: its tick, once
// a second, moves a run into the window's last half hour (Start or Waiting to PreStart) and
// starts the next run when the running deadline is over; and it feeds the text of every other
// challenge timer. It rebuilds its count from the rules on enable, on resume and on every state
// change, and counts one a tick between those:
//   1. Refresh: remaining = the rules' time left; a deadline already passed finishes at once.
//   2. Tick while remaining ≥ 0: the last-half-hour check; no text in PreStart or Lose or when the
//      check fired, else the formatted time goes out. Then remaining − 1; at 0 it finishes.
//   3. Finish: in Waiting the waiting timers hear the end first; then, unless the check fires or
//      the state is Lose, a new run.
// While the challenge is not activated (a failed clock) the timer does not finish: a refresh on
// the change a new run raises would otherwise try again without end.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/common/SlowBehaviour.h"
#include "platform/base/Event.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/Ref.h"

namespace ombrix::features::challenges {

class C7L1DSystemController;
class C7L1DDateTimeHelper;

class C7L1DAbstractTimerBase : public utilities::common::SlowBehaviour {
public:
    C7L1DAbstractTimerBase() = default;
    C7L1DAbstractTimerBase(const C7L1DAbstractTimerBase& other) : SlowBehaviour(other) {}

    int64_t RemainingSeconds = -1;

protected:
    virtual void RefreshTimer() = 0;
    virtual void UpdateDisplay(int64_t remainingSeconds) = 0;
    virtual void OnTimerFinish() = 0;
    void onEnable() override;
    void onApplicationPause(bool paused) override;
    void SlowLateUpdate() override;
};

class C7L1DWhileActiveDurationTimer final
    : public platform::Cloneable<C7L1DWhileActiveDurationTimer, C7L1DAbstractTimerBase> {
public:
    C7L1DWhileActiveDurationTimer() = default;
    C7L1DWhileActiveDurationTimer(const C7L1DWhileActiveDurationTimer& other) : Cloneable(other) {}

    void Construct(std::shared_ptr<C7L1DSystemController> systemController);

protected:
    void onEnable() override;
    void onDisable() override;
    void RefreshTimer() override;
    void UpdateDisplay(int64_t remainingSeconds) override;
    void OnTimerFinish() override;

private:
    bool LastHalfHourCheck();

    std::shared_ptr<C7L1DSystemController> _systemController;
    platform::Connection stateChanged_;
};

// A countdown text fed by the while-active timer.
class C7L1DTimerUI : public platform::Cloneable<C7L1DTimerUI, platform::Component> {
public:
    C7L1DTimerUI() = default;
    C7L1DTimerUI(const C7L1DTimerUI& other) : Cloneable(other), timerText(other.timerText) {}

    void Construct(std::shared_ptr<C7L1DSystemController> systemController);
    virtual void UnsubscribeEventActions();

    platform::Ref<platform::UIText> timerText;

protected:
    void onEnable() override;
    void onDisable() override { UnsubscribeEventActions(); }
    void Initialize();

    std::shared_ptr<C7L1DSystemController> _systemController;
    platform::Connection durationChanged_;
    platform::Connection stateChanged_;
};

// The waiting popup's countdown: at the wait's end it shows "00:00:00" and stops listening.
class C7L1DWaitingTimerUI final : public platform::Cloneable<C7L1DWaitingTimerUI, C7L1DTimerUI> {
public:
    C7L1DWaitingTimerUI() = default;
    C7L1DWaitingTimerUI(const C7L1DWaitingTimerUI& other) : Cloneable(other) {}
    void UnsubscribeEventActions() override;

protected:
    void onEnable() override;

private:
    platform::Connection finished_;
};

}  // namespace ombrix::features::challenges
