#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "match3/runtime/routines/CoroutineCore.h"
#include "match3/runtime/routines/CoroutineExtensions.h"
#include "match3/runtime/routines/CoroutineThread.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "match3/runtime/routines/Wait.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/routine/Routine.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;
using platform::Routine;
using Loop = CoroutineCore::Loop;

namespace {

Routine record(std::vector<std::string>* log, std::string name, int steps) {
    for (int i = 0; i < steps; ++i) {
        log->push_back(name + std::to_string(i));
        co_yield nullptr;
    }
}

Routine countSteps(int* steps, int count) {
    for (int i = 0; i < count; ++i) {
        ++*steps;
        co_yield nullptr;
    }
}

struct Lock {
    int* held;
    explicit Lock(int* h) : held(h) { ++*held; }
    ~Lock() { --*held; }
};

Routine holdLock(int* held) {
    Lock lock(held);
    for (;;) co_yield nullptr;
}

Routine failInThirdStep(int* completedSteps) {
    ++*completedSteps;
    co_yield nullptr;
    ++*completedSteps;
    co_yield nullptr;
    throw std::runtime_error("third step broke");
}

// A routine's local that logs when the routine's frame lets it go.
struct Note {
    std::vector<std::string>* log;
    std::string name;
    Note(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
    Note(const Note&) = delete;
    Note& operator=(const Note&) = delete;
    ~Note() { log->push_back(name + " released"); }
};

// An idle pause whose test counts how often it is asked.
struct Sleeper {
    bool asleep = true;
    int* asked;
    static bool Asleep(const void* state) {
        const auto* sleeper = static_cast<const Sleeper*>(state);
        ++*sleeper->asked;
        return sleeper->asleep;
    }
};

Routine sleepOnce(Sleeper* sleeper, std::vector<std::string>* log, std::string name) {
    co_yield platform::IdleWhile{&Sleeper::Asleep, sleeper};
    log->push_back(std::move(name));
}

// Pauses again and again on a test that promises to hold until the time, logging each step.
Routine sleepPromising(Sleeper* sleeper, const float* clock, float until, std::vector<std::string>* log,
                       std::string name) {
    for (;;) {
        co_yield platform::IdleWhile{&Sleeper::Asleep, sleeper, clock, until};
        log->push_back(name);
    }
}

// Moves the clock on by the step at every step after its first.
Routine advanceClock(float* clock, float step) {
    for (;;) {
        co_yield nullptr;
        *clock += step;
    }
}

// Calls the scheduler's immediate stop of the handle, if given one, in its second step, then steps on.
Routine stopInSecondStep(CoroutineCore* core, const CoroutineCore::RoutinePtr* stopped) {
    co_yield nullptr;
    if (stopped) core->StopAll(*stopped);
    for (;;) co_yield nullptr;
}

struct CoreFixture : ::testing::Test {
    platform::FrameLoop loop;
    platform::ScopedMainLoop mainLoop{loop};
    CoroutineCore core;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(CoreFixture, RoutinesStepByOrderNegativeThenStartOrderThenPositive) {
    core.Run(record(&log, "p3.", 2), CoroutineOptions::Run, Loop::Update, 3);
    core.Run(record(&log, "a0.", 2), CoroutineOptions::Run);
    core.Run(record(&log, "n5.", 2), CoroutineOptions::Run, Loop::Update, -5);
    core.Run(record(&log, "b0.", 2), CoroutineOptions::Run);
    core.Update(Loop::Update);
    EXPECT_EQ(log, (std::vector<std::string>{"n5.0", "a0.0", "b0.0", "p3.0"}));
}

TEST_F(CoreFixture, DefaultTakesItsFirstStepInsideRunAndTheNextInTheNextUpdate) {
    core.Run(record(&log, "r", 3));
    EXPECT_EQ(log, (std::vector<std::string>{"r0"}));
    core.Update(Loop::FixedUpdate);  // another loop does not step it
    EXPECT_EQ(log.size(), 1u);
    core.Update(Loop::Update);
    EXPECT_EQ(log, (std::vector<std::string>{"r0", "r1"}));
}

TEST_F(CoreFixture, RoutineStartedDuringAPassWaitsForTheNextPass) {
    Routine starter = [](CoroutineCore* core, std::vector<std::string>* log) -> Routine {
        log->push_back("starter");
        core->Run(record(log, "late", 3), CoroutineOptions::Run, Loop::Update, 10);
        co_yield nullptr;
    }(&core, &log);
    core.Run(starter, CoroutineOptions::Run);
    core.Update(Loop::Update);
    EXPECT_EQ(log, (std::vector<std::string>{"starter"}));
    EXPECT_EQ(core.Count(), 2u);
    core.Update(Loop::Update);
    EXPECT_EQ(log, (std::vector<std::string>{"starter", "late0"}));
}

TEST_F(CoreFixture, RoutineFailingInItsThirdStepRanTwoIsLoggedOnceAndRemoved) {
    platform::LogCapture capture;
    int completed = 0;
    core.Run(failInThirdStep(&completed));
    core.Update(Loop::Update);
    EXPECT_EQ(core.Count(), 1u);
    core.Update(Loop::Update);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(core.Count(), 0u);
    core.Update(Loop::Update);
    EXPECT_EQ(capture.countAny("third step broke"), 1u);
}

TEST_F(CoreFixture, StoppedRoutineReleasesItsLock) {
    int held = 0;
    platform::Enumerator body = holdLock(&held);
    std::weak_ptr<platform::IEnumerator> watch = body;
    auto handle = core.Run(body);
    EXPECT_EQ(held, 1);
    core.Stop(body);
    body.reset();
    handle.reset();
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(held, 0);
}

TEST_F(CoreFixture, ClearedRoutineReleasesItsLockEvenWhileItsHandleIsHeld) {
    int held = 0;
    auto handle = core.Run(holdLock(&held));
    EXPECT_EQ(held, 1);
    core.Clear();
    EXPECT_TRUE(handle->IsComplete());
    EXPECT_EQ(held, 0);
}

// A routine taken off its scheduler from inside its own step finishes that step in its body and
// lets its locals go as the step ends, before the next routine of the pass steps; it is never
// stepped again. The scheduler's list and the routine are the only holders of either.
TEST_F(CoreFixture, RoutineTakenOffDuringItsOwnStepEndsThatStepThenReleasesItsLocals) {
    enum class TakeOff { Clear, StopAll, DestroyOwnHandle };
    struct Case {
        TakeOff way;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {TakeOff::Clear, {"next0", "before", "after", "released"}},
        // A stop that is not put off takes the routine out of the list under the pass, and the
        // routine after it waits for the next pass.
        {TakeOff::StopAll, {"next0", "before", "after", "released", "next1"}},
        {TakeOff::DestroyOwnHandle, {"next0", "before", "after", "released", "next1", "next2"}},
    };
    struct Note {
        std::vector<std::string>* log;
        explicit Note(std::vector<std::string>* l) : log(l) {}
        Note(const Note&) = delete;
        Note& operator=(const Note&) = delete;
        ~Note() { log->push_back("released"); }
    };
    using Handle = std::weak_ptr<CoroutineCore::Routine>;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.way));
        CoroutineCore scheduler;
        std::vector<std::string> steps;
        auto own = std::make_shared<Handle>();
        *own = scheduler.Run([](CoroutineCore* core, std::vector<std::string>* log, std::shared_ptr<Handle> self,
                                TakeOff way) -> Routine {
            const Note note(log);
            co_yield nullptr;
            log->push_back("before");
            switch (way) {
                case TakeOff::Clear: core->Clear(); break;
                case TakeOff::StopAll: core->StopAll(platform::Enumerator(self->lock())); break;
                case TakeOff::DestroyOwnHandle: self->lock()->Destroy(); break;
            }
            log->push_back("after");
            co_yield nullptr;
            log->push_back("stepped again");
        }(&scheduler, &steps, own, c.way));
        scheduler.Run(record(&steps, "next", 3));
        scheduler.Update(Loop::Update);
        scheduler.Update(Loop::Update);
        EXPECT_TRUE(own->expired());
        EXPECT_EQ(steps, c.log);
    }
}

