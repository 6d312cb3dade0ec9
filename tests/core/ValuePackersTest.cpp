/*
 * Fixes the text form of each kind of scalar value and what reading makes of malformed forms. Form
 * and ReadForm strip and add the document around a value, so the tests can state bare forms.
 * Reactions to bad input differ by type: some reads fail with a report, some succeed with zeros in
 * silence, and some succeed with a report. The running report counts within a test tell these
 * apart, so the order of checks there matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/collections/Pair.h"
#include "core/geometry/Int2Parser.h"
#include "core/serialization/RuntimeValuePackers.h"
#include "core/serialization/Serializator.h"
#include "core/serialization/ValuePackers.h"
#include "platform/base/Log.h"

namespace velmora_test {

namespace {

using namespace brintel::serialization;
using ombrix::gameplay::match3::ColorRange;
using ombrix::gameplay::match3::FloatRange;
using ombrix::gameplay::match3::int2;
using ombrix::gameplay::match3::Int2Parser;
using ombrix::gameplay::match3::IntRange;
using platform::LogLevel;

// The scalar form a value is written as, without the document's leading space and the quotes.
template <class T>
std::string Form(const T& value) {
    // A scalar document is a space and a quoted form, so the result skips two characters and drops
    // the last: from four characters for 1, one is left.
    const std::string text = Serializator::ToTextData(value);
    EXPECT_GE(text.size(), 3u);
    EXPECT_EQ(text.substr(0, 2), " \"");
    return text.substr(2, text.size() - 3);
}

// Reads the text as the value of an entry.
template <class T>
bool ReadForm(const std::string& text, T& out) {
    // The text goes in without escaping, so a form holding a quote or a backslash cannot be tested
    // this way.
    return Reader("{\"v\":\"" + text + "\"}").Read("v", out);
}

template <class T>
T ReadBack(const std::string& text) {
    // A failed read marks the test as failed but still returns a value, so the checks after it go
    // on.
    T out{};
    EXPECT_TRUE(ReadForm(text, out)) << text;
    return out;
}

struct Packers : testing::Test {
    platform::LogCapture log;
    // Counts only exceptions; a problem logged at error level, as for IntRange, does not show
    // here.
    size_t Reports() const { return log.count(LogLevel::Exception); }
};

TEST_F(Packers, FloatsUseSevenSignificantDigits) {
    // Plain notation holds from 0.0001 up to seven digits before the point, and the exponent takes
    // over outside that. 12345678 has eight digits and is rounded to 1.234568E+07. Negative zero
    // loses its sign.
    const std::pair<float, const char*> rows[] = {
        {1e-05f, "1E-05"},
        {1.5e8f, "1.5E+08"},
        {1.0f / 3.0f, "0.3333333"},
        {0.1f, "0.1"},
        {100.0f, "100"},
        {-2.5f, "-2.5"},
        {-0.0f, "0"},
        {0.0001f, "0.0001"},
        {1234567.0f, "1234567"},
        {12345678.0f, "1.234568E+07"},
        {-1.25e-7f, "-1.25E-07"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
        {std::nanf(""), "NaN"},
    };
    for (const auto& [value, text] : rows) EXPECT_EQ(Form(value), text) << value;

    EXPECT_EQ(ReadBack<float>("1E-05"), 1e-05f);
    // White space around the number is accepted.
    EXPECT_EQ(ReadBack<float>(" 0.3333333 "), 0.3333333f);
    EXPECT_EQ(ReadBack<float>("-Infinity"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(std::isnan(ReadBack<float>("NaN")));
    float f = 5.0f;
    // The comma is not taken as a decimal point: the read fails, is reported, and replaces the old
    // 5 by zero.
    EXPECT_FALSE(ReadForm("1,5", f));
    EXPECT_EQ(f, 0.0f);
    EXPECT_EQ(Reports(), 1u);
}

TEST_F(Packers, ColoursAndColourRangesAreEightBitChannels) {
    EXPECT_EQ(Form(platform::Color(1.0f, 0.5f, 0.0f, 1.0f)), "255.128.0.255");   // 127.5 to even
    // -0.1 gives -25.5, which also rounds to the even neighbour, -26.
    EXPECT_EQ(Form(platform::Color(2.0f, -0.1f, 0.0f, 1.0f)), "510.-26.0.255");  // not clamped
    const auto c = ReadBack<platform::Color>("255.128.0.255");
    EXPECT_EQ(c.r, 1.0f);
    // One half does not survive a round trip: it returns as 128/255, slightly more.
    EXPECT_EQ(c.g, 128.0f / 255.0f);
    EXPECT_EQ(c.a, 1.0f);
    // Too few channels read as success with all zeros, alpha included, and without a report. A
    // channel that is not a number fails and is reported.
    const auto three = ReadBack<platform::Color>("1.2.3");
    EXPECT_EQ(three.r + three.g + three.b + three.a, 0.0f);
    platform::Color bad(1, 1, 1, 1);
    EXPECT_FALSE(ReadForm("1.2.x.4", bad));
    EXPECT_EQ(Reports(), 1u);

    // The four channels of the start come first, followed by the four of the end.
    const ColorRange range(platform::Color(1, 0, 0, 1), platform::Color(0, 0, 1, 0.5f));
    EXPECT_EQ(Form(range), "255.0.0.255.0.0.255.128");
    const auto back = ReadBack<ColorRange>("255.0.0.255.0.0.255.128");
    EXPECT_EQ(back.end.b, 1.0f);
    EXPECT_EQ(back.end.a, 128.0f / 255.0f);
    // Half the channels are not used for the start: the result is zero and not 1/255.
    EXPECT_EQ(ReadBack<ColorRange>("1.2.3.4").start.r, 0.0f);
}

TEST_F(Packers, BytesAreUpperCaseHex) {
    // There is no padding, so 7 is one digit and not 07.
    EXPECT_EQ(Form(uint8_t{7}), "7");
    EXPECT_EQ(Form(uint8_t{171}), "AB");
    EXPECT_EQ(Form(uint8_t{0}), "0");
    EXPECT_EQ(Form(uint8_t{255}), "FF");
    EXPECT_EQ(ReadBack<uint8_t>("ab"), 171);
    EXPECT_EQ(ReadBack<uint8_t>("0xAB"), 171);
    EXPECT_EQ(Reports(), 0u);
    // ReadBack requires success, so for bytes a bad text is reported and yet the read counts as
    // done.
    EXPECT_EQ(ReadBack<uint8_t>("100"), 0);  // 256: reported, and gives 0
    EXPECT_EQ(ReadBack<uint8_t>("zz"), 0);
    EXPECT_EQ(Reports(), 2u);
}

TEST_F(Packers, CellsVectorsAndRotations) {
    EXPECT_EQ(Form(int2(-3, 4)), "-3x4");
    // The null cell has a text of its own, and it comes back through the isNull flag.
    EXPECT_EQ(Form(int2::Null), "null");
    EXPECT_TRUE(ReadBack<int2>("null").isNull);
    EXPECT_EQ(ReadBack<int2>("-3x4"), int2(-3, 4));
    int2 cell(1, 1);
    EXPECT_FALSE(ReadForm("3", cell));
    EXPECT_EQ(Reports(), 1u);

    EXPECT_EQ(Form(platform::Vector2(1.5f, -2.0f)), "1.5x-2");
    const auto v = ReadBack<platform::Vector2>("1.5x-2");
    EXPECT_EQ(v.x, 1.5f);
    EXPECT_EQ(v.y, -2.0f);
    platform::Vector2 failed(9, 9);
    // A single number fails for a Vector2, whereas the incomplete Vector3 and Quaternion below
    // read as zeros with success.
    EXPECT_FALSE(ReadForm("3", failed));
    EXPECT_EQ(Reports(), 2u);

    EXPECT_EQ(Form(platform::Vector3(1, 2, 3)), "1x2x3");
    EXPECT_EQ(ReadBack<platform::Vector3>("1x2").x, 0.0f);
    EXPECT_EQ(Form(platform::Quaternion(0, 0, 0, 1)), "0x0x0x1");
    const auto q = ReadBack<platform::Quaternion>("1x2x3");
    EXPECT_EQ(q.x + q.y + q.z, 0.0f);
    EXPECT_EQ(q.w, 0.0f);  // not the identity
    EXPECT_EQ(ReadBack<platform::Quaternion>("1x2x3x4").w, 4.0f);
}

TEST_F(Packers, IntegersBooleansAndEnumerations) {
    EXPECT_EQ(Form(true), "1");
    EXPECT_EQ(Form(false), "0");
    EXPECT_TRUE(ReadBack<bool>("1"));
    // Not an error: the word is not understood as true and simply reads as false.
    EXPECT_FALSE(ReadBack<bool>("true"));
    EXPECT_EQ(Form(int32_t{-12}), "-12");
    EXPECT_EQ(ReadBack<int32_t>(" -12 "), -12);
    EXPECT_EQ(ReadBack<int32_t>("+5"), 5);
    EXPECT_EQ(ReadBack<int32_t>("12a"), 0);  // silently 0
    // Above the 32-bit maximum of 2147483647. It gives 0 like malformed text and, as the count
    // below shows, without a report.
    EXPECT_EQ(ReadBack<int32_t>("99999999999"), 0);
    EXPECT_EQ(Form(int64_t{-9000000000}), "-9000000000");
    EXPECT_EQ(Reports(), 0u);

    EXPECT_EQ(Form(platform::GradientMode::Fixed), "1");
    EXPECT_EQ(ReadBack<platform::GradientMode>("1"), platform::GradientMode::Fixed);
    EXPECT_EQ(static_cast<int>(ReadBack<platform::GradientMode>("7")), 7);  // unnamed but kept
    // Names are not parsed, only numbers: this falls back to Blend and is reported.
    EXPECT_EQ(ReadBack<platform::GradientMode>("fixed"), platform::GradientMode::Blend);
    EXPECT_EQ(Reports(), 1u);
}

TEST_F(Packers, GeneratorsRangesAndDates) {
    using brintel::utilities::QRandom;
    // The second number of a generator is written only when it was given, joined by a dot.
    EXPECT_EQ(Form(std::make_shared<QRandom>(5)), "5");
    EXPECT_EQ(Form(std::make_shared<QRandom>(5, -3)), "5.-3");
    auto five = ReadBack<std::shared_ptr<QRandom>>("5");
    ASSERT_TRUE(five);
    EXPECT_EQ(five->seed(), 5);
    EXPECT_EQ(five->last(), 5);
    // Zero is not kept as a seed: it becomes 1, while last stays 0.
    auto zero = ReadBack<std::shared_ptr<QRandom>>("0");
    EXPECT_EQ(zero->seed(), 1);
    EXPECT_EQ(zero->last(), 0);
    std::shared_ptr<QRandom> none;
    // Three parts fail the read and leave the pointer null. No exception is logged, as the final
    // count shows.
    EXPECT_FALSE(ReadForm("1.2.3", none));
    EXPECT_FALSE(none);

    // The ends are put in order, so 5 and 2 are written from low to high. Reading accepts an x
    // between them too.
    EXPECT_EQ(Form(IntRange(5, 2)), "(2;5)");
    EXPECT_EQ(ReadBack<IntRange>("(1x3)").max, 3);
    const auto empty = ReadBack<IntRange>("(-1;3)");  // no sign allowed: the empty range, logged
    EXPECT_EQ(empty.min + empty.max, 0);
    EXPECT_EQ(log.count(LogLevel::Error, "IntRange"), 1u);
    EXPECT_EQ(ReadBack<FloatRange>("(0.5;1.5)").max, 1.5f);

    const DateTimeTicks utc(TimeSpanTicks(1'700'000'000'000'000'0));
    // The text holds the stored ticks plus a fixed offset, and reading takes the offset off again,
    // as the round trip below confirms.
    EXPECT_EQ(Form(utc), std::to_string(1'700'000'000'000'000'0 + 621'355'968'000'000'000));
    EXPECT_EQ(ReadBack<DateTimeTicks>(Form(utc)), utc);
    EXPECT_EQ(ReadBack<TimeSpanTicks>("25"), TimeSpanTicks(25));
    EXPECT_EQ(Reports(), 0u);
}

TEST_F(Packers, GradientRoundTrip) {
    platform::Gradient g;
    g.mode = platform::GradientMode::Fixed;
    // The colours use only channels of 0 and 1, which the eight-bit form keeps exactly. Other
    // values could come back changed and break the equality at the end.
    g.SetKeys({{platform::Color(1, 0, 0, 1), 0.0f}, {platform::Color(0, 0, 1, 1), 1.0f}}, {{0.5f, 0.25f}});
    const std::string text = Serializator::ToTextData(g);
    EXPECT_EQ(text.substr(0, 20), " {\n\t\"mode\":\"1\",\n\t\"al");
    const auto back = Reader("{\"g\":" + text + "}").Read<platform::Gradient>("g");
    EXPECT_EQ(back, g);
}

TEST(Int2Parser, FirstGroupOrAFormatError) {
    // Takes the first group in round brackets, whatever text surrounds it, and allows a space
    // after the comma.
    EXPECT_EQ(Int2Parser::Parse("at (3, -4) and (5,6)"), int2(3, -4));
    EXPECT_TRUE(Int2Parser::Parse("null").isNull);
    try {
        // This is the form the value packer writes, but the parser here does not accept it. The
        // exception is caught by hand because its message is checked too.
        Int2Parser::Parse("3x4");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Can't to parse \"3x4\" to int2 format. It must have next format: (int,int)");
    }
}

}  // namespace

namespace {

TEST(Pair, IsUnordered) {
    using brintel::utilities::Pair;
    const Pair<int> ab(1, 2);
    const Pair<int> ba(2, 1);
    EXPECT_EQ(ab, ba);
    // Equal pairs must hash alike, or a hash container would treat 1,2 and 2,1 as different keys.
    EXPECT_EQ(ab.GetHashCode(), ba.GetHashCode());
    EXPECT_FALSE(ab == Pair<int>(1, 3));
    EXPECT_EQ(ab.GetAnother(1), 2);
    EXPECT_EQ(ab.GetAnother(2), 1);
    // A value that is not in the pair raises no error and gives the first element, so a caller who
    // is unsure must ask Contains.
    EXPECT_EQ(ab.GetAnother(5), 1);
    EXPECT_TRUE(ab.Contains(2));
    EXPECT_FALSE(ab.Contains(3));
}

}  // namespace

}  // namespace velmora_test
