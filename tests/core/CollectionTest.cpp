/*
 * Pins the results of the shuffle, search, fold, list, map, range and coroutine helpers as exact
 * values. Shuffles are lazy, so the tests compare the generator's last() before and after a walk
 * to see when numbers are drawn and how many. Ties, missing matches and bad indexes each get a
 * case, because callers see them only as a particular element, a default value or an exception.
 * The coroutine tests share one counter between outer and nested routines, so its total shows how
 * much work a single step performed.
 */
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "core/collections/ExtensionsIEnumerator.h"
#include "core/random/QRandom.h"
#include "core/utilities/DelayedAccess.h"
#include "platform/base/Clock.h"

namespace velmora_test {

using namespace brintel::extensions;
using brintel::utilities::QRandom;
using platform::IEnumerator;
using X = ExtensionsIEnumerator;

// Each item equals its own index, so shuffled[i] == i would mean an element stayed put. Sizes
// start at 2 because a lone element has nowhere to go.
TEST(Shuffle, SattoloLeavesNoElementInPlace) {
    for (size_t n = 2; n <= 50; ++n) {
        std::vector<int> items(n);
        std::iota(items.begin(), items.end(), 0);
        for (int64_t seed = 1; seed <= 60; ++seed) {
            QRandom r(seed * 7919);
            const auto shuffled = X::Shuffle(items, &r).ToVector();
            ASSERT_EQ(shuffled.size(), n);
            for (size_t i = 0; i < n; ++i) ASSERT_NE(shuffled[i], static_cast<int>(i)) << n << " " << seed;
            // One single cycle: following positions from 0 visits every element.
            size_t at = 0, steps = 0;
            // With {2, 0, 1} the walk goes 0, 2, 1, 0 and takes three steps. {1, 0, 3, 2} also
            // moves every element, but closes after two of four, which the step count catches. The
            // bound on steps ends the loop if a faulty result never leads back to 0.
            do {
                at = static_cast<size_t>(shuffled[at]);
                ++steps;
            } while (at != 0 && steps <= n);
            ASSERT_EQ(steps, n);
        }
    }
}

TEST(Shuffle, SmallCasesAndDrawCount) {
    QRandom r(3);
    // Two elements have only one order in which neither stays in place, so the result doesn't
    // depend on the seed.
    EXPECT_EQ(X::Shuffle(std::vector<char>{'a', 'b'}, &r).ToVector(), (std::vector<char>{'b', 'a'}));
    EXPECT_EQ(X::Shuffle(std::vector<char>{'a'}, &r).ToVector(), (std::vector<char>{'a'}));
    EXPECT_TRUE(X::Shuffle(std::vector<char>{}, &r).ToVector().empty());
    const std::vector<char>* missing = nullptr;
    EXPECT_TRUE(X::Shuffle(missing, &r).ToVector().empty());
    QRandom a(9), b(9);
    const auto five = X::Shuffle(std::vector<int>{1, 2, 3, 4, 5}, &a);
    EXPECT_EQ(a.last(), 9);  // nothing is drawn before the first step
    // Asking for the first element already performs all the draws. The source vector was a
    // temporary and is gone by now, so the sequence can't depend on a reference to it.
    five.begin();
    for (int i = 0; i < 4; ++i) b.Seed();
    EXPECT_EQ(a.last(), b.last());  // exactly n - 1 draws
}

TEST(Shuffle, KeyedShuffleRepeatsAndKeepsTheState) {
    // Twelve items have 11! single-cycle orders, which makes a chance match in the inequality
    // checks below very unlikely. With two items there is just one such order and those checks
    // could not hold.
    std::vector<int> items(12);
    std::iota(items.begin(), items.end(), 0);
    QRandom r(77);
    const auto keyed = X::Shuffle(items, &r, "board");
    const auto first = keyed.ToVector();
    EXPECT_EQ(r.last(), 77);
    EXPECT_EQ(keyed.ToVector(), first);  // a second walk repeats the order
    QRandom other(77);
    other.Seed();
    EXPECT_EQ(X::Shuffle(items, &other, "board").ToVector(), first);  // the key, not the state, decides
    EXPECT_NE(X::Shuffle(items, &r, "other").ToVector(), first);
    const auto unkeyed = X::Shuffle(items, &r);
    const auto once = unkeyed.ToVector();
    EXPECT_NE(r.last(), 77);
    EXPECT_NE(unkeyed.ToVector(), once);  // without a key a second walk draws anew
    // The copy is taken before either shuffle draws, so both sides start from the same state. Each
    // side then advances its own generator, and the order in which the two arguments are evaluated
    // doesn't matter.
    QRandom copy = r;
    EXPECT_EQ(X::Shuffle(items, &r, "").ToVector(), X::Shuffle(items, &copy).ToVector());  // an empty key is no key
}

TEST(Extremes, EarliestWinsOnTies) {
    struct Item {
        int value;
        int id;
    };
    // Values 5 and 1 both occur twice, and the id tells which of the equal items was returned.
    const std::vector<Item> items{{3, 0}, {5, 1}, {5, 2}, {1, 3}, {1, 4}};
    auto value = [](const Item& i) { return i.value; };
    EXPECT_EQ(X::GetMax(items, value).id, 1);
    EXPECT_EQ(X::GetMin(items, value).id, 3);
    EXPECT_EQ(X::GetMin(std::vector<int>{}, [](int v) { return v; }), 0);
    // The selector runs once per element, so one that is costly or has side effects isn't repeated
    // for the current best.
    int calls = 0;
    X::GetMax(items, [&](const Item& i) {
        ++calls;
        return i.value;
    });
    EXPECT_EQ(calls, 5);
    const auto all = X::GetAllMax(std::vector<int>{1, 3, 2, 3});
    EXPECT_EQ(all, (std::vector<int>{3, 3}));
    const auto allMin = X::GetAllMin(items, value);
    ASSERT_EQ(allMin.size(), 2u);
    EXPECT_EQ(allMin[0].id, 3);
    EXPECT_EQ(allMin[1].id, 4);
}

TEST(Collections, GrabAndGrabLast) {
    std::vector<int> v{1, 2, 3, 4};
    auto even = [](int x) { return x % 2 == 0; };
    auto odd = [](int x) { return x % 2 == 1; };
    // The last even number, 4, is removed first, which leaves {1, 2, 3} for the second call to
    // take 3 from.
    EXPECT_EQ(X::GrabLast(v, even), 4);
    EXPECT_EQ(X::GrabLast(v, odd), 3);
    EXPECT_EQ(v, (std::vector<int>{1, 2}));
    // Without a match the list stays as it was and the default value comes back, so a returned 0
    // alone doesn't prove that a 0 was removed.
    EXPECT_EQ(X::Grab(v, [](int x) { return x > 10; }), 0);
    EXPECT_EQ(v, (std::vector<int>{1, 2}));
    EXPECT_EQ(X::Grab(v), 1);
    std::list<std::string> queue{"a", "b"};
    EXPECT_EQ(X::Grab(queue), "a");
    EXPECT_EQ(queue.size(), 1u);
}

TEST(Collections, SwapFailuresInOrder) {
    std::vector<int> v{1, 2, 3};
    // Both indexes are invalid here, and the error names index1, so the first argument is checked
    // first. FAIL() is reached only if nothing was thrown.
    try {
        X::Swap(v, 3, -1);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "index1");
    }
    try {
        X::Swap(v, 1, -1);
        FAIL();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "index2");
    }
    X::Swap(v, 1, 1);
    X::Swap(v, 0, 2);
    EXPECT_EQ(v, (std::vector<int>{3, 2, 1}));
}

