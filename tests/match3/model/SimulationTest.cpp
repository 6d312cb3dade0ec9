/*
 * Checks the permission flags of the two simulation kinds, then the life of a Reactor and the
 * result it reports. Each reactor gets a factory that makes a routine, and the routines count
 * their starts through a pointer, so a test can tell how many bodies ran. To play one, a test
 * hands Run() to a CoroutineCore, steps Update until the routine completes and only then reads
 * LastResult. A second run follows a Reset, which asks the factory for a new routine.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "match3/model/field/PuzzleSimulation.h"
#include "match3/model/hits/Reactor.h"
#include "match3/runtime/routines/CoroutineCore.h"
#include "platform/routine/Routine.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;
using platform::Routine;

TEST(PuzzleSimulation, GeneralAllowsEverythingAndFastForwardNothing) {
    const GeneralPuzzleSimulation general;
    const FastForwardSimulation fast;
    const PuzzleSimulation* kinds[] = {&general, &fast};
    for (const PuzzleSimulation* kind : kinds) {
        const bool expected = kind == &general;
        EXPECT_EQ(kind->AllowSounds(), expected);
        EXPECT_EQ(kind->AllowAnimations(), expected);
        EXPECT_EQ(kind->AllowEffects(), expected);
        EXPECT_EQ(kind->AllowToWait(), expected);
        EXPECT_EQ(kind->AllowBodies(), expected);
    }
}

namespace {

// The vector is taken by value, so the coroutine frame keeps its own copy; a reference to the
// caller's temporary list would dangle after the first suspension.
Routine yieldingResults(int* runs, std::vector<Reactor::Result> results) {
    ++*runs;
    for (const auto result : results) co_yield Reactor::Yield(result);
}

Routine nestedResult(int* runs) {
    ++*runs;
    co_yield nullptr;
    std::vector<Reactor::Result> inner(1, Reactor::Result::CompleteToGravity);
    co_yield yieldingResults(runs, std::move(inner));
}

// The limit keeps a routine that never finishes from hanging the test. The return value is then
// just the limit, so callers that need the end assert IsComplete afterwards.
int stepToEnd(CoroutineCore& core, const CoroutineCore::RoutinePtr& routine, int limit = 50) {
    int frames = 0;
    while (!routine->IsComplete() && frames < limit) {
        core.Update(CoroutineCore::Loop::Update);
        ++frames;
    }
    return frames;
}

}  // namespace

TEST(Reactor, MakesItsFirstRunAtConstructionAndAFreshOneOnReset) {
    int made = 0;
    int runs = 0;
    Reactor reactor(
        [&]() -> platform::Enumerator {
            ++made;
            return yieldingResults(&runs, {});
        },
        nullptr);
    EXPECT_EQ(made, 1);
    const auto first = reactor.logic();
    reactor.Reset();
    EXPECT_EQ(made, 2);
    EXPECT_NE(reactor.logic(), first);
}

TEST(Reactor, TheLastYieldedResultCountsAndNoneMeansContinue) {
    struct Case {
        std::vector<Reactor::Result> yielded;
        Reactor::Result expected;
    };
    const Case cases[] = {
        {{}, Reactor::Result::CompleteToContinue},
        {{Reactor::Result::GravityToRepeate}, Reactor::Result::GravityToRepeate},
        {{Reactor::Result::GravityToRepeate, Reactor::Result::CompleteToGravity}, Reactor::Result::CompleteToGravity},
    };
    for (const Case& c : cases) {
        int runs = 0;
        Reactor reactor([&]() -> platform::Enumerator { return yieldingResults(&runs, c.yielded); }, nullptr);
        CoroutineCore core;
        core.playModeOnly = false;
        const auto routine = core.Run(reactor.Run());
        stepToEnd(core, routine);
        ASSERT_TRUE(routine->IsComplete());
        EXPECT_EQ(reactor.LastResult(), c.expected);
        EXPECT_EQ(runs, 1);
    }
}

TEST(Reactor, AResultYieldedInsideANestedRoutineIsNotTheReactorsOwn) {
    int runs = 0;
    Reactor reactor([&]() -> platform::Enumerator { return nestedResult(&runs); }, nullptr);
    CoroutineCore core;
    core.playModeOnly = false;
    const auto routine = core.Run(reactor.Run());
    stepToEnd(core, routine);
    ASSERT_TRUE(routine->IsComplete());
    // One start is the outer routine and the other the nested one, so the inner body did run, and
    // its CompleteToGravity still did not replace the default.
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(reactor.LastResult(), Reactor::Result::CompleteToContinue);
}

TEST(Reactor, ARepeatingReactorRunsAgainFromTheStartAfterReset) {
    int runs = 0;
    Reactor reactor(
        [&]() -> platform::Enumerator { return yieldingResults(&runs, {Reactor::Result::GravityToRepeate}); }, nullptr);
    CoroutineCore core;
    core.playModeOnly = false;
    stepToEnd(core, core.Run(reactor.Run()));
    ASSERT_EQ(reactor.LastResult(), Reactor::Result::GravityToRepeate);
    reactor.Reset();
    stepToEnd(core, core.Run(reactor.Run()));
    EXPECT_EQ(runs, 2);
}

}  // namespace velmora_test
