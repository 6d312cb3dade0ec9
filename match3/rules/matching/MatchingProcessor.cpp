/*
 * Runs the board's matching passes from one routine started when the processor joins its space.
 * MatchForce only sets a flag and the Matching state; the routine picks the request up on a later
 * step.
 */
#include "match3/rules/matching/MatchingProcessor.h"

#include "core/utilities/DelayedAccess.h"
#include "match3/model/gameplay/LevelGameplay.h"

namespace ombrix::gameplay::match3 {

namespace {

using State = LevelGameplay::State;

}  // namespace

void MatchingProcessor::MatchForce() {
    if (const auto owner = gameplay.lock()) owner->SetState(State::Matching, true);
    forceMatch = true;
}

void MatchingProcessor::OnAddToSpace(Space& target) {
    LevelContent::OnAddToSpace(target);
    RunRoutine(Logic(std::static_pointer_cast<MatchingProcessor>(shared_from_this())));
}

platform::Routine MatchingProcessor::Logic(std::weak_ptr<MatchingProcessor> weakSelf) {
    // The loop holds neither the processor nor its board between frames: it ends with them.
    std::weak_ptr<LevelGameplay> weakGameplay;
    if (const auto self = weakSelf.lock()) weakGameplay = self->gameplay;
    if (const auto owner = weakGameplay.lock()) owner->SetState(State::Matching, false);
    brintel::utilities::DelayedAccess gate(LevelGameplay::MatchingPassSpacing,
                                           brintel::utilities::DelayedAccess::AccessMoment::Delayed);
    // Must be asked again after each pause, before anything else: the two lambdas below use the
    // locked pointers without a null check.
    const auto alive = [&] {
        const auto self = weakSelf.lock();
        return self && self->IsAlive() && !weakGameplay.expired();
    };
    const auto allowed = [&] { return HasFlag(weakGameplay.lock()->state(), State::MatchingAllowed); };
    const auto forced = [&] { return weakSelf.lock()->forceMatch; };
    while (alive()) {
        if (!allowed() && !forced()) {
            co_yield nullptr;
            continue;
        }
        // A forced request gets past the idle check above but still waits here until matching is
        // allowed; forcing shortens only the spacing between passes.
        while (!allowed()) {
            co_yield nullptr;
            if (!alive()) co_return;
        }
        auto pass = [&] {
            const auto owner = weakGameplay.lock();
            owner->SetState(State::Matching, true);
            return owner->Matching();
        }();
        // A pass without a routine has nothing to wait for, so the flags are cleared in the same
        // step.
        if (pass) {
            co_yield pass;
            if (!alive()) co_return;
        }
        weakGameplay.lock()->SetState(State::Matching, false);
        // Cleared before the spacing wait below, so a flag seen there is a new request and cuts
        // the wait short. Left set, it would let passes follow one another without spacing.
        weakSelf.lock()->forceMatch = false;
        while (alive() && !gate.GetAccess() && !forced()) co_yield nullptr;
    }
}

}  // namespace ombrix::gameplay::match3
