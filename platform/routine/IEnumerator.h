#pragma once
// A routine, as the game's logic sees it: a step operation (MoveNext, false once the routine
// has ended) and the instruction the last step left (what the routine waits for). Routines are
// shared objects (std::shared_ptr), so a scheduler, a parent routine and the code that started
// one can all refer to the same routine.
#include <memory>

namespace platform {

class IEnumerator;

// An engine operation that finishes by itself over frames (a scene or asset load).
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;
    virtual bool isDone() const = 0;
};

// What a routine waits for after a step: nothing (the next frame), a nested routine that must
// end first, or an asynchronous operation that must finish first.
struct Instruction {
    std::shared_ptr<IEnumerator> routine;
    std::shared_ptr<AsyncOperation> operation;

    bool empty() const { return !routine && !operation; }
};

class IEnumerator {
public:
    virtual ~IEnumerator() = default;
    // One step; false once the routine has ended. A failure of the routine's body is raised
    // from here.
    virtual bool MoveNext() = 0;
    // The instruction left by the last step.
    virtual const Instruction& Current() const { return none(); }
    virtual void Reset() {}

protected:
    static const Instruction& none() {
        static const Instruction empty;
        return empty;
    }
};

using Enumerator = std::shared_ptr<IEnumerator>;

// The engine's custom wait: keeps the waiting routine waiting while keepWaiting() holds.
class CustomYieldInstruction : public IEnumerator {
public:
    virtual bool keepWaiting() = 0;
    bool MoveNext() override { return keepWaiting(); }
};

}  // namespace platform
