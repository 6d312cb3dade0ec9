#include "platform/routine/Routine.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/routine/Waits.h"

using platform::Routine;

namespace {

struct Lock {
    int* held;
    explicit Lock(int* h) : held(h) { ++*held; }
    ~Lock() { --*held; }
};

Routine counting(std::vector<int>* steps, int count) {
    for (int i = 0; i < count; ++i) {
        steps->push_back(i);
        co_yield nullptr;
    }
}

Routine locking(int* held) {
    Lock lock(held);
    for (;;) co_yield nullptr;
}

Routine failing(int* steps) {
    ++*steps;
    co_yield nullptr;
    throw std::runtime_error("third");
}

Routine nesting(std::vector<int>* steps) {
    co_yield counting(steps, 1);
    co_yield platform::waitUntil([] { return true; });
}

}  // namespace

TEST(Routine, BodyStartsAtFirstStepAndEndsAfterLastYield) {
    std::vector<int> steps;
    Routine r = counting(&steps, 2);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(r.MoveNext());
    EXPECT_TRUE(r.MoveNext());
    EXPECT_EQ(steps, (std::vector<int>{0, 1}));
    EXPECT_FALSE(r.MoveNext());
    EXPECT_TRUE(r.done());
    EXPECT_FALSE(r.MoveNext());
}

TEST(Routine, YieldedRoutinesAndWaitsBecomeTheCurrentInstruction) {
    std::vector<int> steps;
    Routine r = nesting(&steps);
    ASSERT_TRUE(r.MoveNext());
    auto nested = r.Current().routine;
    ASSERT_NE(nested, nullptr);
    EXPECT_TRUE(nested->MoveNext());
    EXPECT_EQ(steps, (std::vector<int>{0}));
    ASSERT_TRUE(r.MoveNext());
    ASSERT_NE(r.Current().routine, nullptr);
    EXPECT_FALSE(r.Current().routine->MoveNext());  // the condition already holds
    EXPECT_FALSE(r.MoveNext());
    EXPECT_TRUE(r.Current().empty());
}

TEST(Routine, FailureIsRaisedFromTheStepThatMetItAndEndsTheRoutine) {
    int steps = 0;
    Routine r = failing(&steps);
    EXPECT_TRUE(r.MoveNext());
    EXPECT_THROW(r.MoveNext(), std::runtime_error);
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(r.MoveNext());
}

TEST(Routine, DroppingAStoppedRoutineReleasesItsLocals) {
    int held = 0;
    {
        std::shared_ptr<platform::IEnumerator> shared = locking(&held);
        EXPECT_EQ(held, 0);
        shared->MoveNext();
        shared->MoveNext();
        EXPECT_EQ(held, 1);
    }
    EXPECT_EQ(held, 0);
}
