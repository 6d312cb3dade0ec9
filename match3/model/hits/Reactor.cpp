/*
 * Steps a reaction's routine and sorts what it yields: results are kept for LastResult, anything
 * else is passed on to the scheduler. A result travels as an enumerator of a private type, which
 * ResultOf recognises by its dynamic type.
 */
#include "match3/model/hits/Reactor.h"

#include <utility>

namespace ombrix::gameplay::match3 {

namespace {

class ResultInstruction final : public platform::IEnumerator {
public:
    explicit ResultInstruction(Reactor::Result result) : result(result) {}
    bool MoveNext() override { return false; }
    const Reactor::Result result;
};

}  // namespace

Reactor::Reactor(Provider provider, std::shared_ptr<Reaction> reaction)
    : provider_(std::move(provider)), reaction_(std::move(reaction)) {
    Reset();
}

void Reactor::Reset() { _logic = provider_ ? provider_() : nullptr; }

platform::Enumerator Reactor::Yield(Result result) { return std::make_shared<ResultInstruction>(result); }

// A plain yield without a nested routine gives a null pointer here, which the cast turns into no
// result.
std::optional<Reactor::Result> Reactor::ResultOf(const platform::Instruction& instruction) {
    if (const auto* carried = dynamic_cast<const ResultInstruction*>(instruction.routine.get())) {
        return carried->result;
    }
    return std::nullopt;
}

platform::Routine Reactor::Run() {
    // Cleared on each run, so a repeat does not inherit the result of the run before.
    lastResult_ = Result::CompleteToContinue;
    // A local reference, so a Reset during the run does not destroy the enumerator being stepped.
    const platform::Enumerator logic = _logic;
    while (logic && logic->MoveNext()) {
        const platform::Instruction current = logic->Current();
        if (const auto result = ResultOf(current)) {
            lastResult_ = *result;
            co_yield nullptr;
        } else {
            co_yield current;
        }
    }
}

}  // namespace ombrix::gameplay::match3
