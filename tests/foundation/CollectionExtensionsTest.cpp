// The list, sequence, string, number, colour and time-span helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "foundation/extensions/ColorExtensions.h"
#include "foundation/extensions/EnumerableExtensions.h"
#include "foundation/extensions/IntExtensions.h"
#include "foundation/extensions/ListExtensions.h"
#include "foundation/extensions/RocketSizeData.h"
#include "foundation/extensions/StringExtensions.h"
#include "foundation/extensions/TimeSpanExtensions.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Random.h"

namespace {

using namespace ombrix::utilities::common::extensions;
using platform::TimeSpan;

// Exercises stateless helper functions, mostly by comparing results with literal values, and pins
// their edge cases: empty and null input, wrapped sums, reversed bounds and malformed formats.
// Where a helper draws random numbers, the test passes in a recording callable or fixes the seed,
// so the outcome can be repeated. Many helpers come in several overloads, which is why null
// arguments are cast to pick one. Some list tests change one list step by step, so their later
// expectations depend on the earlier calls.
TEST(ListExtensionsTest, ShuffleWalksDownwardsAndDrawsBelowTheCount) {
    std::vector<std::pair<int, int>> draws;
    std::vector<std::string> two = {"a", "b"};
    ListExtensions::Shuffle(two, std::function<int(int, int)>([&](int low, int high) {
                                draws.emplace_back(low, high);
                                // With two elements there is a single draw from [0, 2). Answering
                                // 0 swaps the last element with the first and gives {"b", "a"};
                                // answering 1 would leave the list as it was.
                                return 0;
                            }));
    EXPECT_EQ(draws, (std::vector<std::pair<int, int>>{{0, 2}}));
    EXPECT_EQ(two, (std::vector<std::string>{"b", "a"}));
    std::vector<int> one = {1};
    // A list of one needs no draw, so a callable that throws when called proves it is left alone.
    ListExtensions::Shuffle(one,
                            std::function<int(int, int)>([&](int, int) -> int { throw std::logic_error("called"); }));
    std::vector<int> five = {1, 2, 3, 4, 5};
    draws.clear();
    ListExtensions::Shuffle(five, std::function<int(int, int)>([&](int low, int high) {
                                draws.emplace_back(low, high);
                                // The highest allowed answer picks the element's own position, so
                                // each swap changes nothing. The recorded upper bounds run 5, 4,
                                // 3, 2, and the walk stops before a range of one.
                                return high - 1;
                            }));
    EXPECT_EQ(draws, (std::vector<std::pair<int, int>>{{0, 5}, {0, 4}, {0, 3}, {0, 2}}));
    // The cast selects the generator overload; a bare nullptr could not say which one is meant. An
    // empty callable on the next line is refused with the same exception.
    EXPECT_THROW(ListExtensions::Shuffle(five, static_cast<std::mt19937*>(nullptr)), std::invalid_argument);
    EXPECT_THROW(ListExtensions::Shuffle(five, std::function<int(int, int)>()), std::invalid_argument);
}

TEST(ListExtensionsTest, SeededShuffleRepeats) {
    std::vector<int> a = {1, 2, 3, 4, 5, 6, 7, 8}, b = a;
    // Two separate engines with equal seeds: sharing one would give the second shuffle different
    // numbers.
    std::mt19937 first(42), second(42);
    ListExtensions::Shuffle(a, &first);
    ListExtensions::Shuffle(b, &second);
    EXPECT_EQ(a, b);
    // Sorting back to 1 to 8 shows that the shuffle only reorders and neither loses nor doubles an
    // element.
    std::sort(a.begin(), a.end());
    EXPECT_EQ(a, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(ListExtensionsTest, SwapsRemovalsAndSearches) {
    std::vector<int> list = {1, 2, 3, 2, 4};
    ListExtensions::SwapWithLast(list, 0);
    EXPECT_EQ(list, (std::vector<int>{4, 2, 3, 2, 1}));
    ListExtensions::RemoveLast(list);
    const std::vector<int> remove = {2, 2, 9};
    // After the swap and RemoveLast the list is {4, 2, 3, 2}. Both 2s go, the 9 that is not in the
    // list is ignored, and the order of the rest is kept.
    ListExtensions::RemoveRange(list, &remove);
    EXPECT_EQ(list, (std::vector<int>{4, 3}));
    // A null range removes nothing, unlike a null generator in Shuffle, which throws.
    ListExtensions::RemoveRange(list, static_cast<const std::vector<int>*>(nullptr));
    EXPECT_EQ(ListExtensions::IndexOf(list, [](int v) { return v == 3; }), 1);
    // This overload hands the extra argument, 10, to the predicate as its second parameter. No
    // element exceeds it, so the result is -1.
    EXPECT_EQ(ListExtensions::IndexOf(
                  list, [](int v, int limit) { return v > limit; }, 10),
              -1);
    EXPECT_EQ(ListExtensions::AddWithReturn(list, 7), 7);
    std::vector<int> empty;
    EXPECT_THROW(ListExtensions::RemoveLast(empty), std::out_of_range);
    EXPECT_THROW(ListExtensions::SwapWithLast(empty, 0), std::out_of_range);
    EXPECT_THROW(ListExtensions::SwapElements(list, 0, 9), std::out_of_range);
    EXPECT_THROW(ListExtensions::Random(empty), std::out_of_range);
    const std::vector<int> fallback = {1};
    // Addresses are compared because the helper returns a reference to one of its two arguments,
    // not a copy. The caller must therefore keep both alive while using the result.
    EXPECT_EQ(&ListExtensions::UseIfEmpty(empty, fallback), &fallback);
    EXPECT_EQ(&ListExtensions::UseIfEmpty(list, fallback), &list);
}

TEST(ListExtensionsTest, PrettyStringAndRandomPick) {
    EXPECT_EQ(ListExtensions::ToPrettyString(std::vector<int>{}), "[]");
    EXPECT_EQ(ListExtensions::ToPrettyString(std::vector<int>{1, 2, 3}), "[1, 2, 3]");
    platform::Random::InitState(3);
    const std::vector<std::string> names = {"a", "b", "c"};
    std::set<std::string> picked;
    // With even picks, the chance that 100 draws miss one of three names is below one in 10^16, so
    // a set of three shows that both ends of the list can be reached.
    for (int i = 0; i < 100; ++i) picked.insert(ListExtensions::RandomElement(names));
    EXPECT_EQ(picked.size(), 3u);
}

TEST(EnumerableExtensionsTest, DuplicatesAndMissingSequences) {
    EXPECT_FALSE(EnumerableExtensions::ContainsDuplicates(std::vector<int>{}));
    EXPECT_FALSE(EnumerableExtensions::ContainsDuplicates(std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(EnumerableExtensions::ContainsDuplicates(std::vector<int>{1, 2, 1}));
    EXPECT_TRUE(EnumerableExtensions::EmptyIfNull<int>(nullptr).empty());
    // Equal addresses from two calls mean that null maps to one shared empty array instead of a
    // new one each time.
    EXPECT_EQ(&ArrayExtensions::EmptyIfNull<int>(nullptr), &ArrayExtensions::EmptyIfNull<int>(nullptr));
    EXPECT_TRUE(ArrayExtensions::Contains(std::vector<int>{4, 5}, 5));
}

TEST(StringExtensionsTest, CountAndFormat) {
    EXPECT_EQ(StringExtensions::Count("", u'_'), 0);
    EXPECT_EQ(StringExtensions::Count("a_b_c", u'_'), 2);
    // The letter ü takes two bytes in UTF-8, so the count of 2 shows that characters are matched
    // after decoding, not byte by byte.
    EXPECT_EQ(StringExtensions::Count("für über", u'ü'), 2);
    EXPECT_THROW(StringExtensions::Count(static_cast<const std::string*>(nullptr), u'_'), std::invalid_argument);
    EXPECT_EQ(StringExtensions::Format("{0} of {1}", 3, 5), "3 of 5");
    EXPECT_EQ(StringExtensions::Format("{1}{0}", std::vector<std::string>{"a", "b"}), "ba");
    EXPECT_EQ(StringExtensions::Format("{0}", 1.5), "1.5");  // never a decimal comma
    // One argument fills index 0 only; an index past the arguments is an error and is not left in
    // the text.
    EXPECT_THROW(StringExtensions::Format("{2}", 1), platform::FormatException);
}

// The composite form of the game's texts: alignment after a comma, the numeric format codes
// after a colon, invariant culture.
TEST(StringExtensionsTest, FormatAlignsAndAppliesTheNumericCodes) {
    // A positive width pads on the left and a negative one on the right: 1234 has four digits, so
    // a field of five adds one space.
    EXPECT_EQ(StringExtensions::Format("[{0,5}]", 1234), "[ 1234]");
    EXPECT_EQ(StringExtensions::Format("[{0,-5}]", 1234), "[1234 ]");
    EXPECT_EQ(StringExtensions::Format("[{0,3}]", 1234), "[1234]") << "a narrower field cuts nothing";
    EXPECT_EQ(StringExtensions::Format("{0:D3}", 7), "007");
    EXPECT_EQ(StringExtensions::Format("{0:N0}", 1234567), "1,234,567");
    EXPECT_EQ(StringExtensions::Format("{0:F2}", 1.5), "1.50");
    // The code is applied before the padding: F1 gives "2.4", three characters, and the width of 6
    // puts three spaces in front.
    EXPECT_EQ(StringExtensions::Format("{0,6:F1}|{1}", 2.4f, "x"), "   2.4|x");
    EXPECT_EQ(StringExtensions::Format("[{0,4}]", std::vector<std::string>{"ab"}), "[  ab]");
    EXPECT_EQ(StringExtensions::Format("{{0}} {0}", 1), "{0} 1") << "a doubled brace is text";
}

// A field's width or precision is bounded, so a damaged text (a translation reading
// "{0,2000000000}") is refused instead of building a string of gigabytes; widths a label uses
// are untouched.
TEST(StringExtensionsTest, FormatRefusesMalformedItemsAndFieldsWiderThanTheBound) {
    // 99999 is the widest field accepted; the first entry in the list below, 100000, is the
    // narrowest one refused.
    EXPECT_EQ(StringExtensions::Format("{0,99999}", 1).size(), 99999u);
    EXPECT_EQ(StringExtensions::Format("{{0,1000000}}", 1), "{0,1000000}") << "an escaped brace is text";
    // The wide entries cover a width one past the bound, a negative one behind leading zeros, and
    // one too large for 32 bits that follows a valid item. The rest are an unclosed item, a lone
    // closing brace, a name instead of an index, an empty width and a negative index.
    for (const char* format : {"{0,100000}", "{0,-00002000000000}", "a {1} b {0,99999999999999}", "{0", "{0:>5", "}{0}",
                               "{a}", "{0,}", "{-1}"}) {
        SCOPED_TRACE(format);
        // Both overloads get two arguments, so {1} is valid here and the exception can only come
        // from the malformed or oversized part.
        EXPECT_THROW(StringExtensions::Format(format, 1.5, 2), platform::FormatException);
        EXPECT_THROW(StringExtensions::Format(format, std::vector<std::string>{"a", "b"}), platform::FormatException);
    }
    // A number's precision is bounded as well; a text takes no format code at all.
    EXPECT_THROW(StringExtensions::Format("{0:F1000}", 1.5), platform::FormatException);
    // The same code that is refused for a number is ignored for a text, so it raises no error.
    EXPECT_EQ(StringExtensions::Format("{0:F1000}", std::vector<std::string>{"a"}), "a");
}

TEST(StringExtensionsTest, EqualityForms) {
    using Text = StringExtensions::Text;
    EXPECT_TRUE(StringExtensions::EqualsOrdinal(Text(), Text()));
    // A default-constructed Text stands for no string and equals only another such value, not an
    // empty string.
    EXPECT_FALSE(StringExtensions::EqualsOrdinal(Text(), Text("")));
    EXPECT_FALSE(StringExtensions::EqualsOrdinal(Text("Game"), Text("game")));
    EXPECT_TRUE(StringExtensions::EqualsOrdinalIgnoreCase(Text("Game"), Text("gAME")));
    EXPECT_TRUE(StringExtensions::EqualsInvariantCulture(Text("Game"), Text("Game")));
    EXPECT_FALSE(StringExtensions::EqualsInvariantCulture(Text("Game"), Text("game")));
    EXPECT_TRUE(StringExtensions::EqualsInvariantCultureIgnoreCase(Text("Game"), Text("GAME")));
    // Ignoring case does not ignore accents: e and é stay different letters.
    EXPECT_FALSE(StringExtensions::EqualsInvariantCultureIgnoreCase(Text("resume"), Text("résumé")));
}

TEST(IntExtensionsTest, CeilingsParityAndMultiples) {
    EXPECT_EQ(IntExtensions::IncrementUpTo(5, 5), 5);
    // Only a value exactly at the ceiling is held. One already above it, such as 6 with a ceiling
    // of 5, still goes up by one.
    EXPECT_EQ(IntExtensions::IncrementUpTo(6, 5), 7);
    int32_t n = 3;
    // 3 + 4 is 7, which is cut to the ceiling of 5.
    IntExtensions::IncreaseUpTo(n, 4, 5);
    EXPECT_EQ(n, 5);
    n = 3;
    // A negative amount never lowers the value: the sum 2 is below 3, so 3 stays.
    IntExtensions::IncreaseUpTo(n, -1, 5);
    EXPECT_EQ(n, 3);
    n = 2'147'483'000;
    // The sum 2147484000 does not fit in 32 bits and wraps to -2147483296. The value stays as it
    // was and does not jump to the ceiling.
    IntExtensions::IncreaseUpTo(n, 1'000, 2'147'483'647);  // the sum wraps below n
    EXPECT_EQ(n, 2'147'483'000);
    n = 9;
    // A value that starts above the ceiling is pulled down to it, even when the amount is 0.
    // IncrementUpTo differs here.
    IntExtensions::IncreaseUpTo(n, 0, 5);
    EXPECT_EQ(n, 5);
    n = 5;
    EXPECT_FALSE(IntExtensions::TryIncreaseUpTo(n, 1, 5));
    EXPECT_EQ(n, 5);
    // In C++ -3 % 2 is -1, so a parity test that compares the remainder with 1 would miss negative
    // odd numbers.
    EXPECT_TRUE(IntExtensions::IsOddNumber(-3));
    EXPECT_TRUE(IntExtensions::IsEvenNumber(-4));
    struct Case {
        int32_t n, m, expected;
    } cases[] = {{0, 5, 0}, {7, 7, 7}, {8, 7, 14}, {10, 4, 12}, {12, 4, 12}, {-5, 3, 0}};
    for (const auto& c : cases) EXPECT_EQ(IntExtensions::ToNextMultipleOf(c.n, c.m), c.expected) << c.n << " " << c.m;
    // A step of 0 has no multiples to round to and would divide by zero, so it is refused with an
    // exception.
    EXPECT_THROW(IntExtensions::ToNextMultipleOf(3, 0), std::domain_error);
    EXPECT_EQ(BoolExtensions::AsInt(true), 1);
    // The second argument is the value for true, the third the value for false.
    EXPECT_EQ(BoolExtensions::AsInt(false, 5, -5), -5);
}

TEST(ColorExtensionsTest, AlphaIsReplacedOnACopy) {
    const platform::Color original(0.2f, 0.4f, 0.6f, 1.0f);
    // All the spellings, including the one in the other namespace, must give the same copy, so one
    // loop checks them together.
    for (const auto& copy : {ColorExtensions::WithA(original, 0.5f), ColorExtensions::WithAlpha(original, 0.5f),
                             ColorExtensions::SetA(original, 0.5f), ColorExtensions::SetAlpha(original, 0.5f),
                             extentionsassembly::ColorExtensions::SetAlpha(original, 0.5f)}) {
        EXPECT_FLOAT_EQ(copy.r, 0.2f);
        EXPECT_FLOAT_EQ(copy.b, 0.6f);
        EXPECT_FLOAT_EQ(copy.a, 0.5f);
    }
    EXPECT_FLOAT_EQ(original.a, 1.0f);
}

TEST(TimeSpanExtensionsTest, Clamp) {
    const TimeSpan min = TimeSpan::FromSeconds(1), max = TimeSpan::FromSeconds(10);
    EXPECT_EQ(TimeSpanExtensions::Clamp(TimeSpan(), min, max), min);
    EXPECT_EQ(TimeSpanExtensions::Clamp(min, min, max), min);
    EXPECT_EQ(TimeSpanExtensions::Clamp(max, min, max), max);
    EXPECT_EQ(TimeSpanExtensions::Clamp(TimeSpan::FromSeconds(11), min, max), max);
    // The bounds are passed reversed, so the lower one is 10 seconds and the upper 1. Zero is
    // below the lower bound and that bound is returned.
    EXPECT_EQ(TimeSpanExtensions::Clamp(TimeSpan(), max, min), max);  // min above max: still min
}

TEST(RocketSizeDataTest, SizeByExplodedCount) {
    const extentionsassembly::RocketSizeData defaults;
    struct Case {
        int count;
        float size;
    } cases[] = {{0, 1.0f}, {5, 1.0f}, {6, 1.25f}, {7, 1.25f}, {8, 1.4f}, {50, 1.4f}};
    for (const auto& c : cases) {
        const auto scale = extentionsassembly::RocketSizeDataExtensions::GetRocketSize(defaults, c.count);
        // The size is applied evenly, so the depth axis must match the width as well.
        EXPECT_FLOAT_EQ(scale.x, c.size) << c.count;
        EXPECT_FLOAT_EQ(scale.z, c.size) << c.count;
    }
}

}  // namespace