// A routine waiting on a nested one is resumed once the nested one has ended; a nested routine
// that destroys the routine waiting on it ends its step, and both are let go with that step.
TEST_F(CoreFixture, NestedRoutineIsSteppedUntilItEndsOrLetGoWithTheRoutineItDestroyed) {
    using Handle = std::weak_ptr<CoroutineCore::Routine>;
    const auto nested = [](std::vector<std::string>* log, std::shared_ptr<Handle> parent, bool destroy) -> Routine {
        const Note note(log, "nested");
        co_yield nullptr;
        log->push_back("nested step");
        if (destroy) parent->lock()->Destroy();
        co_yield nullptr;
        log->push_back("nested end");
    };
    struct Case {
        bool destroy;
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {false,
         {"pass", "nested step", "pass", "nested end", "nested released", "parent resumed", "parent released", "pass",
          "pass"}},
        {true, {"pass", "nested step", "parent released", "nested released", "pass", "pass", "pass"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.destroy);
        CoroutineCore scheduler;
        std::vector<std::string> steps;
        auto parent = std::make_shared<Handle>();
        // The handle held here keeps the destroyed routine, but not what it waited on.
        auto held = scheduler.Run([](std::vector<std::string>* log, Routine inner) -> Routine {
            const Note note(log, "parent");
            co_yield inner;
            log->push_back("parent resumed");
        }(&steps, nested(&steps, parent, c.destroy)));
        *parent = held;
        for (int i = 0; i < 4; ++i) {
            steps.push_back("pass");
            scheduler.Update(Loop::Update);
        }
        held.reset();
        EXPECT_TRUE(parent->expired());
        EXPECT_EQ(steps, c.log);
    }
}

// Waits chained three deep are stepped from the routine that waits: each level takes its first
// step when it is yielded, the innermost steps in place of the others, an ended or failed level
// is let go (its locals first) and the level above it goes on in the same pass. A failure ends
// only the level it was raised in.
TEST_F(CoreFixture, ChainedWaitsStepInnermostFirstAndAnEndedLevelLetsItsParentGoOnInThePass) {
    const auto inner = [](std::vector<std::string>* log, bool fail) -> Routine {
        const Note note(log, "inner");
        log->push_back("inner0");
        co_yield nullptr;
        log->push_back("inner1");
        if (fail) throw std::runtime_error("inner broke");
        co_yield nullptr;
    };
    const auto middle = [inner](std::vector<std::string>* log, bool fail) -> Routine {
        const Note note(log, "middle");
        log->push_back("middle0");
        {
            auto waited = inner(log, fail);
            co_yield waited;
        }
        log->push_back("middle1");
        co_yield nullptr;
        log->push_back("middle2");
    };
    struct Case {
        bool fail;
        std::vector<size_t> depths;  // after the start and after each pass
        std::vector<std::string> log;
    };
    const Case cases[] = {
        {false,
         {2, 2, 1, 0, 0, 0},
         {"outer0", "middle0", "inner0", "|", "inner1", "|", "inner released", "middle1", "|", "middle2",
          "middle released", "outer1", "|", "|"}},
        {true,
         {2, 1, 0, 0, 0, 0},
         {"outer0", "middle0", "inner0", "|", "inner1", "inner released", "middle1", "|", "middle2", "middle released",
          "outer1", "|", "|", "|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fail);
        platform::LogCapture capture;
        CoroutineCore scheduler;
        std::vector<std::string> steps;
        const auto handle = scheduler.Run([middle](std::vector<std::string>* log, bool fail) -> Routine {
            log->push_back("outer0");
            {
                auto waited = middle(log, fail);
                co_yield waited;
            }
            log->push_back("outer1");
        }(&steps, c.fail));
        std::vector<size_t> depths{handle->WaitDepth()};
        for (int pass = 0; pass < 5; ++pass) {
            steps.push_back("|");
            scheduler.Update(Loop::Update);
            depths.push_back(handle->WaitDepth());
        }
        EXPECT_EQ(depths, c.depths);
        EXPECT_EQ(steps, c.log);
        EXPECT_TRUE(handle->IsComplete());
        EXPECT_EQ(capture.countAny("inner broke"), c.fail ? 1u : 0u);
    }
}

// A routine waiting on one other, a coroutine or a plain enumerator: each step of the waited one
// is taken in place of the body's, and once it ended or failed (the failure logged once, ending
// it alone) the body goes on in the same pass, after the coroutine's locals were let go.
TEST_F(CoreFixture, SingleWaitOnACoroutineOrAPlainOneThatEndsOrFailsLetsTheBodyGoOnInThatPass) {
    // Logs its steps and ends, or fails, at its third.
    class Plain final : public platform::IEnumerator {
    public:
        Plain(std::vector<std::string>* log, bool fail) : log_(log), fail_(fail) {}
        bool MoveNext() override {
            log_->push_back("waited" + std::to_string(steps_));
            if (++steps_ < 3) return true;
            if (fail_) throw std::runtime_error("waited broke");
            return false;
        }

    private:
        std::vector<std::string>* log_;
        bool fail_;
        int steps_ = 0;
    };
    const auto coroutine = [](std::vector<std::string>* log, bool fail) -> Routine {
        const Note note(log, "waited");
        log->push_back("waited0");
        co_yield nullptr;
        log->push_back("waited1");
        co_yield nullptr;
        log->push_back("waited2");
        if (fail) throw std::runtime_error("waited broke");
    };
    for (const bool plain : {false, true}) {
        for (const bool fail : {false, true}) {
            SCOPED_TRACE(std::string(plain ? "plain" : "coroutine") + (fail ? ", failing" : ""));
            platform::LogCapture capture;
            CoroutineCore scheduler;
            std::vector<std::string> steps;
            platform::Enumerator waited =
                plain ? platform::Enumerator(std::make_shared<Plain>(&steps, fail)) : coroutine(&steps, fail).share();
            const auto handle = scheduler.Run([](std::vector<std::string>* log, platform::Enumerator on) -> Routine {
                log->push_back("body0");
                co_yield on;
                log->push_back("body1");
                co_yield nullptr;
                log->push_back("body2");
            }(&steps, std::move(waited)));
            for (int pass = 0; pass < 4; ++pass) {
                steps.push_back("|");
                scheduler.Update(Loop::Update);
            }
            std::vector<std::string> expected{"body0", "waited0", "|", "waited1", "|", "waited2"};
            if (!plain) expected.push_back("waited released");
            expected.insert(expected.end(), {"body1", "|", "body2", "|"});
            EXPECT_EQ(steps, expected);
            EXPECT_TRUE(handle->IsComplete());
            EXPECT_EQ(capture.countAny("waited broke"), fail ? 1u : 0u);
        }
    }
}

// A pass walks the scheduler's lists only while it holds routines of the pass's loop: what it
// keeps of that follows every start and every removal, in any loop.
TEST_F(CoreFixture, PassOfALoopStepsItsRoutinesAfterEveryStartAndRemoval) {
    enum class Before { Nothing, OneEndedThere, ClearedThere, StoppedThere, StartedDuringAPass, OtherLoopsEnded };
    for (const Before before : {Before::Nothing, Before::OneEndedThere, Before::ClearedThere, Before::StoppedThere,
                                Before::StartedDuringAPass, Before::OtherLoopsEnded}) {
        SCOPED_TRACE(static_cast<int>(before));
        CoroutineCore scheduler;
        int probe = 0;
        int other = 0;
        platform::Enumerator stopped = countSteps(&other, 100);
        switch (before) {
            case Before::Nothing: break;
            case Before::OneEndedThere:
                scheduler.Run(countSteps(&other, 0), CoroutineOptions::Run, Loop::FixedUpdate);
                scheduler.Update(Loop::FixedUpdate);
                break;
            case Before::ClearedThere:
                scheduler.Run(countSteps(&other, 100), CoroutineOptions::Run, Loop::FixedUpdate);
                scheduler.Clear();
                break;
            case Before::StoppedThere:
                scheduler.Run(stopped, CoroutineOptions::Run, Loop::FixedUpdate);
                scheduler.StopAll(stopped);
                break;
            case Before::StartedDuringAPass:
                scheduler.Run(
                    [](CoroutineCore* core, int* steps) -> Routine {
                        core->Run(countSteps(steps, 5), CoroutineOptions::Run, Loop::FixedUpdate);
                        co_yield nullptr;
                    }(&scheduler, &probe),
                    CoroutineOptions::Run);
                break;
            case Before::OtherLoopsEnded:
                scheduler.Run(countSteps(&probe, 5), CoroutineOptions::Run, Loop::FixedUpdate);
                scheduler.Run(countSteps(&other, 0), CoroutineOptions::Run, Loop::Update);
                scheduler.Run(countSteps(&other, 0), CoroutineOptions::Run, Loop::LateUpdate);
                break;
        }
        if (before != Before::StartedDuringAPass && before != Before::OtherLoopsEnded)
            scheduler.Run(countSteps(&probe, 5), CoroutineOptions::Run, Loop::FixedUpdate);
        scheduler.Update(Loop::Update);
        scheduler.Update(Loop::LateUpdate);
        EXPECT_EQ(probe, 0);
        scheduler.Update(Loop::FixedUpdate);
        EXPECT_EQ(probe, 1);
        scheduler.Update(Loop::FixedUpdate);
        EXPECT_EQ(probe, 2);
    }
    // A loop the game does not name runs its own routines only.
    int steps = 0;
    const auto unnamed = static_cast<Loop>(7);
    core.Run(countSteps(&steps, 5), CoroutineOptions::Run, unnamed);
    core.Update(Loop::Update);
    core.Update(Loop::FixedUpdate);
    EXPECT_EQ(steps, 0);
    core.Update(unnamed);
    EXPECT_EQ(steps, 1);
}

TEST_F(CoreFixture, StopDuringAPassTakesEffectAfterIt) {
    int steps = 0;
    platform::Enumerator counted = countSteps(&steps, 100);
    Routine stopper = [](CoroutineCore* core, platform::Enumerator target) -> Routine {
        core->Stop(target);
        co_yield nullptr;
    }(&core, counted);
    core.Run(stopper, CoroutineOptions::Run);
    core.Run(counted, CoroutineOptions::Run);
    core.Update(Loop::Update);
    EXPECT_EQ(steps, 1);
    core.Update(Loop::Update);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(core.Count(), 0u);
    core.Run(countSteps(&steps, 100));
    core.Stop(counted);  // no longer registered: nothing happens
    EXPECT_EQ(core.Count(), 1u);
}

// A stop given the caller's only share during a pass still takes effect at the pass's end: the
// routine keeps its turn in that pass and its locals live until the stop is carried out.
TEST_F(CoreFixture, StopGivenTheOnlyShareDuringAPassKeepsTheRoutineUntilThePassEnds) {
    CoroutineCore::RoutinePtr target;
    core.Run(
        [](CoroutineCore* core, CoroutineCore::RoutinePtr* handle) -> Routine {
            for (;;) {
                if (*handle) core->Stop(std::move(*handle));
                co_yield nullptr;
            }
        }(&core, &target),
        CoroutineOptions::Run);
    target = core.Run(
        [](std::vector<std::string>* log) -> Routine {
            const Note note(log, "target");
            for (;;) {
                log->push_back("target step");
                co_yield nullptr;
            }
        }(&log),
        CoroutineOptions::Run);
    ASSERT_EQ(core.Count(), 2u);
    core.Update(Loop::Update);
    EXPECT_FALSE(target);
    EXPECT_EQ(log, (std::vector<std::string>{"target step", "target released"}));
    EXPECT_EQ(core.Count(), 1u);
    core.Update(Loop::Update);
    EXPECT_EQ(log.size(), 2u);
}

// A stop of a routine's handle takes the routines that run that handle as their body with it,
// whichever order they have; once none is left, a stop of a handle takes that one alone.
TEST_F(CoreFixture, StopOfAHandleAlsoStopsTheRoutinesThatRunIt) {
    constexpr int noRunner = -1000;
    struct Case {
        int runnerOrder;
        size_t countAfterStop;
    };
    const Case cases[] = {{noRunner, 1}, {0, 1}, {0, 1}, {5, 1}};
    for (size_t index = 0; index < std::size(cases); ++index) {
        const Case& c = cases[index];
        SCOPED_TRACE(index);
        CoroutineCore scheduler;
        int steps = 0;
        int otherSteps = 0;
        const auto handle = scheduler.Run(countSteps(&steps, 100));
        const auto other = scheduler.Run(countSteps(&otherSteps, 100), CoroutineOptions::Default, Loop::Update, 3);
        // The handle run again as the body of a routine of its own.
        if (c.runnerOrder != noRunner) scheduler.Run(handle, CoroutineOptions::Run, Loop::Update, c.runnerOrder);
        // A runner of another handle that was stopped before.
        if (index == 2) {
            const auto gone = scheduler.Run(other, CoroutineOptions::Run);
            scheduler.StopAll(gone);
        }
        scheduler.StopAll(handle);
        EXPECT_EQ(scheduler.Count(), c.countAfterStop);
        const int before = steps;
        scheduler.Update(Loop::Update);
        EXPECT_EQ(steps, before);
        EXPECT_GT(otherSteps, 1);
    }
}

// A stop of a record out of a pass takes that record alone, wherever the ends, stops and sorts
// before it moved it, and the others keep their place in the step order.
TEST_F(CoreFixture, StopOfARecordTakesThatOneAloneAndKeepsTheOrderOfTheRest) {
    enum class Before { Nothing, FirstEnded, OtherStopped, SortedAdded, StoppedTwice, OtherSchedulers };
    struct Case {
        Before before;
        size_t count;
        std::vector<std::string> log;
    };
    // "a" ends in the first pass when told to; "c" is the one stopped; "s" runs after and "n" before the
    // rest, and a sorted one added after a stop of "n" must find its place among the others.
    const Case cases[] = {
        {Before::Nothing, 5, {"n1", "a1", "b1", "d1", "s1"}},
        {Before::FirstEnded, 4, {"n1", "b1", "d1", "s1"}},
        {Before::OtherStopped, 4, {"n1", "a1", "d1", "s1"}},
        {Before::SortedAdded, 5, {"a1", "b1", "d1", "m0", "s1"}},
        {Before::StoppedTwice, 5, {"n1", "a1", "b1", "d1", "s1"}},
        {Before::OtherSchedulers, 5, {"n1", "a1", "b1", "d1", "s1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.before));
        CoroutineCore scheduler;
        std::vector<std::string> steps;
        const int firstSteps = c.before == Before::FirstEnded ? 0 : 5;
        const auto first = scheduler.Run(record(&steps, "n", 5), CoroutineOptions::Run, Loop::Update, -1);
        scheduler.Run(record(&steps, "a", firstSteps), CoroutineOptions::Run);
        const auto b = scheduler.Run(record(&steps, "b", 5), CoroutineOptions::Run);
        const auto target = scheduler.Run(record(&steps, "c", 5), CoroutineOptions::Run);
        scheduler.Run(record(&steps, "d", 5), CoroutineOptions::Run);
        scheduler.Run(record(&steps, "s", 5), CoroutineOptions::Run, Loop::Update, 2);
        scheduler.Update(Loop::Update);
        // Another scheduler whose routines sit where "b" and the target sit here.
        CoroutineCore other;
        int otherSteps = 0;
        std::vector<CoroutineCore::RoutinePtr> elsewhere;
        for (int i = 0; i < 3; ++i) elsewhere.push_back(other.Run(countSteps(&otherSteps, 5), CoroutineOptions::Run));
        switch (c.before) {
            case Before::Nothing:
            case Before::FirstEnded: break;
            case Before::OtherStopped: scheduler.StopAll(b); break;
            case Before::SortedAdded:
                scheduler.StopAll(first);
                scheduler.Run(record(&steps, "m", 5), CoroutineOptions::Run, Loop::Update, 1);
                break;
            case Before::StoppedTwice: scheduler.StopAll(target); break;
            case Before::OtherSchedulers:
                scheduler.StopAll(elsewhere[1]);
                other.StopAll(target);
                break;
        }
        scheduler.StopAll(target);
        EXPECT_EQ(scheduler.Count(), c.count);
        steps.clear();
        scheduler.Update(Loop::Update);
        EXPECT_EQ(steps, c.log);
        EXPECT_EQ(scheduler.Count(), c.count);
        EXPECT_EQ(other.Count(), 3u);
        other.Update(Loop::Update);
        EXPECT_EQ(otherSteps, 3);
    }
}

// A stop asked for before a pass, from a call queued for it, is seen by that pass; a routine
// stopped and then run again is stepped in its new place.
TEST_F(CoreFixture, StopOfARecordBeforeAPassAndARunAfterItAreSeenByThatPass) {
    const auto first = core.Run(record(&log, "x", 5), CoroutineOptions::Run);
    const auto second = core.Run(record(&log, "y", 5), CoroutineOptions::Run);
    core.SingleCall([&] { core.StopAll(first); });
    core.Update(Loop::Update);
    EXPECT_EQ(log, (std::vector<std::string>{"y0"}));
    core.StopAll(second);
    core.Run(record(&log, "z", 5), CoroutineOptions::Run);
    core.Run(second, CoroutineOptions::Run);
    EXPECT_EQ(core.Count(), 2u);
    log.clear();
    core.Update(Loop::Update);
    EXPECT_EQ(log, (std::vector<std::string>{"z0", "y1"}));
}

// Starts and stops asked for during a pass are applied after it in the order they were asked,
// and a start asked for while they are applied waits for the end of the next pass.
TEST_F(CoreFixture, StartsAndStopsDuringAPassApplyInCallOrder) {
    enum class Ask { RunThenStop, StopThenRun, RunTwiceStopOnce, StopWhoseEndStartsAnother };
    struct Case {
        Ask ask;
        size_t countAfterPass;
        size_t countAfterNext;
        std::vector<std::string> log;
    };
    // "t" is the target body, "o" the one started from the target's end.
    const Case cases[] = {
        {Ask::RunThenStop, 1, 1, {"asker", "t0"}},
        {Ask::StopThenRun, 2, 2, {"asker", "t0", "t1"}},
        {Ask::RunTwiceStopOnce, 1, 1, {"asker", "t0", "t1"}},
        {Ask::StopWhoseEndStartsAnother, 1, 2, {"t0", "asker", "o0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ask));
        CoroutineCore scheduler;
        std::vector<std::string> steps;
        // Starts "o" when the target's frame goes; the copy moved from starts nothing.
        struct StartOnEnd {
            CoroutineCore* core;
            std::vector<std::string>* log;
            StartOnEnd(CoroutineCore* c, std::vector<std::string>* l) : core(c), log(l) {}
            StartOnEnd(StartOnEnd&& other) noexcept : core(std::exchange(other.core, nullptr)), log(other.log) {}
            ~StartOnEnd() {
                if (core) core->Run(record(log, "o", 3));
            }
        };
        platform::Enumerator target = [](std::vector<std::string>* log, StartOnEnd end) -> Routine {
            for (int i = 0;; ++i) {
                log->push_back("t" + std::to_string(i));
                co_yield nullptr;
            }
        }(&steps, StartOnEnd{c.ask == Ask::StopWhoseEndStartsAnother ? &scheduler : nullptr, &steps});
        // The asker holds the target only weakly, so that a stop can end the target's frame.
        Routine asker = [](CoroutineCore* core, std::vector<std::string>* log,
                           std::weak_ptr<platform::IEnumerator> weak, Ask ask) -> Routine {
            log->push_back("asker");
            auto body = weak.lock();
            switch (ask) {
                case Ask::RunThenStop:
                    core->Run(body);
                    core->Stop(body);
                    break;
                case Ask::StopThenRun:
                    core->Stop(body);
                    core->Run(body);
                    break;
                case Ask::RunTwiceStopOnce:
                    core->Run(body);
                    core->Run(body);
                    core->Stop(body);
                    break;
                case Ask::StopWhoseEndStartsAnother: core->Stop(body); break;
            }
            body.reset();
            for (;;) co_yield nullptr;
        }(&scheduler, &steps, target, c.ask);
        if (c.ask == Ask::StopWhoseEndStartsAnother) scheduler.Run(target, CoroutineOptions::Run);
        scheduler.Run(asker, CoroutineOptions::Run);
        // Kept by the routines that run it only.
        auto kept = std::exchange(target, nullptr);
        if (c.ask == Ask::StopWhoseEndStartsAnother) kept.reset();
        scheduler.Update(Loop::Update);
        EXPECT_EQ(scheduler.Count(), c.countAfterPass);
        scheduler.Update(Loop::Update);
        EXPECT_EQ(scheduler.Count(), c.countAfterNext);
        EXPECT_EQ(steps, c.log);
        scheduler.Clear();
    }
}

TEST_F(CoreFixture, YieldedRunHandleIsSteppedTwicePerFrame) {
    int steps = 0;
    bool parentDone = false;
    Routine parent = [](CoroutineCore* core, int* counted, bool* done) -> Routine {
        co_yield core->Run(countSteps(counted, 4));
        *done = true;
    }(&core, &steps, &parentDone);
    core.Run(parent);
    // Its own first step in Run, and one more by the wrapper's immediate first step.
    EXPECT_EQ(steps, 2);
    core.Update(Loop::Update);
    EXPECT_EQ(steps, 4);
    int frames = 1;
    while (!parentDone && frames < 10) {
        core.Update(Loop::Update);
        ++frames;
    }
    EXPECT_TRUE(parentDone);
    EXPECT_LE(frames, 3);  // four counted steps end after about two frames, not four
}

TEST_F(CoreFixture, ImmediateBodyThatEndsAtOnceIsRemovedByTheNextPass) {
    auto handle = core.Run(countSteps(nullptr, 0));
    EXPECT_TRUE(handle->IsComplete());
    EXPECT_EQ(core.Count(), 1u);
    core.Update(Loop::Update);
    EXPECT_EQ(core.Count(), 0u);
}

TEST_F(CoreFixture, SingleCallsRunAtTheNextPassOfAnyLoopAndFailuresDoNotStopThem) {
    platform::LogCapture capture;
    std::vector<int> calls;
    core.SingleCall([&] { throw std::runtime_error("bad call"); });
    core.SingleCall([&] {
        calls.push_back(1);
        core.SingleCall([&] { calls.push_back(2); });
    });
    core.Update(Loop::LateUpdate);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_EQ(capture.countAny("bad call"), 1u);
}

TEST_F(CoreFixture, DisabledOrNotPlayingSchedulerIsIdle) {
    int steps = 0;
    core.Run(countSteps(&steps, 10));
    core.Enable = false;
    core.Update(Loop::Update);
    core.Enable = true;
    loop.stop();
    core.Update(Loop::Update);
    EXPECT_EQ(steps, 1);
    core.playModeOnly = false;
    core.Update(Loop::Update);
    EXPECT_EQ(steps, 2);
}

TEST_F(CoreFixture, WaitResumesAtOrAfterItsGameTime) {
    bool resumed = false;
    core.Run([](bool* flag) -> Routine {
        co_yield std::make_shared<Wait>(1.0f);
        *flag = true;
    }(&resumed));
    auto step = loop.insertStep(platform::LoopPhase::Update, [&] { core.Update(Loop::Update); });
    int frames = 0;
    while (!resumed && frames < 100) {
        loop.step(0.25f);
        ++frames;
    }
    EXPECT_NEAR(loop.time().time(), 1.0, 1e-6);
    EXPECT_EQ(frames, 4);
}

// A body paused on IdleWhile is not resumed while its test holds. The test runs where the step
// would have run: a routine before it in the pass that makes the test fail has it step in that
// same pass, one after it in the next. A parent that waits on its handle sees it the same way,
// and whoever steps the body itself resumes it every time, as after a plain pause.
TEST_F(CoreFixture, IdleBodyIsLeftPausedWhileItsTestHoldsAndStepsInItsPlaceOnceItFails) {
    const auto idleWhile = [](const bool* asleep, std::vector<std::string>* log) -> Routine {
        for (int i = 0;; ++i) {
            log->push_back("idle" + std::to_string(i));
            co_yield platform::IdleWhile{[](const void* state) { return *static_cast<const bool*>(state); }, asleep};
        }
    };
    // Sets the flag to what the list says at each of its steps, and logs the pass.
    const auto setter = [](bool* flag, std::vector<bool> values, std::vector<std::string>* log,
                           std::string name) -> Routine {
        for (const bool value : values) {
            *flag = value;
            log->push_back(name);
            co_yield nullptr;
        }
    };
    bool asleep = true;
    core.Run(setter(&asleep, {true, true, false, true, true}, &log, "|"));
    core.Run(idleWhile(&asleep, &log));
    core.Run(setter(&asleep, {true, true, true, true, true, false, true, true}, &log, "."));
    for (int pass = 0; pass < 7; ++pass) core.Update(Loop::Update);
    EXPECT_EQ(log, (std::vector<std::string>{"|", "idle0", ".", "|", ".", "|", "idle1", ".", "|", ".", "|", ".", ".",
                                             "idle2", ".", "."}));

    std::vector<std::string> waited;
    bool childAsleep = true;
    auto handle = core.Run(idleWhile(&childAsleep, &waited));
    CoroutineCore other;
    other.Run([](std::shared_ptr<platform::IEnumerator> child) -> Routine { co_yield child; }(handle));
    other.Update(Loop::Update);
    EXPECT_EQ(waited, (std::vector<std::string>{"idle0"}));
    childAsleep = false;
    other.Update(Loop::Update);
    EXPECT_EQ(waited, (std::vector<std::string>{"idle0", "idle1"}));

    std::vector<std::string> plain;
    Routine stepped = idleWhile(&asleep, &plain);
    asleep = true;
    for (int i = 0; i < 3; ++i) stepped.MoveNext();
    EXPECT_EQ(plain, (std::vector<std::string>{"idle0", "idle1", "idle2"}));
}

// A body stepped before it is started may already be paused on an idle test: the first step the
// start takes is then left as any idle step is, with the test asked once in its place; a test
// that fails lets the start resume the body at once.
TEST_F(CoreFixture, StartOfABodyAlreadyPausedOnAnIdleTestStepsItOnlyOnceTheTestFails) {
    for (const bool asleep : {true, false}) {
        SCOPED_TRACE(asleep ? "asleep" : "awake");
        log.clear();
        int asked = 0;
        Sleeper sleeper{true, &asked};
        Routine body = sleepOnce(&sleeper, &log, "woke");
        ASSERT_TRUE(body.MoveNext());
        sleeper.asleep = asleep;
        const auto started = core.Run(std::move(body));
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(log, asleep ? std::vector<std::string>{} : std::vector<std::string>{"woke"});
        EXPECT_EQ(started->IsComplete(), !asleep);
        core.Clear();
    }
}

// A pause that promises its test holds until a time is asked once, then left unasked until that
// time or a wake. A wake has the next pass ask again (and keep the promise while the test holds);
// from the time on the test is asked every pass, and a failure steps the body in its place; the
// next pause's promise is its own.
TEST_F(CoreFixture, IdleBodyWhoseTestHoldsUntilATimeIsLeftUnaskedUntilThenOrAWake) {
    int asked = 0;
    Sleeper sleeper{true, &asked};
    float clock = 0.0f;
    auto handle = core.Run([](Sleeper* s, const float* now, std::vector<std::string>* log) -> Routine {
        co_yield platform::IdleWhile{&Sleeper::Asleep, s, now, 1.0f};
        log->push_back("woke");
        co_yield platform::IdleWhile{&Sleeper::Asleep, s, now, 5.0f};
        log->push_back("woke again");
    }(&sleeper, &clock, &log));
    const auto passAt = [&](float time) {
        clock = time;
        core.Update(Loop::Update);
    };
    // The first step was taken at the start; the first pass asks the test.
    passAt(0.0f);
    EXPECT_EQ(asked, 1);
    passAt(0.1f);
    passAt(0.5f);
    EXPECT_EQ(asked, 1);
    handle->Wake();
    passAt(0.6f);
    passAt(0.7f);
    EXPECT_EQ(asked, 2);
    passAt(1.0f);
    passAt(1.1f);
    EXPECT_EQ(asked, 4);
    EXPECT_TRUE(log.empty());
    sleeper.asleep = false;
    handle->Wake();
    passAt(1.2f);
    EXPECT_EQ(log, (std::vector<std::string>{"woke"}));
    EXPECT_EQ(asked, 5);
    sleeper.asleep = true;
    passAt(1.3f);
    passAt(4.9f);
    EXPECT_EQ(asked, 6);
    EXPECT_EQ(log, (std::vector<std::string>{"woke"}));
    sleeper.asleep = false;
    passAt(5.0f);
    EXPECT_EQ(log, (std::vector<std::string>{"woke", "woke again"}));
    EXPECT_EQ(core.Count(), 0u);
}

// A promise whose time the clock never reaches (no number, infinity) keeps the test unasked until
// a wake, which has the next pass ask it once and keep the promise again; a pause that promises
// a time but names no clock promises nothing, and its test is asked every pass. A routine of
// another loop between them is passed over and left as it was.
TEST_F(CoreFixture, PromiseOfATimeNeverReachedStandsUntilAWakeAndOneWithoutAClockIsNoPromise) {
    struct Case {
        const char* name;
        bool withClock;
        float until;
        int askedBeforeWake;
        int askedAfterWake;
    };
    const Case cases[] = {
        {"no number", true, std::numeric_limits<float>::quiet_NaN(), 1, 2},
        {"infinity", true, std::numeric_limits<float>::infinity(), 1, 2},
        {"no clock", false, 5.0f, 3, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoroutineCore scheduler;
        int asked = 0;
        Sleeper sleeper{true, &asked};
        int lateAsked = 0;
        Sleeper late{true, &lateAsked};
        float clock = 0.0f;
        auto handle = scheduler.Run(sleepPromising(&sleeper, c.withClock ? &clock : nullptr, c.until, &log, c.name));
        scheduler.Run(sleepOnce(&late, &log, "late"), CoroutineOptions::Default, Loop::LateUpdate);
        for (int pass = 0; pass < 3; ++pass) {
            clock += 1000.0f;
            scheduler.Update(Loop::Update);
        }
        EXPECT_EQ(asked, c.askedBeforeWake);
        handle->Wake();
        for (int pass = 0; pass < 2; ++pass) {
            clock += 1000.0f;
            scheduler.Update(Loop::Update);
        }
        EXPECT_EQ(asked, c.askedAfterWake);
        EXPECT_EQ(lateAsked, 0);
        EXPECT_EQ(scheduler.Count(), 2u);
    }
    EXPECT_TRUE(log.empty());
}

// What a pause promised is let go by every step, not only by the scheduler's own: a parent's step
// has the next pass ask the new pause's test, and a body destroyed while held leaves in the next
// pass, as a woken one would.
TEST_F(CoreFixture, PromiseOfAPauseGoesWithAParentsStepAndWithADestroy) {
    int asked = 0;
    Sleeper first{true, &asked};
    Sleeper second{false, &asked};
    float clock = 0.0f;
    auto handle = core.Run([](Sleeper* a, Sleeper* b, const float* now, std::vector<std::string>* log) -> Routine {
        co_yield platform::IdleWhile{&Sleeper::Asleep, a, now, 10.0f};
        log->push_back("stepped by the parent");
        co_yield platform::IdleWhile{&Sleeper::Asleep, b, now, 10.0f};
        log->push_back("stepped by its scheduler");
        for (;;) co_yield nullptr;
    }(&first, &second, &clock, &log));
    Sleeper third{true, &asked};
    auto destroyed = core.Run(sleepPromising(&third, &clock, 10.0f, &log, "destroyed one stepped"));
    core.Update(Loop::Update);
    EXPECT_EQ(asked, 2);
    first.asleep = false;
    core.Update(Loop::Update);
    EXPECT_EQ(asked, 2);
    CoroutineCore other;
    other.Run([](std::shared_ptr<platform::IEnumerator> waited) -> Routine { co_yield waited; }(handle));
    EXPECT_EQ(log, (std::vector<std::string>{"stepped by the parent"}));
    destroyed->Destroy();
    core.Update(Loop::Update);
    EXPECT_EQ(log, (std::vector<std::string>{"stepped by the parent", "stepped by its scheduler"}));
    EXPECT_EQ(core.Count(), 1u);
}

// A wake reaches the routine it is told to and no other: not the one that took the place a stopped
// record left, nor, for a record that outlived its scheduler, anything of that scheduler.
TEST_F(CoreFixture, WakeOfARecordNoLongerRegisteredLeavesTheOthersPromisesAlone) {
    int asked = 0;
    Sleeper a{true, &asked};
    Sleeper b{true, &asked};
    float clock = 0.0f;
    auto stopped = core.Run(sleepPromising(&a, &clock, 10.0f, &log, "stopped"));
    auto kept = core.Run(sleepPromising(&b, &clock, 10.0f, &log, "kept"));
    core.Update(Loop::Update);
    EXPECT_EQ(asked, 2);
    core.Stop(stopped);
    core.Update(Loop::Update);
    stopped->Wake();
    core.Update(Loop::Update);
    EXPECT_EQ(asked, 2);
    kept->Wake();
    core.Update(Loop::Update);
    EXPECT_EQ(asked, 3);

    CoroutineCore::RoutinePtr outlived;
    {
        CoroutineCore gone;
        outlived = gone.Run(sleepPromising(&a, &clock, 10.0f, &log, "outlived"));
        gone.Update(Loop::Update);
    }
    EXPECT_EQ(asked, 4);
    a.asleep = false;
    outlived->Wake();
    CoroutineCore parent;
    parent.Run([](std::shared_ptr<platform::IEnumerator> waited) -> Routine { co_yield waited; }(outlived));
    EXPECT_EQ(log, (std::vector<std::string>{"outlived"}));
    EXPECT_EQ(asked, 5);
}

// A body that ends in the step its test let through is taken off in that pass and never asked
// or resumed again, beside a routine that stays idle; a cleared scheduler asks neither again.
TEST_F(CoreFixture, IdleBodyThatEndsOnceWokenLeavesInThatPassAndClearDropsIdleOnes) {
    int asked = 0;
    Sleeper ending{true, &asked};
    Sleeper staying{true, &asked};
    core.Run(sleepOnce(&ending, &log, "ended"));
    core.Run(sleepOnce(&staying, &log, "ended"));
    core.Update(Loop::Update);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(core.Count(), 2u);
    ending.asleep = false;
    core.Update(Loop::Update);
    EXPECT_EQ(log, (std::vector<std::string>{"ended"}));
    EXPECT_EQ(core.Count(), 1u);
    core.Update(Loop::Update);
    EXPECT_EQ(asked, 5);
    core.Clear();
    core.Update(Loop::Update);
    EXPECT_EQ(asked, 5);
    EXPECT_EQ(log, (std::vector<std::string>{"ended"}));
}

// A step that moves a clock ends the promises on it whose time it reached: a routine after it in
// the pass has its test asked in that pass, one before it (or of the sorted routines before the
// rest) in the next, and one promised a later time on the same clock is left unasked.
TEST_F(CoreFixture, ClockMovedByAStepEndsThePromisesAfterItInThatPassAndBeforeItInTheNext) {
    int firstAsked = 0, beforeAsked = 0, afterAsked = 0, laterAsked = 0;
    Sleeper first{true, &firstAsked};
    Sleeper before{true, &beforeAsked};
    Sleeper after{true, &afterAsked};
    Sleeper later{true, &laterAsked};
    float clock = 0.0f;
    core.Run(sleepPromising(&first, &clock, 2.0f, &log, "first"), CoroutineOptions::Default, Loop::Update, -1);
    core.Run(sleepPromising(&before, &clock, 2.0f, &log, "before"));
    core.Run(sleepPromising(&later, &clock, 10.0f, &log, "later"));
    core.Run(advanceClock(&clock, 1.0f));
    core.Run(sleepPromising(&after, &clock, 2.0f, &log, "after"));
    // Each pass: what the sleepers' tests were asked so far, the clock at its end.
    struct Pass {
        int first, before, after, later;
        float clock;
    };
    const Pass passes[] = {
        {1, 1, 1, 1, 1.0f},  // the first pass asks every test; each promise then stands
        {1, 1, 2, 1, 2.0f},  // the clock reaches 2 in the middle of the pass
        {2, 2, 3, 1, 3.0f},  // a promise whose time passed is asked every pass
        {3, 3, 4, 1, 4.0f},
    };
    for (const Pass& pass : passes) {
        core.Update(Loop::Update);
        EXPECT_EQ(firstAsked, pass.first);
        EXPECT_EQ(beforeAsked, pass.before);
        EXPECT_EQ(afterAsked, pass.after);
        EXPECT_EQ(laterAsked, pass.later);
        EXPECT_EQ(clock, pass.clock);
    }
    EXPECT_TRUE(log.empty());
}

// A routine whose pause's promise stands until a wake is passed over wherever the list moves it
// (a routine before it ends, is stopped in the pass or between passes, a sorted one is added
// before it): it stays unasked and the routine after it is still stepped in every pass; a wake
// still reaches it at its new place, and the next pass asks its test once.
TEST_F(CoreFixture, SleeperAndTheRoutineAfterItKeepTheirTurnsWhenTheListMovesThem) {
    enum class Change { EndsBefore, StoppedInThePass, StoppedBetweenPasses, SortedAddedBefore };
    const Change changes[] = {Change::EndsBefore, Change::StoppedInThePass, Change::StoppedBetweenPasses,
                              Change::SortedAddedBefore};
    for (const Change change : changes) {
        SCOPED_TRACE(static_cast<int>(change));
        CoroutineCore scheduler;
        const int order = change == Change::SortedAddedBefore ? 1 : 0;
        const auto run = [&](Routine body) {
            return scheduler.Run(std::move(body), CoroutineOptions::Run, Loop::Update, order);
        };
        int asked = 0;
        Sleeper sleeper{true, &asked};
        float clock = 0.0f;
        int goneSteps = 0;
        std::vector<std::string> after;
        CoroutineCore::RoutinePtr gone;
        run(stopInSecondStep(&scheduler, change == Change::StoppedInThePass ? &gone : nullptr));
        gone = run(countSteps(&goneSteps, change == Change::EndsBefore ? 1 : 100));
        // Its first step, inside the start, pauses it: the first pass asks its test.
        const auto asleep =
            scheduler.Run(sleepPromising(&sleeper, &clock, std::numeric_limits<float>::infinity(), &log, "s"),
                          CoroutineOptions::Default, Loop::Update, order);
        run(record(&after, "r", 100));
        scheduler.Update(Loop::Update);
        EXPECT_EQ(asked, 1);
        if (change == Change::StoppedBetweenPasses) scheduler.StopAll(gone);
        int added = 0;
        if (change == Change::SortedAddedBefore)
            scheduler.Run(countSteps(&added, 100), CoroutineOptions::Run, Loop::Update, -1);
        scheduler.Update(Loop::Update);
        scheduler.Update(Loop::Update);
        EXPECT_EQ(after, (std::vector<std::string>{"r0", "r1", "r2"}));
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(scheduler.Count(), change == Change::SortedAddedBefore ? 5u : 3u);
        asleep->Wake();
        scheduler.Update(Loop::Update);
        scheduler.Update(Loop::Update);
        EXPECT_EQ(asked, 2);
        EXPECT_EQ(after.size(), 5u);
        EXPECT_TRUE(log.empty());
    }
}

// Calls `act` in its third step (the second pass after a start that took the first) and `then` in
// its fourth, then steps on.
Routine actInThirdStep(std::function<void()> act, std::function<void()> then) {
    co_yield nullptr;
    co_yield nullptr;
    act();
    co_yield nullptr;
    then();
    for (;;) co_yield nullptr;
}

// A board holds many routines resting until a wake, and waiting ones until a time: the pass leaves
// them unasked, yet a wake from a step earlier in the pass has the one woken after that step stepped
// in the same pass at its place and one before it in the next; a clock that step moves ends the
// promises of that clock after it in the pass; a promise on a second clock keeps to its own time;
// a stop in the pass moves the places and every promise keeps its turn.
TEST_F(CoreFixture, ManySleepersAreLeftUnaskedUntilWokenOrTheirTimeAndKeepTheirPlaces) {
    constexpr int count = 140;
    const float never = std::numeric_limits<float>::infinity();
    const float still = 0.0f;
    float clockA = 0.0f, clockB = 0.0f;
    std::vector<int> asked(count, 0);
    std::vector<Sleeper> sleepers;
    sleepers.reserve(count);
    std::vector<CoroutineCore::RoutinePtr> handles;
    int goneSteps = 0;
    CoroutineCore::RoutinePtr gone;
    for (int i = 0; i < count; ++i) {
        sleepers.push_back(Sleeper{true, &asked[i]});
        const float* clock = &still;
        float until = never;
        if (i == 10 || i == 120) clock = &clockA, until = 3.0f;
        if (i == 20 || i == 100) clock = &clockB, until = 5.0f;
        handles.push_back(core.Run(sleepPromising(&sleepers[i], clock, until, &log, "s" + std::to_string(i))));
        if (i == 50) gone = core.Run(countSteps(&goneSteps, 100));
        if (i == 69) {
            core.Run(actInThirdStep(
                [&] {
                    sleepers[3].asleep = false;
                    handles[3]->Wake();
                    sleepers[90].asleep = false;
                    handles[90]->Wake();
                    clockA = 3.0f;
                },
                [&] { core.StopAll(gone); }));
        }
    }
    const auto others = [&](std::initializer_list<int> apart) {
        for (int i = 0; i < count; ++i) {
            if (std::find(apart.begin(), apart.end(), i) == apart.end()) {
                EXPECT_EQ(asked[i], 1) << i;
            }
        }
    };
    core.Update(Loop::Update);
    others({});
    EXPECT_TRUE(log.empty());
    core.Update(Loop::Update);
    EXPECT_EQ(log, (std::vector<std::string>{"s90"}));
    EXPECT_EQ(asked[120], 2) << "its clock moved past its time earlier in the pass";
    EXPECT_EQ(asked[10], 1) << "its clock moved after its turn";
    EXPECT_EQ(goneSteps, 3) << "its first step inside its start, then one a pass";
    core.Update(Loop::Update);
    EXPECT_EQ(log, (std::vector<std::string>{"s90", "s3", "s90"}));
    EXPECT_EQ(asked[10], 2);
    EXPECT_EQ(asked[120], 3);
    EXPECT_EQ(asked[20], 1);
    EXPECT_EQ(asked[100], 1);
    clockB = 5.0f;
    core.Update(Loop::Update);
    EXPECT_EQ(asked[20], 2);
    EXPECT_EQ(asked[100], 2);
    EXPECT_EQ(log.size(), 5u);
    others({3, 10, 20, 90, 100, 120});
    sleepers[3].asleep = true;
    sleepers[90].asleep = true;
    core.Update(Loop::Update);
    core.Update(Loop::Update);
    EXPECT_EQ(log.size(), 5u) << "once their tests hold again they rest";
    EXPECT_EQ(asked[3], 4);
    EXPECT_EQ(asked[90], 5);
    EXPECT_EQ(goneSteps, 4) << "stopped in the third pass, after its own step";
}

// Sleepers on one clock each wait for their own time: a later time promised first does not hide an
// earlier one promised after it, and a sleeper that leaves its sleep (stopped, woken, destroyed)
// leaves the other waiting for its own time, not for ever.
TEST_F(CoreFixture, SleepersOnOneClockWaitForTheirOwnTimesWhateverTheOtherDoes) {
    enum class Late { Sleeps, Stopped, Woken, Destroyed };
    struct Case {
        Late late;
        // The times of the passes after the first, and what the two tests were asked by each.
        std::vector<float> times;
        std::vector<int> earlyAsked;
        std::vector<int> lateAsked;
    };
    const Case cases[] = {
        {Late::Sleeps, {1.0f, 2.0f, 3.0f, 5.0f}, {1, 2, 3, 4}, {1, 1, 1, 2}},
        {Late::Stopped, {1.0f, 2.0f, 3.0f, 5.0f}, {1, 2, 3, 4}, {1, 1, 1, 1}},
        // A woken one asks again at once and then sleeps until its own time again.
        {Late::Woken, {1.0f, 2.0f, 3.0f, 5.0f}, {1, 2, 3, 4}, {2, 2, 2, 3}},
        {Late::Destroyed, {1.0f, 2.0f, 3.0f, 5.0f}, {1, 2, 3, 4}, {1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.late));
        CoroutineCore scheduler;
        int earlyAsked = 0, lateAsked = 0;
        Sleeper early{true, &earlyAsked};
        Sleeper late{true, &lateAsked};
        float clock = 0.0f;
        const auto lateOne = scheduler.Run(sleepPromising(&late, &clock, 5.0f, &log, "late"));
        scheduler.Run(sleepPromising(&early, &clock, 2.0f, &log, "early"));
        scheduler.Update(Loop::Update);
        ASSERT_EQ(earlyAsked, 1);
        ASSERT_EQ(lateAsked, 1);
        switch (c.late) {
            case Late::Sleeps: break;
            case Late::Stopped: scheduler.StopAll(lateOne); break;
            case Late::Woken: lateOne->Wake(); break;
            case Late::Destroyed: lateOne->Destroy(); break;
        }
        for (size_t pass = 0; pass < c.times.size(); ++pass) {
            SCOPED_TRACE(c.times[pass]);
            clock = c.times[pass];
            scheduler.Update(Loop::Update);
            EXPECT_EQ(earlyAsked, c.earlyAsked[pass]);
            EXPECT_EQ(lateAsked, c.lateAsked[pass]);
        }
    }
    EXPECT_TRUE(log.empty());
}

// A routine destroyed by another's step is taken off after the next pass that meets it, wherever
// it stood: before the one that destroyed it, or after it and moved up by a stop in the same step
// (the walk then passes over it until the next pass).
TEST_F(CoreFixture, RoutineDestroyedByAnothersStepIsTakenOffAfterThePassThatMeetsItWhereverItMoved) {
    struct Case {
        const char* name;
        bool victimFirst;
        bool stopsTheFirst;
        std::vector<size_t> counts;  // after each pass
    };
    const Case cases[] = {
        {"before it", true, false, {3, 2, 2}},
        {"after it, moved up", false, true, {2, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoroutineCore scheduler;
        CoroutineCore::RoutinePtr victim, stopped;
        const auto forever = [](int* steps) -> Routine {
            for (;;) {
                ++*steps;
                co_yield nullptr;
            }
        };
        int steps = 0;
        const auto killer = [](CoroutineCore* on, CoroutineCore::RoutinePtr* destroyed,
                               CoroutineCore::RoutinePtr* stop) -> Routine {
            co_yield nullptr;
            (*destroyed)->Destroy();
            if (*stop) on->StopAll(*stop);
            for (;;) co_yield nullptr;
        };
        if (c.victimFirst) victim = scheduler.Run(forever(&steps));
        const auto first = scheduler.Run(forever(&steps));
        if (c.stopsTheFirst) stopped = first;
        scheduler.Run(killer(&scheduler, &victim, &stopped));
        if (!c.victimFirst) victim = scheduler.Run(forever(&steps));
        std::vector<size_t> counts;
        for (int pass = 0; pass < 3; ++pass) {
            scheduler.Update(Loop::Update);
            counts.push_back(scheduler.Count());
        }
        EXPECT_EQ(counts, c.counts);
        EXPECT_TRUE(victim->IsComplete());
    }
}

// A parent that waits on a routine's handle and runs before it in the pass wakes it and ends it
// there: the routine's own turn in that pass neither asks its test nor resumes it, yet takes it
// off in that pass, while the parent goes on in the same step and stays.
TEST_F(CoreFixture, RoutineEndedByAnEarlierParentInThePassIsTakenOffWithoutAnotherStep) {
    int asked = 0;
    Sleeper child{true, &asked};
    auto handle = core.Run(sleepOnce(&child, &log, "child ended"));
    core.Run(
        [](std::shared_ptr<platform::IEnumerator> waited, std::vector<std::string>* log) -> Routine {
            co_yield waited;
            log->push_back("parent went on");
            for (;;) co_yield nullptr;
        }(handle, &log),
        CoroutineOptions::Default, Loop::Update, -1);
    handle.reset();
    // The parent's first step asked once; each pass asks for the parent and for the child's turn.
    EXPECT_EQ(asked, 1);
    core.Update(Loop::Update);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(core.Count(), 2u);
    child.asleep = false;
    core.Update(Loop::Update);
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"child ended", "parent went on"}));
    EXPECT_EQ(core.Count(), 1u);
    core.Update(Loop::Update);
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(log, (std::vector<std::string>{"child ended", "parent went on"}));
    EXPECT_EQ(core.Count(), 1u);
}

TEST_F(CoreFixture, SkipFramesOfOneResumesInTheNextFrame) {
    core.Run([](std::vector<std::string>* log) -> Routine {
        log->push_back("before");
        co_yield std::make_shared<SkipFrames>(1);
        log->push_back("after");
    }(&log));
    core.Update(Loop::Update);
    EXPECT_EQ(log, (std::vector<std::string>{"before", "after"}));
}

TEST_F(CoreFixture, ParallelRunsSideBySideAndEndsOneStepAfterTheLast) {
    auto empty = core.RunParallel({});
    EXPECT_FALSE(empty->IsComplete());
    core.Update(Loop::Update);
    EXPECT_TRUE(empty->IsComplete());

    auto both = core.RunParallel({record(&log, "a", 1), record(&log, "b", 2)});
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0"}));
    core.Update(Loop::Update);  // a ends, b takes its second step
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "b0", "b1"}));
    core.Update(Loop::Update);  // b ends
    core.Update(Loop::Update);  // the ended members are dropped
    EXPECT_FALSE(both->IsComplete());
    core.Update(Loop::Update);
    EXPECT_TRUE(both->IsComplete());
}

TEST_F(CoreFixture, ConsistentlyRunsEachToItsEndBeforeTheNext) {
    bool called = false;
    auto handle = core.Run(CoroutineExtensions::ContinueWith(
        core.RunConsistently({record(&log, "a", 2), record(&log, "b", 1)}), [&] { called = true; }));
    for (int i = 0; i < 6 && !handle->IsComplete(); ++i) core.Update(Loop::Update);
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1", "b0"}));
    EXPECT_TRUE(called);
}

TEST_F(CoreFixture, CompleteRunsNestedRoutinesInTheFirstStep) {
    core.Run(
        [](std::vector<std::string>* log) -> Routine {
            co_yield record(log, "inner", 3);
            log->push_back("outer");
        }(&log),
        CoroutineOptions::Complete | CoroutineOptions::Immediate);
    EXPECT_EQ(log, (std::vector<std::string>{"inner0", "inner1", "inner2", "outer"}));
}

TEST_F(CoreFixture, PlainYieldedValuesWaitOneFrameAndCompleteConsumesThem) {
    core.Run([](std::vector<std::string>* log) -> Routine {
        log->push_back("a");
        co_yield 5;
        log->push_back("b");
        const std::string text = "text";
        co_yield text;
        log->push_back("c");
    }(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"a"}));
    core.Update(Loop::Update);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    core.Update(Loop::Update);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "c"}));

    log.clear();
    const auto handle = core.Run(
        [](std::vector<std::string>* log) -> Routine {
            co_yield 1;
            auto inner = record(log, "inner", 2);
            co_yield inner;
            co_yield 2;
            log->push_back("outer");
        }(&log),
        CoroutineOptions::Complete | CoroutineOptions::Immediate);
    EXPECT_TRUE(handle->IsComplete());
    EXPECT_EQ(log, (std::vector<std::string>{"inner0", "inner1", "outer"}));
}

