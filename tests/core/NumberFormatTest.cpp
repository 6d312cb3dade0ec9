/*
 * Pins down number and composite text formatting that follows the .NET rules, mostly through
 * tables of format, value and expected text. Each table row runs through the composite formatter
 * with a single argument, whose original C++ type is kept because it decides hex width and float
 * precision. The tables cover standard codes, the general form and custom codes; the last tests
 * cover alignment, brace escapes and refused formats.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "core/extensions/ExtensionString.h"
#include "core/extensions/NumberFormat.h"

namespace velmora_test {

using brintel::extensions::ExtensionString;
using brintel::extensions::FormatArgument;
using brintel::extensions::NumberFormat;

namespace {

struct Case {
    const char* format;
    FormatArgument value;
    const char* text;
};

void expectAll(std::initializer_list<Case> cases) {
    for (const Case& c : cases) {
        const FormatArgument values[] = {c.value};
        // Rows in a table share this one assertion, so the format is printed to tell which of them
        // failed.
        EXPECT_EQ(NumberFormat::Composite(c.format, values), c.text) << c.format;
    }
}

template <class T>
FormatArgument of(T value) {
    // Converts from the value's own type, so int8_t, int and int64_t versions of -1 remain
    // distinguishable: "X" prints 2, 8 and 16 F digits for them.
    return ExtensionString::ArgumentOf(value);
}

}  // namespace

TEST(NumberFormat, StandardCodesOfIntegers) {
    // The precision of "D" counts digits without the sign, so -42 under "D5" becomes "-00042". "C"
    // puts negatives in parentheses instead of using a minus. The smallest int64_t is included
    // because its magnitude does not fit in int64_t, so simply negating it would overflow.
    expectAll({
        {"{0:00}", of(7), "07"},
        {"{0:D2}", of(7), "07"},
        {"{0:D5}", of(-42), "-00042"},
        {"{0:D}", of(0), "0"},
        {"{0:X2}", of(255), "FF"},
        {"{0:x4}", of(255), "00ff"},
        {"{0:X}", of(-1), "FFFFFFFF"},
        {"{0:X}", of(int8_t{-1}), "FF"},
        {"{0:X}", of(int64_t{-1}), "FFFFFFFFFFFFFFFF"},
        {"{0:N0}", of(1234567), "1,234,567"},
        {"{0:N0}", of(-1234567), "-1,234,567"},
        {"{0:N}", of(1234), "1,234.00"},
        {"{0:F2}", of(7), "7.00"},
        {"{0:F}", of(-3), "-3.00"},
        {"{0:P}", of(1), "100.00 %"},
        {"{0:C}", of(1234),
         "\xC2\xA4"
         "1,234.00"},
        {"{0:C0}", of(-5),
         "(\xC2\xA4"
         "5)"},
        {"{0:E}", of(12345), "1.234500E+004"},
        {"{0:E2}", of(12345), "1.23E+004"},
        {"{0:e2}", of(12350), "1.24e+004"},  // an integer's tie rounds away from zero
        {"{0}", of(12345), "12345"},
        {"{0:G3}", of(12345), "1.23E+04"},
        {"{0:G2}", of(100), "1E+02"},
        {"{0}", of(std::numeric_limits<uint64_t>::max()), "18446744073709551615"},
        {"{0:N0}", of(std::numeric_limits<int64_t>::min()), "-9,223,372,036,854,775,808"},
    });
}

// Standard codes round the exact binary value to the nearest, a tie to the even digit (.NET
// Core); custom codes first cut to 15 significant digits (7 for a float) and then round half
// away from zero, which is why "F2" and "0.00" disagree about 1.005.
TEST(NumberFormat, StandardCodesOfFractionsRoundTheExactValue) {
    // 0.125 and 2.5 are exact in binary, so they are true ties and go to the even digit: "0.12"
    // and "2". 0.35 is stored slightly below its decimal value and gives "0.3", while 0.05 is
    // stored slightly above and gives "0.1". A negative value that rounds to zero keeps its sign
    // here, unlike with custom codes.
    expectAll({
        {"{0:F2}", of(3.14159), "3.14"},
        {"{0:F2}", of(0.125), "0.12"},
        {"{0:F0}", of(2.5), "2"},
        {"{0:F0}", of(3.5), "4"},
        {"{0:F1}", of(0.25), "0.2"},
        {"{0:F1}", of(0.35), "0.3"},
        {"{0:F1}", of(0.05), "0.1"},
        {"{0:F2}", of(1.005), "1.00"},
        {"{0:F2}", of(2.675f), "2.67"},
        {"{0:F2}", of(-0.001), "-0.00"},
        {"{0:F2}", of(1e20), "100000000000000000000.00"},
        {"{0:N2}", of(1234.5678), "1,234.57"},
        {"{0:P1}", of(0.1234), "12.3 %"},
        {"{0:P}", of(0.5), "50.00 %"},
        {"{0:E}", of(1234.5678), "1.234568E+003"},
        {"{0:e2}", of(0.000123), "1.23e-004"},
        {"{0:E0}", of(0.0), "0E+000"},
        {"{0:G3}", of(1234.5), "1.23E+03"},
        {"{0:G4}", of(1234.5), "1234"},
        {"{0:R}", of(0.1), "0.1"},
    });
}

TEST(NumberFormat, TheGeneralFormIsTheShortestThatReadsBack) {
    // Exponents start at 1E+15 for a double but already at 1E+08 for a float, and for small values
    // below 0.0001. 0.1f prints as "0.1" because the digits need only identify the float, not its
    // wider double value. NaN and infinity ignore the format code.
    expectAll({
        {"{0}", of(0.1), "0.1"},
        {"{0}", of(1.5f), "1.5"},
        {"{0}", of(-12.25), "-12.25"},
        {"{0:G3}", of(3.14159), "3.14"},
        {"{0}", of(0.1 + 0.2), "0.30000000000000004"},
        {"{0}", of(1.0 / 3.0), "0.3333333333333333"},
        {"{0}", of(123456789012345.0), "123456789012345"},
        {"{0}", of(1e15), "1E+15"},
        {"{0}", of(0.0001), "0.0001"},
        {"{0}", of(0.00001), "1E-05"},
        {"{0}", of(-0.0), "-0"},
        {"{0}", of(std::numeric_limits<double>::max()), "1.7976931348623157E+308"},
        {"{0}", of(0.1f), "0.1"},
        {"{0}", of(16777216.0f), "16777216"},
        {"{0}", of(1e8f), "1E+08"},
        {"{0:g}", of(1e-7), "1e-07"},
        {"{0:F2}", of(std::numeric_limits<double>::quiet_NaN()), "NaN"},
        {"{0:0.0}", of(std::numeric_limits<double>::infinity()), "Infinity"},
        {"{0}", of(-std::numeric_limits<float>::infinity()), "-Infinity"},
    });
}

TEST(NumberFormat, CustomCodes) {
    // Scaling happens before rounding: a trailing comma divides by 1000, so 1234567 becomes
    // 1234.567 and prints "1,235", and a percent sign multiplies by 100, so 0.256 prints "26%".
    // Sections are for positive, negative and zero, chosen by the rounded value; a negative
    // section of its own prints no automatic minus, so "(0)" turns -5 into "(5)".
    expectAll({
        {"{0:0.00}", of(7), "7.00"},
        {"{0:0.00}", of(1.005), "1.01"},
        {"{0:0.00}", of(0.125), "0.13"},
        {"{0:0.00}", of(2.675f), "2.68"},
        {"{0:0}", of(2.5), "3"},
        {"{0:0.00}", of(-0.001), "0.00"},  // rounds to zero: no sign
        {"{0:000}", of(-5), "-005"},
        {"{0:#}", of(0), ""},
        {"{0:0.##}", of(1.5), "1.5"},
        {"{0:0.##}", of(1.0), "1"},
        {"{0:#.##}", of(0.5), ".5"},
        {"{0:0.00}", of(1e20), "100000000000000000000.00"},
        {"{0:#,##0}", of(1234567), "1,234,567"},
        {"{0:#,#}", of(1234567890), "1,234,567,890"},
        {"{0:#,##0.00}", of(-1234.567), "-1,234.57"},
        {"{0:#,##0,}", of(1234567), "1,235"},
        {"{0:0,,}", of(1500000000), "1500"},
        {"{0:0%}", of(0.256), "26%"},
        {"{0:0\xE2\x80\xB0}", of(0.0123), "12\xE2\x80\xB0"},
        {"{0:0.0E+0}", of(12345.0), "1.2E+4"},
        {"{0:0.###E+000}", of(12345.0), "1.235E+004"},
        {"{0:00.0E0}", of(0.000123), "12.3E-5"},
        {"{0:0E0 E0}", of(5), "5E0 E0"},
        {"{0:'#'0}", of(5), "#5"},
        {"{0:\\#0}", of(5), "#5"},
        {"{0:\"x:\"0}", of(5), "x:5"},
        {"{0:+0;-0;zero}", of(5), "+5"},
        {"{0:+0;-0;zero}", of(-5), "-5"},
        {"{0:+0;-0;zero}", of(0), "zero"},
        {"{0:0.0;(0.0);nil}", of(-0.01), "nil"},  // rounds to zero: the zero section
        {"{0:0;(0)}", of(-5), "(5)"},
        {"{0:0;;}", of(-5), "-5"},  // an empty section falls back to the first, with its sign
        {"{0:Score 0}", of(12), "Score 12"},
    });
}

TEST(NumberFormat, CompositeItemsAlignAndEscape) {
    // A positive width pads on the left, a negative one on the right; text longer than the width
    // would not be cut.
    EXPECT_EQ(ExtensionString::FormatText("{0,5}|{0,-5}|", 42), "   42|42   |");
    EXPECT_EQ(ExtensionString::FormatText("{0,-5:F1}|{1,6:N0}", 3.14159, 1234), "3.1  | 1,234");
    EXPECT_EQ(ExtensionString::FormatText("{0 , 3 :00}", 7), " 07");
    EXPECT_EQ(ExtensionString::FormatText("{0,3}", "\xC3\xA9"), "  \xC3\xA9") << "pads by characters, not bytes";
    EXPECT_EQ(ExtensionString::FormatText("{{{0}}} {{}}", 1), "{1} {}");
    EXPECT_EQ(ExtensionString::FormatText("{1}-{0}", 1, "b"), "b-1");
    EXPECT_EQ(ExtensionString::FormatText("{0:F2} {1:D3}", "text", true), "text True") << "codes only change numbers";
    // 12.25 is an exact tie: the custom code rounds it away from zero to 12.3, where "F1" would go
    // to the even digit, 12.2.
    EXPECT_EQ(ExtensionString::FormatText("Level {0:00}: {1:0.0}s", 3, 12.25f), "Level 03: 12.3s");
}

TEST(NumberFormat, MalformedTextsAreRefused) {
    // With the single argument 1.5, "{1}" has no value to show and "{0:D2}" fails because "D"
    // takes integers only. The others break the brace, index, width or code syntax or exceed a
    // size limit.
    const char* texts[] = {"{0:D2}", "{1}",   "{0",       "}",         "x}y",   "{a}",     "{-1}",
                           "{0,}",   "{0,x}", "{0:F{1}}", "{0:F1000}", "{0:Y}", "{10000}", "{0,100000}"};
    for (const char* text : texts) EXPECT_THROW(ExtensionString::FormatText(text, 1.5), std::invalid_argument) << text;
    EXPECT_THROW(ExtensionString::FormatText("{0:X}", 1.0f), std::invalid_argument);
    // "R" is for fractions only, so an integer is refused, the reverse of "X" above.
    EXPECT_THROW(ExtensionString::FormatText("{0:R}", 1), std::invalid_argument);
    // 999 is the highest precision accepted, as 1000 is refused above; the text is "1", the point
    // and 999 zeros, 1001 characters.
    EXPECT_EQ(ExtensionString::FormatText("{0:F999}", 1).size(), 1000u + 1u);
}

}  // namespace velmora_test
