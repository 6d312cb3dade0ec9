#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/routine/Routine.h"
#include "platform/routine/Waits.h"

namespace velmora_test {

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

struct Tile {
    int id = 0;
};

// Each kind of yield once; the non-trivial values are built before they are yielded.
Routine handingOut(platform::Enumerator nested, Routine* inner) {
    co_yield 7;
    const std::string name = "seven";
    co_yield name;
    co_yield Tile{3};
    const std::any held = 2.5;
    co_yield held;
    co_yield nullptr;
    co_yield nested;
    co_yield *inner;
    const auto tile = std::make_shared<Tile>(Tile{4});
    co_yield tile;
}

// Every kind of yield has exactly one overload (an ambiguous one is no overload at all), and
// a routine object that is not shared is refused rather than copied as a value.
template <class T>
constexpr bool yieldable = requires(Routine::promise_type& p, T&& v) {
    p.yield_value(std::forward<T>(v));
};
static_assert(yieldable<std::nullptr_t>);
static_assert(yieldable<Routine&> && yieldable<const Routine&> && yieldable<Routine>);
static_assert(yieldable<platform::Enumerator&> && yieldable<std::shared_ptr<platform::WaitUntil>>);
static_assert(yieldable<std::shared_ptr<platform::AsyncOperation>&>);
static_assert(yieldable<platform::Instruction&> && yieldable<int> && yieldable<const std::string&>);
static_assert(!yieldable<platform::WaitUntil&>);

}  // namespace

TEST(Routine, PlainValuesAreHandedOutWithoutBecomingWaits) {
    std::vector<int> steps;
    platform::Enumerator nested = platform::waitUntil([] { return true; });
    Routine inner = counting(&steps, 1);
    Routine r = handingOut(nested, &inner);
    const auto plainStep = [&r] {
        EXPECT_TRUE(r.MoveNext());
        EXPECT_TRUE(r.Current().empty());  // a plain value waits for nothing but the next frame
        return r.Current().value;
    };
    EXPECT_EQ(std::any_cast<int>(plainStep()), 7);
    EXPECT_EQ(std::any_cast<std::string>(plainStep()), "seven");
    EXPECT_EQ(std::any_cast<Tile>(plainStep()).id, 3);
    EXPECT_EQ(std::any_cast<double>(plainStep()), 2.5);  // a held any is the value, not wrapped
    EXPECT_FALSE(plainStep().has_value());               // each step starts from no value

    ASSERT_TRUE(r.MoveNext());
    EXPECT_EQ(r.Current().routine, nested);
    EXPECT_FALSE(r.Current().value.has_value());
    ASSERT_TRUE(r.MoveNext());
    EXPECT_EQ(r.Current().routine, inner.share());

    const auto pointer = plainStep();  // a pointer to anything but a routine or an operation
    ASSERT_NE(std::any_cast<std::shared_ptr<Tile>>(&pointer), nullptr);
    EXPECT_EQ(std::any_cast<std::shared_ptr<Tile>>(pointer)->id, 4);

    EXPECT_FALSE(r.MoveNext());
    EXPECT_FALSE(r.share()->Reset());  // a coroutine body cannot start over
}

// What a step left is let go of by the next step, whatever kind it was: the routine keeps no
// share of a wait, an operation or a value it is past.
TEST(Routine, NextStepLetsGoOfWhatTheLastStepLeft) {
    struct Operation final : platform::AsyncOperation {
        bool isDone() const override { return true; }
    };
    enum class Left { Wait, Operation, Value, Instruction };
    for (const Left left : {Left::Wait, Left::Operation, Left::Value, Left::Instruction}) {
        SCOPED_TRACE(static_cast<int>(left));
        std::weak_ptr<const void> watch;
        Routine r = [](std::weak_ptr<const void>* watched, Left kind) -> Routine {
            if (kind == Left::Wait) {
                auto wait = platform::waitUntil([] { return true; });
                *watched = wait;
                co_yield wait;
            } else if (kind == Left::Operation) {
                std::shared_ptr<platform::AsyncOperation> operation = std::make_shared<Operation>();
                *watched = operation;
                co_yield operation;
            } else if (kind == Left::Value) {
                auto tile = std::make_shared<Tile>(Tile{5});
                *watched = tile;
                co_yield tile;
            } else {
                platform::Instruction whole;
                auto wait = platform::waitUntil([] { return true; });
                *watched = wait;
                whole.routine = std::move(wait);
                whole.value = 7;
                co_yield whole;
            }
            co_yield nullptr;
        }(&watch, left);
        ASSERT_TRUE(r.MoveNext());
        EXPECT_FALSE(watch.expired());  // the step's instruction holds it
        ASSERT_TRUE(r.MoveNext());
        EXPECT_TRUE(watch.expired());
        EXPECT_TRUE(r.Current().empty());
        EXPECT_FALSE(r.Current().value.has_value());
    }
}

// A scheduler takes a step and what it left in one call: the answer is the instruction the
// step left, and null once the body has ended, for a coroutine body and for any other enumerator.
TEST(Routine, OneCallStepsAndTellsWhatTheStepLeft) {
    Routine r = []() -> Routine {
        co_yield nullptr;
        auto wait = platform::waitUntil([] { return true; });
        co_yield wait;
        const Routine nested = []() -> Routine { co_yield nullptr; }();
        co_yield nested;
        co_yield 5;
    }();
    const std::shared_ptr<platform::IEnumerator> body = r.share();
    std::vector<std::string> seen;
    for (int guard = 0; guard < 10; ++guard) {
        const platform::Instruction* left = body->Step();
        if (!left) break;
        EXPECT_EQ(left, &body->Current());
        if (left->routine)
            seen.push_back("wait");
        else if (left->value.has_value())
            seen.push_back("value");
        else
            seen.push_back("pause");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"pause", "wait", "wait", "value"}));
    EXPECT_EQ(body->Step(), nullptr);  // an ended body stays ended

    int polls = 0;
    const auto wait = platform::waitUntil([&polls] { return ++polls == 3; });
    EXPECT_NE(wait->Step(), nullptr);
    EXPECT_NE(wait->Step(), nullptr);
    EXPECT_EQ(wait->Step(), nullptr);
}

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

// A routine kept in a variable lends its body to every enumerator made of it and still steps
// itself; one handed over as it is made, or given up, passes its body on whole, and the body's
// locals live as long as the enumerator that took it.
TEST(Routine, AKeptRoutineSharesItsBodyAndAGivenUpOnePassesItOn) {
    std::vector<int> steps;
    Routine kept = counting(&steps, 3);
    const platform::Enumerator first = kept;
    const platform::Enumerator second = kept.share();
    ASSERT_TRUE(kept);
    EXPECT_EQ(first.get(), second.get());
    EXPECT_TRUE(kept.MoveNext());
    EXPECT_TRUE(first->MoveNext());
    EXPECT_EQ(steps, (std::vector<int>{0, 1}));

    const platform::Enumerator taken = std::move(kept);
    EXPECT_FALSE(kept);  // NOLINT: the moved-from routine is empty, as its share went
    EXPECT_EQ(taken.get(), first.get());
    EXPECT_TRUE(taken->MoveNext());
    EXPECT_EQ(steps, (std::vector<int>{0, 1, 2}));

    int held = 0;
    platform::Enumerator made = locking(&held);
    const platform::Enumerator shared = locking(&held).share();
    made->MoveNext();
    shared->MoveNext();
    EXPECT_EQ(held, 2);
    made.reset();
    EXPECT_EQ(held, 1);
}

}  // namespace velmora_test
