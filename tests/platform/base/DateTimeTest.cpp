// Calendar dates in ticks, their range checks, and local time by the device zone, including
// the hours a daylight-saving change skips or repeats.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/DateTimeOffset.h"
#include "platform/base/DeviceTimeZone.h"
#include "platform/base/Random.h"
#include "tests/support/TimeZoneScope.h"

namespace velmora_test {

namespace {

using platform::DateTime;
using platform::DateTimeKind;
using platform::DayOfWeek;
using platform::TimeSpan;

// The rows take in both ends of the calendar, the Unix epoch and 29 February of a century year, so
// a slip in the leap rules shows as a wrong day or weekday.
TEST(DateTimeTest, CivilFieldsRoundTrip) {
    struct Case {
        int year, month, day;
        DayOfWeek weekday;
    } cases[] = {{1, 1, 1, DayOfWeek::Monday},
                 {1970, 1, 1, DayOfWeek::Thursday},
                 {2000, 2, 29, DayOfWeek::Tuesday},
                 {2024, 3, 1, DayOfWeek::Friday},
                 {9999, 12, 31, DayOfWeek::Friday}};
    for (const auto& c : cases) {
        const DateTime value(c.year, c.month, c.day, 13, 14, 15);
        EXPECT_EQ(value.year(), c.year);
        EXPECT_EQ(value.month(), c.month);
        EXPECT_EQ(value.day(), c.day);
        EXPECT_EQ(value.hour(), 13);
        EXPECT_EQ(value.second(), 15);
        EXPECT_EQ(value.dayOfWeek(), c.weekday) << c.year;
    }
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), DateTime::UnixEpochTicks);
}

TEST(DateTimeTest, RangeAndValidity) {
    // 2023 is no leap year, so its February ends at 28; hour 24 is refused rather than rolled over
    // into the next day.
    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    // Both ends are inclusive: one tick past the last value, or one second before the first,
    // throws instead of wrapping.
    EXPECT_THROW(DateTime::MaxValue().AddTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::MinValue().AddSeconds(-1), std::out_of_range);
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    // A century year is a leap year only when 400 divides it.
    EXPECT_TRUE(DateTime::IsLeapYear(2000));
    EXPECT_FALSE(DateTime::IsLeapYear(1900));
}

TEST(DateTimeTest, AddMonthsClampsTheDay) {
    // A month after 31 January would be 31 February, so the day drops to the last of the target
    // month, 29 in 2024.
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2024, 2, 29, 6, 0, 0).AddYears(1), DateTime(2025, 2, 28, 6, 0, 0));
    EXPECT_EQ(DateTime(2024, 3, 1).AddMonths(-3), DateTime(2023, 12, 1));
    EXPECT_EQ(DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc).AddYears(2).kind(), DateTimeKind::Utc);
}

