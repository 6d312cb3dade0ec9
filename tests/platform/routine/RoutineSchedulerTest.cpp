// Routines run the way the engine runs a behaviour's routines: the first step inside the start,
// each wait resumed in its place in the frame, nested routines in place, and routines whose
// owner is gone dropped.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/routine/YieldInstructions.h"

namespace velmora_test {

namespace {

using platform::FrameLoop;
using platform::LoopPhase;
using platform::Routine;
using platform::RoutineScheduler;

class RoutineSchedulerTest : public ::testing::Test {
protected:
    RoutineSchedulerTest() {
        steps += loop.insertStep(LoopPhase::Update, [this] { journal.push_back("update"); });
        steps += loop.insertStep(LoopPhase::LateUpdate, [this] { journal.push_back("late"); });
    }

    FrameLoop loop;
    RoutineScheduler scheduler{loop};
    std::vector<std::string> journal;
    platform::ConnectionList steps;
};

Routine note(std::vector<std::string>& journal, std::shared_ptr<platform::IEnumerator> wait, std::string name) {
    journal.push_back(name + " begins");
    co_yield wait;
    journal.push_back(name + " resumes");
}

// A routine still waiting when its scheduler goes is let go with it: an owner that keeps the
// routine's handle while the routine keeps the owner is freed, not kept alive by the pair.
TEST(RoutineSchedulerEnd, ARoutineStillWaitingIsLetGoWithItsScheduler) {
    struct Owner {
        std::shared_ptr<platform::Coroutine> running;
    };
    auto keepOwner = [](std::shared_ptr<Owner> owner) -> Routine {
        while (owner) co_yield nullptr;
    };
    FrameLoop loop;
    std::weak_ptr<Owner> watched;
    std::shared_ptr<platform::Coroutine> handle;
    {
        RoutineScheduler scheduler(loop);
        auto owner = std::make_shared<Owner>();
        watched = owner;
        owner->running = scheduler.Start(keepOwner(owner));
        handle = owner->running;
        owner.reset();
        loop.step(0.1f);
        EXPECT_FALSE(watched.expired()) << "the waiting routine keeps its owner";
    }
    EXPECT_TRUE(watched.expired()) << "the owner and the routine kept each other after the scheduler went";
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(handle->done());
}

TEST_F(RoutineSchedulerTest, FirstStepRunsInsideTheStartAndTheNextInTheNextFrame) {
    auto handle = scheduler.Start(note(journal, nullptr, "r"));
    EXPECT_EQ(journal, std::vector<std::string>{"r begins"});
    loop.step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r begins", "update", "r resumes", "late"}));
    EXPECT_TRUE(handle->done());
    EXPECT_EQ(scheduler.runningCount(), 0u);
}

TEST_F(RoutineSchedulerTest, NeverResumesInTheFrameItsWaitBegan) {
    int steps_ = 0;
    auto counting = [](int& steps) -> Routine {
        while (true) {
            ++steps;
            co_yield nullptr;
        }
    };
    platform::Connection starter = loop.insertStep(
        LoopPhase::Update,
        [&] {
            if (loop.time().frameCount() == 1) scheduler.Start(counting(steps_));
        },
        -1);
    loop.step(0.1f);
    EXPECT_EQ(steps_, 1);
    loop.step(0.1f);
    EXPECT_EQ(steps_, 2);
}

TEST_F(RoutineSchedulerTest, WaitForSecondsFollowsScaledTime) {
    auto wait = std::make_shared<platform::WaitForSeconds>(1.0f);
    scheduler.Start(note(journal, wait, "r"));
    loop.step(0.5f);
    loop.step(0.49f);
    EXPECT_EQ(journal.back(), "late");
    loop.time().setTimeScale(0.0f);
    loop.step(5.0f);
    EXPECT_EQ(journal.back(), "late");
    loop.time().setTimeScale(1.0f);
    loop.step(0.01f);
    EXPECT_EQ(journal[journal.size() - 2], "r resumes");
}

TEST_F(RoutineSchedulerTest, EndOfFrameResumesAfterTheLateSteps) {
    auto endOfFrame = std::make_shared<platform::WaitForEndOfFrame>();
    platform::Connection starter = loop.insertStep(
        LoopPhase::Update,
        [&] {
            if (loop.time().frameCount() == 1) scheduler.Start(note(journal, endOfFrame, "r"));
        },
        -1);
    loop.step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"r begins", "update", "late", "r resumes"}));
}

