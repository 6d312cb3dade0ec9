// Date ranges from configuration texts: membership of plain and yearly ranges, the texts as
// the stored truth, and refusing a start after the end.
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/time/DateRange.h"
#include "foundation/time/DateTimeUtcRange.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"

namespace {

using ombrix::utilities::common::DateRange;
using ombrix::utilities::common::DateTimeUtcRange;
using platform::DateTime;
using platform::DateTimeKind;

struct MembershipCase {
    const char* what;
    DateTime value;
    bool contained;
};

// The end is exclusive: the last second of 9 March is inside and midnight of 10 March is outside.
// Without repetition the year counts too, so 5 March 2025 is refused although its month and day
// fit.
TEST(DateRangeTest, PlainRangeHoldsItsStartAndNotItsEnd) {
    const DateRange range(DateTime(2024, 3, 1), DateTime(2024, 3, 10), false);
    EXPECT_TRUE(range.Contains(DateTime(2024, 3, 1)));
    EXPECT_TRUE(range.Contains(DateTime(2024, 3, 9, 23, 59, 59)));
    EXPECT_FALSE(range.Contains(DateTime(2024, 3, 10)));
    EXPECT_FALSE(range.Contains(DateTime(2025, 3, 5)));
}

// With repetition only the month and day of the value decide. A range that crosses New Year
// therefore accepts two stretches of each year, 20 December to the 31st and 1 to 9 January, and
// refuses what lies between them.
TEST(DateRangeTest, YearlyRangeAcrossNewYear) {
    const DateRange range(DateTime(2023, 12, 20), DateTime(2024, 1, 10), true);
    const MembershipCase cases[] = {
        {"25 December of another year", DateTime(2030, 12, 25), true},
        {"5 January", DateTime(2019, 1, 5), true},
        {"the start day", DateTime(2027, 12, 20), true},
        {"10 January (the end)", DateTime(2026, 1, 10), false},
        {"the day before the start", DateTime(2026, 12, 19, 23, 59, 59), false},
        {"1 June", DateTime(2024, 6, 1), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(range.Contains(c.value), c.contained);
    }
}

TEST(DateRangeTest, YearlyRangeWithinOneYear) {
    const DateRange range(DateTime(2024, 2, 20), DateTime(2024, 3, 5), true);
    EXPECT_TRUE(range.Contains(DateTime(2031, 3, 1)));
    // 29 February of a leap year moves to 28 February of the range's year and back again.
    EXPECT_TRUE(range.Contains(DateTime(2028, 2, 29)));
    // The end stays exclusive when the range repeats, whatever the year of the value.
    EXPECT_FALSE(range.Contains(DateTime(2031, 3, 5)));
    // A range of the same month in different years, ending on a later day, spans over a year.
    const DateRange long_(DateTime(2023, 5, 1), DateTime(2024, 5, 3), true);
    // From 1 May 2023 to 3 May 2024 each day of the year occurs at least once, so 11 November is
    // inside. Comparing months and days alone would leave just 1 and 2 May.
    EXPECT_TRUE(long_.Contains(DateTime(2010, 11, 11)));
}

TEST(DateRangeTest, StartAfterEndIsRefused) {
    try {
        // The object is built only for its constructor's check. The message has to carry both
        // dates, so that a wrong configuration entry can be found from the error alone.
        DateRange(DateTime(2024, 3, 10), DateTime(2024, 3, 1), false);
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_NE(std::string(error.what()).find("2024-03-10"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find("2024-03-01"), std::string::npos);
    }
    EXPECT_THROW(DateTimeUtcRange(DateTime(2024, 3, 10), DateTime(2024, 3, 1), false), std::invalid_argument);
}

TEST(DateRangeTest, TextsAreTheStoredTruth) {
    platform::LogCapture log;
    DateRange range;
    // An unreadable start does not fail the read: the date falls back to 1 January 1970 while the
    // text is kept as it came.
    ASSERT_TRUE(platform::fromJsonText(R"({"_start":"not a date","_end":"2024-03-01","_isRepeating":true})", range));
    EXPECT_EQ(range.start(), DateTime(1970, 1, 1));
    EXPECT_EQ(range.end(), DateTime(2024, 3, 1));
    EXPECT_TRUE(range.isRepeating());
    EXPECT_EQ(range.ToString(), "(1970-01-01-2024-03-01)");
    // Serialising reads the dates from the texts again.
    range.SetEnd(DateTime(2030, 1, 1));
    // SetEnd changed the parsed date but not the _end text, so reading the texts again brings back
    // 1 March 2024. A date set this way does not outlive serialising.
    range.OnBeforeSerialize();
    EXPECT_EQ(range.end(), DateTime(2024, 3, 1));
    // The start is written as the original text and not as the 1970 fallback, so loading and
    // saving a record does not alter what was configured.
    EXPECT_EQ(platform::toJsonText(range), R"({"_start":"not a date","_end":"2024-03-01","_isRepeating":true})");
}

// A start after the end makes fromJsonText answer false instead of letting an exception out. The
// target keeps its earlier dates, so a bad record cannot leave a half-read range behind.
TEST(DateRangeTest, StoredRangeWithStartAfterEndIsRefusedAndLogged) {
    platform::LogCapture log;
    DateRange range(DateTime(2020, 1, 1), DateTime(2020, 2, 1), false);
    EXPECT_FALSE(platform::fromJsonText(R"({"_start":"2024-03-10","_end":"2024-03-01"})", range));
    EXPECT_EQ(log.count(platform::LogLevel::Error, "DateRange | "), 1u);
    EXPECT_EQ(range.start(), DateTime(2020, 1, 1));
}

TEST(DateRangeTest, UtcRangeReadsUtcTextsAndAsksInUtcOnly) {
    platform::LogCapture log;
    DateTimeUtcRange range;
    // Day-first texts are read with or without seconds, while ToString prints the seconds in
    // either case: 12:00 comes back as 12:00:00.
    ASSERT_TRUE(platform::fromJsonText(R"({"_start":"01/03/2024 10:00:00","_end":"01/03/2024 12:00"})", range));
    EXPECT_EQ(range.start(), DateTime(2024, 3, 1, 10, 0, 0));
    EXPECT_EQ(range.start().kind(), DateTimeKind::Utc);
    EXPECT_EQ(range.ToString(), "(01/03/2024 10:00:00-01/03/2024 12:00:00)");
    EXPECT_TRUE(range.ContainsUtc(DateTime(2024, 3, 1, 11, 0, 0, DateTimeKind::Utc)));
    // The clock reading is the same as above, but the Local kind alone makes the answer false and
    // logs an error. The count of 1 also shows that the UTC question logged nothing.
    EXPECT_FALSE(range.ContainsUtc(DateTime(2024, 3, 1, 11, 0, 0, DateTimeKind::Local)));
    EXPECT_EQ(log.count(platform::LogLevel::Error, "DateTimeUtcRange.ContainsUtc only supports UTC."), 1u);
    // Contains marks the value UTC without converting it.
    EXPECT_TRUE(range.Contains(DateTime(2024, 3, 1, 11, 0, 0, DateTimeKind::Local)));
}

TEST(DateRangeTest, LengthAndEquality) {
    // These are exactly 365 days, and the bound itself is not greater. The next range, from 1
    // January 2022 to 2 January 2023, has 366 days with no leap year at either end and so exceeds
    // it.
    EXPECT_FALSE(DateRange(DateTime(2023, 1, 1), DateTime(2024, 1, 1), false).IsRangeGreaterThan365Days());
    EXPECT_TRUE(DateRange(DateTime(2022, 1, 1), DateTime(2023, 1, 2), false).IsRangeGreaterThan365Days());
    // With a leap year at either end the bound is 366 days.
    EXPECT_FALSE(DateRange(DateTime(2024, 1, 1), DateTime(2025, 1, 1), false).IsRangeGreaterThan365Days());
    // Here the leap year is the one of the end. The range has 366 days, which would pass a bound
    // of 365 but only equals the bound of 366.
    EXPECT_FALSE(DateRange(DateTime(2023, 1, 1), DateTime(2024, 1, 2), false).IsRangeGreaterThan365Days());
    EXPECT_TRUE(DateRange::IsInRange(DateTime(2023, 3, 1), DateTime(2024, 3, 1), DateTime(2024, 3, 2), 1));
    const DateRange a(DateTime(2024, 1, 1), DateTime(2024, 2, 1), false);
    EXPECT_TRUE(a.Equals(DateRange(DateTime(2024, 1, 1), DateTime(2024, 2, 1), false)));
    // Equal dates are not enough: the repeating flag is part of the identity, since it changes
    // which days are members.
    EXPECT_FALSE(a.Equals(DateRange(DateTime(2024, 1, 1), DateTime(2024, 2, 1), true)));
}

}  // namespace