TEST(DateTimeTest, LocalTimeFollowsTheDeviceZone) {
    velmora_test::TimeZoneScope zone("America/New_York");
    const DateTime winter(2024, 1, 15, 12, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(winter.ToLocalTime(), DateTime(2024, 1, 15, 7, 0, 0));
    // The equality above holds between a Local and an unmarked value, so it does not compare kinds
    // and the kind needs a check of its own.
    EXPECT_EQ(winter.ToLocalTime().kind(), DateTimeKind::Local);
    // In July the zone is 4 hours behind UTC, not 5, so the offset must come from the date
    // converted.
    EXPECT_EQ(DateTime(2024, 7, 15, 12, 0, 0, DateTimeKind::Utc).ToLocalTime(), DateTime(2024, 7, 15, 8, 0, 0));
    EXPECT_EQ(DateTime(2024, 7, 15, 8, 0, 0, DateTimeKind::Local).ToUniversalTime(), DateTime(2024, 7, 15, 12, 0, 0));
    // 02:30 on 10 March 2024 does not exist there: it takes the offset from before the change.
    EXPECT_EQ(DateTime(2024, 3, 10, 2, 30, 0, DateTimeKind::Local).ToUniversalTime(), DateTime(2024, 3, 10, 7, 30, 0));
    // 01:30 on 3 November 2024 comes twice: read as standard time.
    EXPECT_EQ(DateTime(2024, 11, 3, 1, 30, 0, DateTimeKind::Local).ToUniversalTime(), DateTime(2024, 11, 3, 6, 30, 0));
    EXPECT_EQ(platform::DeviceTimeZone::UtcOffsetAt(winter.ticks()), TimeSpan(-5, 0, 0));
    // Unmarked values read as device time, as stored dates without a zone are.
    EXPECT_EQ(DateTime(2024, 1, 15, 7, 0, 0).ToUniversalTime(), DateTime(2024, 1, 15, 12, 0, 0));
}

TEST(DateTimeTest, ConversionsAtTheEndsOfTheRangeSaturate) {
    // This zone is 5:30 ahead of UTC, so the last value's local time would lie past the end and
    // the first value's UTC time before tick 0. Both are held at the end, where plain arithmetic
    // throws.
    velmora_test::TimeZoneScope zone("Asia/Kolkata");
    EXPECT_EQ(DateTime::MaxValue().ToLocalTime().ticks(), DateTime::MaxTicks);
    EXPECT_EQ(DateTime::MinValue().ToUniversalTime().ticks(), 0);
}

TEST(DateTimeOffsetTest, UnixSecondsRoundDown) {
    EXPECT_EQ(platform::DateTimeOffset(DateTime(1970, 1, 1, 0, 0, 1, DateTimeKind::Utc)).ToUnixTimeSeconds(), 1);
    // One tick after 23:59:59 is 0.9999999 seconds before the epoch: cutting toward zero would
    // give 0, rounding down gives -1.
    EXPECT_EQ(
        platform::DateTimeOffset(DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc).AddTicks(1)).ToUnixTimeSeconds(),
        -1);
    // 05:30 at an offset of +5:30 is midnight UTC, so the offset is subtracted before counting.
    EXPECT_EQ(platform::DateTimeOffset(DateTime(2024, 3, 1, 5, 30, 0), TimeSpan(5, 30, 0)).ToUnixTimeSeconds(),
              1'709'251'200);
    EXPECT_THROW(platform::DateTimeOffset::FromUnixTimeSeconds(platform::DateTimeOffset::MaxUnixSeconds + 1),
                 std::out_of_range);
}

TEST(TimeSpanTest, UnitsAndOverflow) {
    EXPECT_EQ(TimeSpan::FromSeconds(1.5).ticks(), 15'000'000);
    EXPECT_EQ(TimeSpan(1, 2, 3).minutes(), 2);
    EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).totalHours(), 1.5);
    // A day is 864,000,000,000 ticks, so 1e9 days come to about 8.6e20, beyond the 9.2e18 a 64-bit
    // count can hold.
    EXPECT_THROW(TimeSpan::FromDays(1e9), std::out_of_range);
    EXPECT_THROW(TimeSpan(INT64_MAX) + TimeSpan(1), std::out_of_range);
}

TEST(RandomTest, SeededDrawsRepeatAndLeaveOutTheUpperBound) {
    platform::Random::InitState(11);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(platform::Random::Range(-2, 3));
    platform::Random::InitState(11);
    for (int i = 0; i < 50; ++i) EXPECT_EQ(platform::Random::Range(-2, 3), first[static_cast<size_t>(i)]);
    // With five possible values, 50 draws from this seed are expected to meet both ends; another
    // seed or generator could change that.
    EXPECT_EQ(*std::min_element(first.begin(), first.end()), -2);
    EXPECT_EQ(*std::max_element(first.begin(), first.end()), 2);
    // Equal bounds give the bound itself, although leaving out the upper one would leave nothing
    // to draw.
    EXPECT_EQ(platform::Random::Range(4, 4), 4);
}

}  // namespace

}  // namespace velmora_test