Routine inner(std::vector<std::string>& journal) {
    journal.push_back("inner 1");
    co_yield nullptr;
    journal.push_back("inner 2");
}

Routine outer(std::vector<std::string>& journal) {
    auto nested = inner(journal);
    co_yield nested;
    journal.push_back("outer after inner");
}

TEST_F(RoutineSchedulerTest, NestedRoutineRunsInPlaceThenItsParentGoesOn) {
    scheduler.Start(outer(journal));
    EXPECT_EQ(journal, std::vector<std::string>{"inner 1"});
    loop.step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"inner 1", "update", "inner 2", "outer after inner", "late"}));
}

TEST_F(RoutineSchedulerTest, WaitingOnAnotherRunningRoutine) {
    auto first = scheduler.Start(note(journal, std::make_shared<platform::WaitForSeconds>(0.25f), "first"));
    scheduler.Start(note(journal, first, "second"));
    loop.step(0.1f);
    loop.step(0.1f);
    EXPECT_EQ(journal.back(), "late");
    loop.step(0.1f);  // the first ends, and the second, tested after it, goes on in the same pass
    const std::vector<std::string> tail(journal.end() - 4, journal.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"update", "first resumes", "second resumes", "late"}));
}

// How a yielded enumerator is waited on follows from the class it was made as, though it is
// yielded as a plain enumerator: one of the game's own runs in place at once, a custom wait is
// first tested in the next update.
TEST_F(RoutineSchedulerTest, YieldedEnumeratorIsWaitedOnByTheKindItWasMadeAs) {
    // Both end at their second test.
    struct Steps final : platform::IEnumerator {
        int calls = 0;
        bool MoveNext() override { return ++calls < 2; }
    };
    struct Until final : platform::CustomYieldInstruction {
        int calls = 0;
        bool keepWaiting() override { return ++calls < 2; }
    };
    struct Case {
        const char* name;
        bool custom;
        int callsInStart;
        int resumesInFrame;
    };
    const Case cases[] = {{"in place", false, 1, 1}, {"custom wait", true, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FrameLoop frames;
        RoutineScheduler routines{frames};
        std::vector<std::string> notes;
        auto steps = std::make_shared<Steps>();
        auto until = std::make_shared<Until>();
        std::shared_ptr<platform::IEnumerator> yielded = steps;
        if (c.custom) yielded = until;
        const int* calls = c.custom ? &until->calls : &steps->calls;
        routines.Start(note(notes, yielded, "r"));
        EXPECT_EQ(*calls, c.callsInStart);
        int resumedIn = 0;
        for (int frame = 1; frame <= 3 && resumedIn == 0; ++frame) {
            frames.step(0.1f);
            if (notes.back() == "r resumes") resumedIn = frame;
        }
        EXPECT_EQ(resumedIn, c.resumesInFrame);
        EXPECT_EQ(yielded->kind(),
                  c.custom ? platform::IEnumerator::Kind::CustomWait : platform::IEnumerator::Kind::Routine);
    }
    EXPECT_EQ(std::make_shared<platform::WaitForEndOfFrame>()->kind(), platform::IEnumerator::Kind::BuiltInWait);
    EXPECT_EQ(scheduler.Start(note(journal, nullptr, "r"))->kind(), platform::IEnumerator::Kind::RunningRoutine);
}

TEST_F(RoutineSchedulerTest, OwnerGoneOrStoppedRoutinesAreDropped) {
    bool alive = true;
    int owned = 0, stopped = 0;
    auto counting = [](int& steps) -> Routine {
        while (true) {
            ++steps;
            co_yield nullptr;
        }
    };
    scheduler.Start(counting(owned), [&] { return alive; });
    auto handle = scheduler.Start(counting(stopped));
    loop.step(0.1f);
    alive = false;
    scheduler.Stop(handle);
    loop.step(0.1f);
    loop.step(0.1f);
    EXPECT_EQ(owned, 2);
    EXPECT_EQ(stopped, 2);
    EXPECT_EQ(scheduler.runningCount(), 0u);
}

TEST_F(RoutineSchedulerTest, FailureIsLoggedAndEndsTheRoutine) {
    platform::LogCapture log;
    auto failing = []() -> Routine {
        co_yield nullptr;
        throw std::runtime_error("step failed");
    };
    auto handle = scheduler.Start(failing());
    loop.step(0.1f);
    EXPECT_TRUE(handle->done());
    EXPECT_EQ(log.count(platform::LogLevel::Error, "step failed"), 1u);
}

TEST_F(RoutineSchedulerTest, StopAllOfAnOwner) {
    int a = 0, b = 0;
    auto counting = [](int& steps) -> Routine {
        while (true) {
            ++steps;
            co_yield nullptr;
        }
    };
    const int ownerA = 0, ownerB = 0;
    scheduler.Start(counting(a), {}, &ownerA);
    scheduler.Start(counting(b), {}, &ownerB);
    scheduler.StopAll(&ownerA);
    loop.step(0.1f);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
}

// A held routine is not visited (its owner test is not even asked) until its signal wakes it;
// then it goes on at that frame's end, after the late steps.
TEST_F(RoutineSchedulerTest, AHeldRoutineIsVisitedByNoFrameUntilWoken) {
    auto signal = std::make_shared<platform::WakeSignal>();
    int asked = 0;
    scheduler.Start(note(journal, signal, "r"), [&] { return ++asked > 0; });
    const int askedAtStart = asked;
    EXPECT_TRUE(signal->holdsAny());
    for (int frame = 0; frame < 3; ++frame) loop.step(0.1f);
    EXPECT_EQ(asked, askedAtStart);
    EXPECT_EQ(journal.back(), "late");
    journal.clear();
    platform::Connection waker = loop.insertStep(
        LoopPhase::Update, [&] { signal->wake(); }, -1);
    loop.step(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"update", "late", "r resumes"}));
    EXPECT_FALSE(signal->holdsAny());
    EXPECT_EQ(scheduler.runningCount(), 0u);
}

