#pragma once
// The engine's built-in waits for routines run by a RoutineScheduler: a number of seconds of
// scaled game time, the end of the current frame, the next fixed step, and a hold until woken
// (platform::WakeSignal, beside the scheduler). The timed ones carry no progress:
// the scheduler notes when a routine began to wait, so one wait object may be yielded by any
// number of routines at once and cached for reuse. A scheduler that does not know them (one
// that only steps enumerators) sees them as already over.
#include <memory>

#include "platform/routine/IEnumerator.h"

namespace platform {

enum class YieldKind { Seconds, EndOfFrame, FixedUpdate, Wake };

class YieldInstruction : public IEnumerator {
public:
    YieldKind yieldKind() const { return kind_; }
    bool MoveNext() final { return false; }

protected:
    explicit YieldInstruction(YieldKind kind) : IEnumerator(Kind::BuiltInWait), kind_(kind) {}

private:
    YieldKind kind_;
};

class WaitForSeconds final : public YieldInstruction {
public:
    explicit WaitForSeconds(float seconds) : YieldInstruction(YieldKind::Seconds), seconds_(seconds) {}
    float seconds() const { return seconds_; }

private:
    float seconds_;
};

class WaitForEndOfFrame final : public YieldInstruction {
public:
    WaitForEndOfFrame() : YieldInstruction(YieldKind::EndOfFrame) {}
};

class WaitForFixedUpdate final : public YieldInstruction {
public:
    WaitForFixedUpdate() : YieldInstruction(YieldKind::FixedUpdate) {}
};

}  // namespace platform
