#pragma once
// One queued run of a reaction's routine, as the gameplay's reaction task holds it. The routine
// tells the task how to go on by yielding a result (Reactor::Yield): the last one yielded
// counts when the routine ends, and a routine that yields none continues with the next reactor.
#include <functional>
#include <memory>
#include <optional>

#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class Reaction;

class Reactor {
public:
    enum class Result : int32_t { CompleteToGravity = 0, GravityToRepeate = 1, CompleteToContinue = 2 };
    using Provider = std::function<platform::Enumerator()>;

    // Makes the first run at once.
    Reactor(Provider provider, std::shared_ptr<Reaction> reaction);

    // A fresh run from the provider in place of the current one.
    void Reset();

    const std::shared_ptr<Reaction>& reaction() const { return reaction_; }
    const platform::Enumerator& logic() const { return _logic; }

    // What a reaction's routine yields to report a result: `co_yield Reactor::Yield(r);`. It is
    // a wait that is already over, so a scheduler running the routine passes on at once.
    static platform::Enumerator Yield(Result result);
    // The result the instruction carries, when it is one.
    static std::optional<Result> ResultOf(const platform::Instruction& instruction);

    // Drives the current run on a scheduler: nested waits are passed on, a yielded result
    // takes one step like any plain yield and is kept. The reactor must outlive the routine.
    platform::Routine Run();
    // The last result the run yielded; CompleteToContinue when it yielded none.
    Result LastResult() const { return lastResult_; }

private:
    Provider provider_;
    std::shared_ptr<Reaction> reaction_;
    platform::Enumerator _logic;
    Result lastResult_ = Result::CompleteToContinue;
};

}  // namespace ombrix::gameplay::match3
