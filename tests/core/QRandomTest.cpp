/*
 * Checks a reproducible generator that multiplies by 16807 and takes the remainder by 2147483647,
 * together with the helpers built on it. Unkeyed draws advance a running state; keyed draws are
 * computed from the fixed seed and leave that state alone, so they can be repeated at any time.
 * Most tests compare exact values or two generators with equal seeds, and some start from a chosen
 * state to hit the largest draw. The tests of the main generator replace the ambient clock and
 * reset the shared instance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/random/QRandom.h"
#include "core/random/QRandomExtensions.h"
#include "platform/base/Clock.h"

namespace velmora_test {

using brintel::utilities::CharSet;
using brintel::utilities::QRandom;
using brintel::utilities::QRandomExtensions;

namespace {
// A state whose next unkeyed draw is 2147483646: its fraction rounds to exactly 1.
constexpr int64_t stateBeforeTopDraw = 739806647;
}  // namespace

TEST(QRandom, WorkedSequenceFromSeedTwelve) {
    QRandom r(12);
    EXPECT_EQ(r.Seed(), 201684);
    // The second draw starts from the first result, 12 * 16807 = 201684, not from the seed again.
    EXPECT_EQ(r.Seed(), int64_t{201684} * 16807 % 2147483647);
    auto& shared = QRandom::staticMain();
    QRandom same(12);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(shared.Seed(), same.Seed());
}

TEST(QRandom, KeyedDrawsLeaveTheStateAlone) {
    QRandom r(12);
    // The text becomes a number, 32569 for "abc", which is multiplied by seed and multiplier:
    // 32569 * 12 * 16807 leaves the remainder 126195255.
    EXPECT_EQ(r.Seed("abc"), 126195255);
    EXPECT_EQ(r.last(), 12);
    r.Seed();
    r.Seed();
    // Two unkeyed draws have moved the state, yet the key gives the same value because only the
    // seed enters the product.
    EXPECT_EQ(r.Seed("abc"), 126195255);
    EXPECT_EQ(r.Seed(int64_t{5}), 5 * 12 * 16807);
    const int64_t before = r.last();
    r.Seed("");  // the empty text is a key: checksum 12345
    EXPECT_EQ(r.last(), before);
    EXPECT_EQ(r.Seed(""), int64_t{12} * 12345 * 16807 % 2147483647);
    r.Seed(std::nullopt);  // no key draws from the sequence
    EXPECT_NE(r.last(), before);
}

TEST(QRandom, SeedZeroBecomesOne) {
    QRandom zero(0);
    // Only the stored seed is raised to 1; the state stays 0. Unkeyed draws therefore stay at 0,
    // while keyed draws, which multiply the seed, still vary with the key.
    EXPECT_EQ(zero.seed(), 1);
    EXPECT_EQ(zero.last(), 0);
    EXPECT_EQ(zero.Seed(), 0);  // a zero state stays at zero
    EXPECT_EQ(zero.Seed("abc"), int64_t{32569} * 16807 % 2147483647);
    EXPECT_EQ(QRandom(0, 9).seed(), 1);
    // A child drawn as 0 gets seed 1 and state 0.
    auto child = zero.NewRandom();
    EXPECT_EQ(child.seed(), 1);
    EXPECT_EQ(child.last(), 0);
}

// Seeds whose generator would stand still at 0 are moved onto a running one; every other seed
// is kept, so its sequence stays as it was.
TEST(QRandom, MovingSeedMovesOnlyTheSeedsThatStandStill) {
    constexpr int64_t m = QRandom::m;
    // The product of this seed and the multiplier wraps onto m itself.
    constexpr int64_t wrapsOntoM = -1663905754491672087;
    for (const int64_t still : {int64_t{0}, m, -m, 2 * m, -7 * m, wrapsOntoM}) {
        SCOPED_TRACE(still);
        // A multiple of m times 16807 is again a multiple of m, so the remainder is 0 and stays 0
        // on later draws.
        ASSERT_EQ(QRandom(still).Seed(), 0) << "the case must stand still as it is";
        const int64_t moved = QRandom::MovingSeed(still);
        EXPECT_GE(moved, 1);
        EXPECT_LT(moved, m);
        QRandom r(moved);
        std::set<int32_t> cells;
        for (int draw = 0; draw < 200; ++draw) {
            ASSERT_NE(r.Seed(), 0) << "draw " << draw;
            cells.insert(r.Range(0, 80));
        }
        // Range(0, 80) has 81 possible values, and 200 draws must reach more than half of them.
        EXPECT_GT(cells.size(), 40u) << "the draws spread over the range";
    }
    for (const int64_t moving :
         {int64_t{1}, int64_t{12}, int64_t{-42}, m - 1, m + 1, std::numeric_limits<int64_t>::max(),
          std::numeric_limits<int64_t>::min(), int64_t{639'000'000'000'000'000}}) {
        SCOPED_TRACE(moving);
        EXPECT_EQ(QRandom::MovingSeed(moving), moving);
    }
}

TEST(QRandom, FractionReachesOneAndIntegerRangesStayInside) {
    // 2147483646 / 2147483647 is closer to 1 than to the next lower float, so the fraction can be
    // exactly 1 and code using it must not assume it stays below.
    EXPECT_EQ(QRandom::Fraction(2147483646), 1.0f);
    EXPECT_EQ(QRandom::Fraction(-2147483646), 1.0f);
    EXPECT_LT(QRandom::Fraction(2147483583 - 100), 1.0f);
    struct Case {
        int32_t min, max;
    };
    for (const Case c : {Case{0, 4}, Case{5, 1}, Case{-3, -3}, Case{0, 0}, Case{-10, 10}}) {
        // The second argument sets the state directly, so the next draw is the largest one.
        // Without a cap, a fraction of 1 would land one past the upper bound; for 0 to 4 the
        // answer must be 4, not 5.
        QRandom r(1, stateBeforeTopDraw);
        const int32_t v = r.Range(c.min, c.max);
        EXPECT_EQ(v, std::max(c.min, c.max)) << c.min << ".." << c.max;
    }
    // The keyed form too: key code k on seed 1 draws k * 16807.
    QRandom keyed(1);
    EXPECT_EQ(keyed.Range(0, 9, stateBeforeTopDraw), 9);
    QRandom big(1, stateBeforeTopDraw);
    // This range has 2^31 values, a count that does not fit in int32_t.
    EXPECT_EQ(big.Range(0, 2147483647), 2147483647);
}

TEST(QRandom, IntegerRangeCoversBothEndsAndSwapsBounds) {
    QRandom r(99);
    std::map<int32_t, int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int32_t v = r.Range(5, 1);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 5);
        ++seen[v];
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(r.Range(3, 3), 3);
    for (int i = 0; i < 200; ++i) {
        const float f = r.Range(2.0f, 1.0f);
        ASSERT_GE(f, 1.0f);
        ASSERT_LE(f, 2.0f);
    }
}

TEST(QRandom, SignAndChanceReadTheFraction) {
    // Key code 703838500 on seed 1 draws 2^30, whose fraction is exactly 0.5.
    QRandom half(1);
    // A fraction of exactly 0.5 counts as negative; only larger ones give +1.
    EXPECT_EQ(half.Sign(int64_t{703838500}), -1);
    QRandom top(1, stateBeforeTopDraw);
    EXPECT_EQ(top.Sign(), 1);
    QRandom top2(1, stateBeforeTopDraw);
    // The largest draw has the fraction 1, which is not below 1.0, so even a chance of 1 can fail.
    EXPECT_FALSE(top2.Chance(1.0f));
}

TEST(QRandom, WrapsOnALargeClockSeed) {
    const int64_t seed = 639'000'000'000'000'000;  // a tick count beyond 2^63 / 16807
    QRandom r(seed);
    // The product exceeds 64 bits, so it is formed unsigned, where wrapping is defined, and made
    // signed again before the remainder.
    const auto wrapped = static_cast<int64_t>(static_cast<uint64_t>(seed) * 16807u) % 2147483647;
    EXPECT_EQ(r.Seed(), wrapped);
}

TEST(QRandom, ChildGeneratorsReproduce) {
    QRandom a(42), b(42);
    auto ca = a.NewRandom("board");
    auto cb = b.NewRandom("board");
    EXPECT_EQ(a.last(), 42);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(ca.Seed(), cb.Seed());
    auto ua = a.NewRandom();
    auto ub = b.NewRandom();
    EXPECT_EQ(ua.seed(), ub.seed());
    // An unkeyed child takes the parent's next draw as its seed, so creating one advances the
    // parent; the keyed children above left it at 42.
    EXPECT_EQ(ua.seed(), a.last());
    EXPECT_EQ(ua.Range(0, 1000), ub.Range(0, 1000));
    EXPECT_NE(a.NewRandom().seed(), ua.seed());
}

TEST(QRandom, WeightedChoicesReproduceAndSkipZeroWeights) {
    const std::vector<std::string> items{"never", "rare", "often", "negative"};
    auto weight = [](const std::string& s) {
        if (s == "never") return 0.0f;
        if (s == "rare") return 1.0f;
        if (s == "often") return 9.0f;
        return -5.0f;
    };
    QRandom a(7), b(7);
    std::map<std::string, int> counts;
    for (int i = 0; i < 500; ++i) {
        const auto x = QRandomExtensions::GetRandomWithWeight(items, weight, &a);
        // Both generators have to make the same number of draws per choice, or they would drift
        // apart within these 500 rounds.
        EXPECT_EQ(x, QRandomExtensions::GetRandomWithWeight(items, weight, &b));
        ++counts[x];
    }
    EXPECT_EQ(counts.count("never"), 0u);
    EXPECT_EQ(counts.count("negative"), 0u);
    EXPECT_GT(counts["often"], counts["rare"]);

    const std::vector<std::string> positive{"x", "y", "z"};
    auto unit = [](const std::string&) { return 1.0f; };
    QRandom c(7);
    const auto keyed = c.ValueByWeight(positive, unit, "drop");
    EXPECT_EQ(c.last(), 7);
    EXPECT_EQ(QRandom(7).ValueByWeight(positive, unit, "drop"), keyed);
    std::function<float(const std::string&)> none;
    EXPECT_THROW(c.ValueByWeight(positive, none), std::invalid_argument);
    // With no items the default value is returned before the empty weight function matters; with
    // items it throws, as above.
    EXPECT_EQ(c.ValueByWeight(std::vector<std::string>{}, none), "");
}

TEST(QRandom, ValueByProbability) {
    QRandom r(3);
    using E = QRandom::Event<int>;
    // A lone event is returned whatever its probability, here 0.1.
    EXPECT_EQ(r.ValueByProbability(std::vector<E>{E(5, 0.1f)}), 5);
    EXPECT_EQ(r.last(), 3);  // one event: no draw
    std::vector<E> events{E(1, 0.0f), E(2, 1.0f), E(3, 0.0f)};
    for (int i = 0; i < 50; ++i) EXPECT_EQ(r.ValueByProbability(events), 2);
    int ran = 0;
    QRandom::Case c({QRandom::Event<std::function<void()>>([&] { ran = 1; }, 0.0f),
                     QRandom::Event<std::function<void()>>([&] { ran = 2; }, 1.0f)});
    // Runs only the action of the chosen event; the first has probability 0, so ran ends as 2.
    r.InvokeCase(c);
    EXPECT_EQ(ran, 2);
}

TEST(QRandom, MainIsSeededFromTheAmbientClock) {
    setenv("TZ", "UTC", 1);
    tzset();
    platform::FakeClock clock(1'000'000);
    platform::ScopedClock scoped(clock);
    // Called after the fake clock is in place, so that the main generator takes its new seed from
    // that clock.
    QRandom::ResetMain();
    // One microsecond is 10 ticks, and the constant is the number of ticks from year 1 to 1970.
    const int64_t ticks = 1'000'000 * 10 + 621'355'968'000'000'000;
    EXPECT_EQ(QRandom::main().seed(), ticks);
    EXPECT_EQ(QRandom().seed(), ticks);
    QRandom::SeedMain(5);
    EXPECT_EQ(QRandom::main().seed(), 5);
    // The main generator is shared by the process, so the fixed seed 5 is dropped at the end.
    QRandom::ResetMain();
}

TEST(QRandomExtensions, PicksAndKeys) {
    QRandom r(11);
    const std::vector<int> items{10, 20, 30, 40};
    // Asking for as many items as there are returns them all in their original order.
    EXPECT_EQ(QRandomExtensions::GetRandom(items, 4, &r), items);
    EXPECT_EQ(QRandomExtensions::GetRandom(std::vector<int>{}, &r), 0);
    auto two = QRandomExtensions::GetRandom(items, 2, &r);
    ASSERT_EQ(two.size(), 2u);
    // Picks are made without repetition, and the items differ from one another, so the two values
    // must differ.
    EXPECT_NE(two[0], two[1]);

    std::vector<int> pool{1, 2, 3};
    const int grabbed = QRandomExtensions::GrabRandom(pool, &r);
    EXPECT_EQ(pool.size(), 2u);
    // The grabbed value is removed from the caller's vector, not just copied out of it.
    EXPECT_EQ(std::count(pool.begin(), pool.end(), grabbed), 0);

    QRandom k1(5), k2(5);
    const auto key = QRandomExtensions::GenerateKey(k1, 12, CharSet::Digits);
    EXPECT_EQ(key, QRandomExtensions::GenerateKey(k2, 12, CharSet::Digits));
    EXPECT_EQ(key.size(), 12u);
    EXPECT_EQ(key.find_first_not_of("0123456789"), std::string::npos);
    EXPECT_EQ(QRandomExtensions::GenerateKey(k1, 0, CharSet::All), "");
    // A set value that selects no characters gives an empty key even though four characters were
    // requested.
    EXPECT_EQ(QRandomExtensions::GenerateKey(k1, 4, static_cast<CharSet>(8)), "");
}

}  // namespace velmora_test