// Woken by another routine in the end-of-frame pass: in this frame's end when its place is still
// ahead, in the next frame's end when the pass has gone past it, as if it had waited for the
// end of every frame.
TEST_F(RoutineSchedulerTest, AWakeInTheEndOfFramePassKeepsTheRoutinesPlaces) {
    for (const bool wakerFirst : {true, false}) {
        SCOPED_TRACE(wakerFirst ? "the waker first" : "the held routine first");
        journal.clear();
        auto signal = std::make_shared<platform::WakeSignal>();
        auto endOfFrame = std::make_shared<platform::WaitForEndOfFrame>();
        auto waker = [](std::shared_ptr<platform::WakeSignal> wakes,
                        std::shared_ptr<platform::IEnumerator> wait) -> Routine {
            co_yield wait;
            wakes->wake();
        };
        if (wakerFirst) scheduler.Start(waker(signal, endOfFrame));
        scheduler.Start(note(journal, signal, "held"));
        if (!wakerFirst) scheduler.Start(waker(signal, endOfFrame));
        loop.step(0.1f);
        const std::vector<std::string> thisFrame = {"held begins", "update", "late", "held resumes"};
        const std::vector<std::string> nextFrame = {"held begins", "update", "late"};
        EXPECT_EQ(journal, wakerFirst ? thisFrame : nextFrame);
        loop.step(0.1f);
        EXPECT_EQ(std::count(journal.begin(), journal.end(), std::string("held resumes")), 1);
        EXPECT_EQ(scheduler.runningCount(), 0u);
    }
}

// A held routine that is stopped, or whose owner went, ends; the others still run beside it.
TEST_F(RoutineSchedulerTest, AHeldRoutineStopsAndIsDroppedWithItsOwner) {
    auto signal = std::make_shared<platform::WakeSignal>();
    bool alive = true;
    int counted = 0;
    auto counting = [](int& steps) -> Routine {
        while (true) {
            ++steps;
            co_yield nullptr;
        }
    };
    auto stopped = scheduler.Start(note(journal, signal, "stopped"));
    scheduler.Start(note(journal, signal, "owned"), [&] { return alive; });
    scheduler.Stop(stopped);
    EXPECT_TRUE(stopped->done());
    auto running = scheduler.Start(counting(counted));
    loop.step(0.1f);
    EXPECT_EQ(counted, 2);
    alive = false;
    loop.step(0.1f);  // the counting routine's pass walks the held one too, and drops it
    EXPECT_EQ(scheduler.runningCount(), 1u);
    signal->wake();
    scheduler.Stop(running);
    loop.step(0.1f);
    EXPECT_EQ(scheduler.runningCount(), 0u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), std::string("owned resumes")), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), std::string("stopped resumes")), 0);
}

}  // namespace

}  // namespace velmora_test
