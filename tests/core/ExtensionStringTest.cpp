/*
 * Fixes the text helpers' output down to the character, along with small number, flag, time and
 * error-handling helpers. Many inputs are UTF-8 with multi-byte characters, because checksums
 * count UTF-16 units and case changes work on whole characters. Empty, missing and malformed
 * inputs have separate cases, as they may lead to unchanged text, no value or an exception.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/extensions/ExtensionFile.h"
#include "core/extensions/ExtensionString.h"
#include "core/extensions/ExtensionsOther.h"
#include "core/log/Log.h"
#include "platform/base/Log.h"

namespace velmora_test {

using namespace brintel::extensions;

TEST(CheckSum, KnownValues) {
    // No characters means no rounds, so the starting value comes back.
    EXPECT_EQ(ExtensionString::CheckSum(""), 12345);
    EXPECT_EQ(ExtensionString::CheckSum("abc"), 32569);
    // The length is given explicitly because a plain "\0" literal would convert to an empty
    // string. The result shows that a checksum can be negative.
    EXPECT_EQ(ExtensionString::CheckSum(std::string(1, '\0')), -9122);
}

TEST(CheckSum, CountsUtf16UnitsNotBytes) {
    // "é" is two bytes in UTF-8 but one unit (0x00E9); the emoji is a surrogate pair.
    auto byHand = [](std::u16string units) {
        // Sixty-four bits are needed: r stays below 32768 and a unit below 65536, so the product
        // reaches about 2.4e18, which still fits. Multiplying before dividing matters, because the
        // division truncates.
        int64_t r = 12345;
        for (char16_t u : units) r = (r * static_cast<int64_t>(u) * 1103515245 / 65536 + 12345) % 32768;
        return r;
    };
    EXPECT_EQ(ExtensionString::CheckSum("\xC3\xA9"), byHand(u"\u00E9"));
    EXPECT_EQ(ExtensionString::CheckSum("\xF0\x9F\x98\x80"), byHand(u"\U0001F600"));
    EXPECT_EQ(ExtensionString::ToUtf16("\xF0\x9F\x98\x80").size(), 2u);
}

TEST(ExtensionString, NameFormat) {
    EXPECT_EQ(ExtensionString::NameFormat("MatchThreeGameplay"), "Match Three Gameplay");
    EXPECT_EQ(ExtensionString::NameFormat("matchThree"), "Match Three");
    // A space goes where a capital follows a small letter, so a run of capitals stays joined to
    // the word after it.
    EXPECT_EQ(ExtensionString::NameFormat("HTMLParser"), "HTMLParser");
    EXPECT_EQ(ExtensionString::NameFormat(""), "");
    EXPECT_EQ(ExtensionString::NameFormat("ColorNode", "", "Node", true), "Color");
    EXPECT_EQ(ExtensionString::NameFormat("mValue", "m", "", false), "Value");
    EXPECT_EQ(ExtensionString::NameFormat("mUpdateTime", "m", "Time", false), "Update");
    // The prefix is cut before the words are spaced: mUpdateTime becomes UpdateTime, then Update
    // Time.
    EXPECT_EQ(ExtensionString::NameFormat("mUpdateTime", "m", "", true), "Update Time");
    EXPECT_EQ(ExtensionString::FirstCharToUppercase("\xC3\xA9t\xC3\xA9"), "\xC3\x89t\xC3\xA9");
}

TEST(ExtensionString, JoinKeepsSeparatorsOfMissingValues) {
    std::vector<std::optional<int>> values{1, std::nullopt, 3};
    // A missing value prints as nothing but keeps its place, so the positions of the others can
    // still be read from the text.
    EXPECT_EQ(ExtensionString::Join(values, ", "), "1, , 3");
    EXPECT_EQ(ExtensionString::Join(values), "13");
    EXPECT_EQ(ExtensionString::Join(std::vector<float>{0.5f, 2.0f}, ";"), "0.5;2");
}

TEST(ExtensionString, FormatReplaceAndFormatText) {
    EXPECT_EQ(ExtensionString::FormatReplace("{score} points", "score", 12), "12 points");
    EXPECT_EQ(ExtensionString::FormatReplace("{score} points {score}", "score", std::string("x")), "x points x");
    // An empty name matches no placeholder and leaves the text alone, whereas a missing value, as
    // in the {a} case below, removes its placeholder.
    EXPECT_EQ(ExtensionString::FormatReplace("{score} points", "", 12), "{score} points");
    EXPECT_EQ(ExtensionString::FormatReplace("{Score}", "score", 1), "{Score}");
    EXPECT_EQ(ExtensionString::FormatReplace("{a}!", "a", std::nullopt), "!");
    EXPECT_EQ(ExtensionString::FormatText("{1}-{0}", 1, "b"), "b-1");
}

TEST(ExtensionString, ReplaceByPattern) {
    auto upper = [](std::string_view m) { return "<" + std::string(m) + ">"; };
    std::function<std::string(std::string_view)> f = upper;
    // Empty input gives no value at all, while text without a match comes back as it was. Callers
    // have to tell the two apart.
    EXPECT_EQ(ExtensionString::Replace("", "a", f), std::nullopt);
    EXPECT_EQ(ExtensionString::Replace("xyz", "a", f), std::optional<std::string>("xyz"));
    // The literal is split because the a after \xA9 is a hex digit and would be read as part of
    // the escape.
    EXPECT_EQ(ExtensionString::Replace("\xC3\xA9"
                                       "a1b22",
                                       "\\d+", f),
              std::optional<std::string>("\xC3\xA9"
                                         "a<1>b<22>"));
    // The pattern matches a position and no characters, so the callback gets an empty string and
    // its result is inserted. It needs an engine with lookbehind, which std::regex's ECMAScript
    // grammar lacks.
    EXPECT_EQ(ExtensionString::Replace("camelCase", "(?<=[a-z])(?=[A-Z])", f),
              std::optional<std::string>("camel<>Case"));

    // Groups count from 1 in pattern order, and the index is where the whole match begins: the
    // bracket at 2.
    std::function<std::string(const RegexMatch&)> groups = [](const RegexMatch& m) {
        return *m.groups[2] + "," + *m.groups[1] + "@" + std::to_string(m.index);
    };
    EXPECT_EQ(ExtensionString::Replace("p (3, 4)", "\\((\\d+), (\\d+)\\)", groups),
              std::optional<std::string>("p 4,3@2"));

    // The explicit function type selects the overload, since a bare nullptr would suit both
    // callback kinds.
    EXPECT_THROW(ExtensionString::Replace("x", "x", std::function<std::string(std::string_view)>()),
                 std::invalid_argument);
    EXPECT_THROW(ExtensionString::Replace("x", "(", f), std::invalid_argument);
}

TEST(ExtensionFile, NameWithoutExtension) {
    EXPECT_EQ(ExtensionFile::NameWithoutExtension("levels/level.json"), "level");
    // Only the last extension is dropped.
    EXPECT_EQ(ExtensionFile::NameWithoutExtension("archive.tar.gz"), "archive.tar");
    EXPECT_EQ(ExtensionFile::NameWithoutExtension("README"), "README");
}

enum class Flags { None = 0, A = 1, B = 2, C = 4 };

TEST(ExtensionsOther, NumbersAndFlags) {
    EXPECT_TRUE(ExtensionsOther::IsEven(-4));
    // In C++ -3 % 2 is -1, so a parity test that compares with 1 would go wrong here.
    EXPECT_FALSE(ExtensionsOther::IsEven(-3));
    EXPECT_TRUE(ExtensionsOther::IsEven(0));
    EXPECT_TRUE(ExtensionsOther::InRange(1, 1, 3));
    EXPECT_TRUE(ExtensionsOther::InRange(3, 1, 3));
    EXPECT_FALSE(ExtensionsOther::InRange(4, 1, 3));
    // An enum class has no built-in | operator, so A and C are combined through a cast: 5 has no
    // bit in common with B, adding B gives 7, and removing it returns 5.
    const auto ac = static_cast<Flags>(0b0101);
    EXPECT_FALSE(ExtensionsOther::OverlapFlag(ac, Flags::B));
    EXPECT_EQ(ExtensionsOther::With(ac, Flags::B), static_cast<Flags>(0b0111));
    EXPECT_EQ(ExtensionsOther::Without(static_cast<Flags>(0b0111), Flags::B), ac);
}

TEST(ExtensionsOther, TimeSpanFromNowUsesTheGivenClock) {
    platform::FakeClock clock(10'000'000);
    // The clock stands at 10,000,000, so a moment in the past yields a positive span.
    EXPECT_EQ(ExtensionsOther::TimeSpanFromNow(4'000'000, clock).count(), 6'000'000);
}

TEST(ExtensionsOther, InvokeSafeLogsInsteadOfRaising) {
    platform::LogCapture capture;
    EXPECT_NO_THROW(ExtensionsOther::InvokeSafe([] { throw std::runtime_error("boom"); }));
    // A null action is reported through the log as well, under the name "action", and isn't raised
    // to the caller.
    EXPECT_NO_THROW(ExtensionsOther::InvokeSafe(nullptr));
    EXPECT_EQ(capture.count(platform::LogLevel::Exception, "boom"), 1u);
    EXPECT_EQ(capture.count(platform::LogLevel::Exception, "action"), 1u);
    int ran = 0;
    ExtensionsOther::InvokeSafe([&] { ++ran; });
    EXPECT_EQ(ran, 1);
}

}  // namespace velmora_test