TEST_F(CoreFixture, CompleteThatFailsIsLoggedOnceAndReleasesItsLocals) {
    platform::LogCapture capture;
    int held = 0;
    int completed = 0;
    const auto handle = core.Run(
        [](int* locks, int* steps) -> Routine {
            Lock lock(locks);
            auto inner = failInThirdStep(steps);
            co_yield inner;
        }(&held, &completed),
        CoroutineOptions::Complete | CoroutineOptions::Immediate);
    EXPECT_TRUE(handle->IsComplete());
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(held, 0);  // released although the handle still holds the routine
    core.Update(Loop::Update);
    EXPECT_EQ(core.Count(), 0u);
    EXPECT_EQ(capture.countAny("third step broke"), 1u);
}

TEST_F(CoreFixture, WaitsOnAnAsyncOperationUntilItIsDone) {
    struct Operation : platform::AsyncOperation {
        bool done = false;
        bool isDone() const override { return done; }
    };
    auto operation = std::make_shared<Operation>();
    bool resumed = false;
    core.Run([](std::shared_ptr<Operation> op, bool* flag) -> Routine {
        co_yield op;
        *flag = true;
    }(operation, &resumed));
    core.Update(Loop::Update);
    core.Update(Loop::Update);
    EXPECT_FALSE(resumed);
    operation->done = true;
    core.Update(Loop::Update);
    core.Update(Loop::Update);
    EXPECT_TRUE(resumed);
}

