#pragma once
// A routine, as the game's logic sees it: a step operation (MoveNext, false once the routine
// has ended) and the instruction the last step left (what the routine waits for, or a plain
// value it hands out). Routines are shared objects (std::shared_ptr), so a scheduler, a parent
// routine and the code that started one can all refer to the same routine.
#include <any>
#include <cstdint>
#include <memory>

#include "platform/base/Event.h"

namespace platform {

class IEnumerator;

// An engine operation that finishes by itself over frames (a scene or asset load).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;

    // Raised once, in the frame the operation becomes done.
    Event<> completed;
};

// What a routine left after a step: a nested routine that must end first, an asynchronous
// operation that must finish first, or neither (it goes on in the next frame). A step may also
// hand out a plain value, which helpers that read a routine's values (lists, collections) take;
// to a scheduler a plain value is no wait, so it too means "the next frame".
struct Instruction {
    std::shared_ptr<IEnumerator> routine;
    std::shared_ptr<AsyncOperation> operation;
    std::any value;

    // Waits for nothing but the next frame (a plain value does not count as a wait).
    bool empty() const { return !routine && !operation; }
};

class IEnumerator {
public:
    // What a scheduler makes of a yielded enumerator, fixed by the class it is made as: a routine
    // it runs in place, or one of the waits it tests (the engine's built-in waits, another
    // running routine's handle, a custom wait). Read every time a routine yields, so it is a
    // field set by the constructors of the wait bases rather than a type search.
    enum class Kind : uint8_t { Routine, BuiltInWait, RunningRoutine, CustomWait };

    virtual ~IEnumerator() = default;
    Kind kind() const { return kind_; }
    // Whether it is the body of a coroutine routine (Routine::Body), fixed when it is made: a
    // scheduler that steps it every frame resumes it without going through the virtual step.
    bool isCoroutineBody() const { return coroutineBody_; }
    // Whether it is a scheduler's own record of a routine it runs, fixed when it is made: a
    // scheduler told to stop one finds it by what it is rather than by a look at every body.
    bool isSchedulerRecord() const { return schedulerRecord_; }
    // One step; false once the routine has ended. A failure of the routine's body is raised
    // from here.
    virtual bool MoveNext() = 0;
    // The instruction left by the last step.
    virtual const Instruction& Current() const { return none(); }
    // One step and what it left, in one call: null once the routine has ended, else the
    // instruction Current() would give. Schedulers step every routine every frame and need both,
    // so a routine that can answer in one go overrides it.
    virtual const Instruction* Step() { return MoveNext() ? &Current() : nullptr; }
    // Starts over; false when the routine cannot be rewound, which is the rule: coroutine
    // bodies, waits and schedulers' routines never can.
    virtual bool Reset() { return false; }

protected:
    IEnumerator() = default;
    explicit IEnumerator(Kind kind) : kind_(kind) {}
    struct CoroutineBodyTag {};
    explicit IEnumerator(CoroutineBodyTag) : coroutineBody_(true) {}
    struct SchedulerRecordTag {};
    explicit IEnumerator(SchedulerRecordTag) : schedulerRecord_(true) {}

    static const Instruction& none() {
        static const Instruction empty;
        return empty;
    }

private:
    Kind kind_ = Kind::Routine;
    bool coroutineBody_ = false;
    bool schedulerRecord_ = false;
};

using Enumerator = std::shared_ptr<IEnumerator>;

// The engine's custom wait: keeps the waiting routine waiting while keepWaiting() holds.
class CustomYieldInstruction : public IEnumerator {
public:
    CustomYieldInstruction() : IEnumerator(Kind::CustomWait) {}
    virtual bool keepWaiting() = 0;
    bool MoveNext() override { return keepWaiting(); }
};

}  // namespace platform