TEST(Collections, PairsFoldsAndFilters) {
    std::vector<std::pair<int, int>> pairs;
    X::ForEachPair(std::vector<int>{0, 1, 2}, [&](int a, int b) { pairs.emplace_back(a, b); });
    EXPECT_EQ(pairs, (std::vector<std::pair<int, int>>{{0, 1}, {0, 2}, {1, 2}}));
    std::vector<std::string> log;
    X::ForEachConsistently(
        std::vector<int>{1, 2}, [&](int x) { log.push_back("a" + std::to_string(x)); },
        [&](int x) { log.push_back("b" + std::to_string(x)); });
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "a2", "b1", "b2"}));
    // The fold runs left to right: 4 * 10 + 5 = 45, then 45 * 10 + 6 = 456. Going backwards would
    // give 654.
    EXPECT_EQ(X::Sum(std::vector<int>{4, 5, 6}, [](int a, int b) { return a * 10 + b; }), 456);
    EXPECT_EQ(X::Sum(std::vector<int>{}, [](int a, int b) { return a + b; }), 0);

    auto zero = [](int x) { return x == 0; };
    auto even = [](int x) { return x % 2 == 0; };
    // A match equal to the default value doesn't end the search: 0 satisfies both filters, yet 4
    // is returned.
    EXPECT_EQ(X::FirstOrDefaultFiltered(std::vector<int>{0, 4}, zero, even), 4);
    // Filters rank above position. The first one is tried on the whole list and finds 6, although
    // the second would accept 3 at once.
    EXPECT_EQ(X::FirstOrDefaultFiltered(std::vector<int>{3, 5, 6}, even, [](int) { return true; }), 6);
    EXPECT_EQ(X::FirstOrDefaultFiltered(std::vector<int>{7, 8}), 7);
    EXPECT_EQ(X::DistinctBy(std::vector<int>{1, 11, 2, 21, 3}, [](int x) { return x % 10; }).ToVector(),
              (std::vector<int>{1, 2, 3}));
    std::vector<int> list{1, 2, 1, 3};
    // One occurrence goes for each listed value, so the second 1 survives, and the absent 9 is
    // ignored.
    X::RemoveRange(list, std::vector<int>{1, 9});
    EXPECT_EQ(list, (std::vector<int>{2, 1, 3}));
    X::Replace(list, 1, 7);
    EXPECT_EQ(list, (std::vector<int>{2, 7, 3}));
    X::SortDescending(list, [](int x) { return x; });
    EXPECT_EQ(list, (std::vector<int>{7, 3, 2}));
    EXPECT_EQ(X::Get(list, 3), 0);
    EXPECT_EQ(X::IndexOf(list, 3), 1);
}