TEST(GlobalCoroutine, RunsInTheMainLoopPhases) {
    platform::FrameLoop loop;
    platform::ScopedMainLoop scope(loop);
    std::vector<std::string> log;
    GlobalCoroutine::Run(record(&log, "u", 2));
    GlobalCoroutine::Run(record(&log, "late", 2), CoroutineOptions::Run, Loop::LateUpdate);
    GlobalCoroutine::Run(record(&log, "fix", 2), CoroutineOptions::Run, Loop::FixedUpdate);
    EXPECT_TRUE(GlobalCoroutine::Instance().IsInitialized);
    loop.step(0.02f);
    EXPECT_EQ(log, (std::vector<std::string>{"u0", "fix0", "u1", "late0"}));
    GlobalCoroutine::GetCore().Clear();
}

TEST(RunInMainThread, CallFromAnotherThreadRunsOnTheMainThreadAtTheNextUpdate) {
    platform::FrameLoop loop;
    platform::ScopedMainLoop scope(loop);
    CoroutineCore core;
    auto step = loop.insertStep(platform::LoopPhase::Update, [&] { core.Update(Loop::Update); });
    std::thread::id ranOn;
    std::atomic<bool> returned = false;
    std::thread worker([&] {
        CoroutineExtensions::RunInMainThread([&] { ranOn = std::this_thread::get_id(); }, &core, true);
        returned = true;
    });
    EXPECT_TRUE(loop.runUntil([&] { return returned.load(); }, 1'000'000, 0.0f));
    worker.join();
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST(RunInMainThread, WaitingThreadIsReleasedWhenTheSchedulerIsGone) {
    platform::FrameLoop loop;
    platform::ScopedMainLoop scope(loop);
    auto core = std::make_unique<CoroutineCore>();
    bool ran = false;
    std::atomic<bool> returned = false;
    std::thread worker([&] {
        CoroutineExtensions::RunInMainThread(
            [&ran]() -> Routine {
                ran = true;
                co_return;
            }(),
            core.get());
        returned = true;
    });
    while (loop.queue().pending() == 0) std::this_thread::yield();
    core.reset();
    loop.step(0.0f);
    worker.join();
    EXPECT_TRUE(returned);
    EXPECT_FALSE(ran);
}

TEST(RunInMainThread, RoutineOnTheMainThreadIsReportedAndRunToItsEnd) {
    platform::LogCapture capture;
    CoroutineCore core;
    std::vector<std::string> log;
    auto handle = [&] {
        CoroutineExtensions::RunInMainThread(record(&log, "r", 3), &core);
        return core.Count();
    }();
    EXPECT_EQ(handle, 1u);
    core.Update(Loop::Update);
    EXPECT_EQ(log, (std::vector<std::string>{"r0", "r1", "r2"}));
    EXPECT_EQ(capture.count(platform::LogLevel::Error, "It is already the main thread"), 1u);
}

TEST(CoroutineThread, RunsQueuedRoutinesOneAfterAnother) {
    std::vector<std::string> log;
    CoroutineThread thread("worker");
    thread.AddInQueue(record(&log, "a", 2), CoroutineOptions::Run);
    thread.AddInQueue(record(&log, "b", 1), CoroutineOptions::Run);
    EXPECT_EQ(thread.Count(), 2u);
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(thread.MoveNext());
    EXPECT_EQ(log, (std::vector<std::string>{"a0", "a1", "b0"}));
}

}  // namespace velmora_test