namespace {
struct Option : IDefault {
    explicit Option(int i, bool d = false) : id(i), marked(d) {}
    bool isDefault() const override { return marked; }
    int id;
    bool marked;
};
}  // namespace

TEST(Collections, IDefaultOrFirst) {
    auto a = std::make_shared<Option>(1), b = std::make_shared<Option>(2), c = std::make_shared<Option>(3, true);
    const std::vector<std::shared_ptr<Option>> options{a, b, c};
    EXPECT_EQ(X::IDefaultOrFirst(options)->id, 3);
    // A predicate match beats the marked option. If nothing matches, the marked one is used, and
    // without a mark the first.
    EXPECT_EQ(X::IDefaultOrFirst(options, [](const auto& o) { return o->id == 2; })->id, 2);
    EXPECT_EQ(X::IDefaultOrFirst(options, [](const auto& o) { return o->id == 9; })->id, 3);
    EXPECT_EQ(X::IDefaultOrFirst(std::vector<std::shared_ptr<Option>>{a, b})->id, 1);
}

TEST(Collections, DictionaryHelpers) {
    std::map<std::string, int> d;
    X::Set(d, "a", 1);
    X::Set(d, "a", 3);
    EXPECT_EQ(X::Get(d, "a"), 3);
    EXPECT_EQ(X::Get(d, "zz"), 0);
    // The call returns a reference to the stored value, so the assignment writes into the map.
    X::GetAndAdd(d, "b") = 2;
    EXPECT_EQ(X::GetKey(d, 2), "b");
    X::AddPairs(d, std::vector<std::pair<std::string, int>>{{"c", 1}, {"c", 5}});
    EXPECT_EQ(d["c"], 5);
}

TEST(Enumerator, For) {
    EXPECT_EQ(Enumerator::For(0.0f, 1.0f, 0.5f).ToVector(), (std::vector<float>{0, 0.5f, 1}));
    EXPECT_TRUE(Enumerator::For(3, 1, 1).ToVector().empty());
    const auto range = Enumerator::For(1, 7, 3);
    EXPECT_EQ(range.ToVector(), (std::vector<int>{1, 4, 7}));
    EXPECT_EQ(range.ToVector(), (std::vector<int>{1, 4, 7}));  // every walk starts over
    EXPECT_TRUE(Enumerator::For(1, 7, 0).ToVector().empty());
}

namespace {
// Counts its steps; every second step exposes a nested routine.
class Counter final : public IEnumerator {
public:
    Counter(int steps, int* total, int nestedSteps = 0) : left_(steps), total_(total), nested_(nestedSteps) {}
    bool MoveNext() override {
        // The decrement happens before the parity test below. Four steps leave 3, 2, 1, 0, so
        // nested routines appear on the second and fourth; with three steps they would appear on
        // the first and third.
        if (left_-- <= 0) return false;
        ++*total_;
        // Clearing the instruction keeps a nested routine from being exposed again on the next
        // step.
        current_ = {};
        if (nested_ > 0 && left_ % 2 == 0) current_.routine = std::make_shared<Counter>(nested_, total_);
        return true;
    }
    const platform::Instruction& Current() const override { return current_; }

private:
    int left_;
    // Not owned, and shared with the nested counters, so the target must outlive them all.
    int* total_;
    int nested_;
    platform::Instruction current_;
};
}  // namespace

TEST(Complete, WithoutGateRunsEverythingInTheFirstStep) {
    int total = 0;
    auto done = X::Complete(std::make_shared<Counter>(4, &total, 3));
    EXPECT_FALSE(done->MoveNext());
    EXPECT_EQ(total, 4 + 2 * 3);
}

TEST(Complete, GatePausesTheWork) {
    platform::FakeClock clock;
    brintel::utilities::DelayedAccess gate(1.0, brintel::utilities::DelayedAccess::AccessMoment::ThisMoment, clock);
    int total = 0;
    auto done = X::Complete(std::make_shared<Counter>(4, &total, 3), &gate);
    EXPECT_FALSE(done->MoveNext());  // the gate never opens: one step does all
    EXPECT_EQ(total, 10);

    total = 0;
    brintel::utilities::DelayedAccess open(0.0, brintel::utilities::DelayedAccess::AccessMoment::Delayed, clock);
    auto sliced = X::Complete(std::make_shared<Counter>(4, &total, 3), &open);
    // Every step of outer and nested routines passes the gate, so 4 + 2 * 3 steps give ten pauses
    // before MoveNext returns false.
    int pauses = 0;
    while (sliced->MoveNext()) ++pauses;
    EXPECT_EQ(total, 10);
    EXPECT_EQ(pauses, 10);
}

}  // namespace velmora_test
