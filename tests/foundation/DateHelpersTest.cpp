// Weekday numbers, the tolerance comparison, the next weekday at a time of day, the weekday
// flags and the date-or-span value.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "foundation/time/DateTimeOrTimeSpan.h"
#include "foundation/time/Days.h"
#include "foundation/time/Extensions.h"
#include "platform/base/Exceptions.h"

namespace {

using ombrix::utilities::common::DateTimeOrTimeSpan;
using ombrix::utilities::common::Days;
using ombrix::utilities::common::DaysExtensions;
using ombrix::utilities::common::Extensions;
using platform::DateTime;
using platform::DayOfWeek;
using platform::TimeSpan;

// 2024-03-04 was a Monday.
const DateTime MondayTen(2024, 3, 4, 10, 0, 0);

// The result must lie strictly after the given moment, so a time equal to the start counts as
// passed and moves a whole week on. The first three cases hold that border on the start's own
// weekday, with an hour below, above and equal to 10. The last two check the distance to another
// day: Wednesday is 2 days after Monday 4 March, Sunday is 6.
TEST(DateHelpersTest, NextDayOfWeek) {
    struct Case {
        const char* what;
        DayOfWeek day;
        int hour;
        DateTime expected;
    } cases[] = {
        {"Monday 09:00 has passed: next week", DayOfWeek::Monday, 9, DateTime(2024, 3, 11, 9, 0, 0)},
        {"Monday 11:00 is still ahead: today", DayOfWeek::Monday, 11, DateTime(2024, 3, 4, 11, 0, 0)},
        {"Monday 10:00 is not later: next week", DayOfWeek::Monday, 10, DateTime(2024, 3, 11, 10, 0, 0)},
        {"Wednesday midnight of this week", DayOfWeek::Wednesday, 0, DateTime(2024, 3, 6)},
        {"Sunday wraps around the week", DayOfWeek::Sunday, 0, DateTime(2024, 3, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Extensions::GetNextDayOfWeek(MondayTen, c.day, c.hour), c.expected);
    }
}

TEST(DateHelpersTest, NextDayOfWeekRefusesTimesOutsideTheDay) {
    // The error is caught by hand because its text matters here as well as its type. FAIL marks
    // the case where the call returns normally.
    try {
        Extensions::GetNextDayOfWeek(MondayTen, DayOfWeek::Monday, 24);
        FAIL() << "no error";
    } catch (const std::out_of_range& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find("Value is out of range: [0, 23]"), std::string::npos);
        // The text must name the parameter, so that a caller passing hour, minute and second can
        // tell which of them was refused.
        EXPECT_NE(text.find("'hour'"), std::string::npos);
    }
    EXPECT_THROW(Extensions::GetNextDayOfWeek(MondayTen, DayOfWeek::Monday, 0, 60), std::out_of_range);
    EXPECT_THROW(Extensions::GetNextDayOfWeek(MondayTen, DayOfWeek::Monday, 0, 0, -1), std::out_of_range);
    // The overload taking a span keeps the same bounds: a full day of 24 hours is already too
    // much, and a negative span is refused.
    EXPECT_THROW(Extensions::GetNextDayOfWeek(MondayTen, DayOfWeek::Monday, TimeSpan(24, 0, 0)), std::out_of_range);
    EXPECT_THROW(Extensions::GetNextDayOfWeek(MondayTen, DayOfWeek::Monday, TimeSpan(-1)), std::out_of_range);
}

// 10 March 2024 is the Sunday six days after Monday 4 March, so it gives the highest value of both
// numberings: 6 counted from 0 and 7 counted from 1.
TEST(DateHelpersTest, DayIndexCountsFromMonday) {
    EXPECT_EQ(Extensions::GetDayIndexWhenMondayIs0(MondayTen), 0);
    EXPECT_EQ(Extensions::GetDayIndexWhenMondayIs0(DateTime(2024, 3, 10)), 6);
    EXPECT_EQ(Extensions::GetDayIndexWhenMondayIs1(DateTime(2024, 3, 10)), 7);
}

// The difference is taken without its sign, so swapping the two dates changes nothing. A gap of
// exactly 2 s still matches, while one millisecond more does not.
TEST(DateHelpersTest, ApproximatelyIncludesTheEpsilon) {
    const TimeSpan twoSeconds = TimeSpan::FromSeconds(2);
    EXPECT_TRUE(Extensions::IsApproximately(MondayTen, MondayTen.AddSeconds(2), twoSeconds));
    EXPECT_TRUE(Extensions::IsApproximately(MondayTen.AddSeconds(2), MondayTen, twoSeconds));
    EXPECT_FALSE(Extensions::IsApproximately(MondayTen, MondayTen.AddSeconds(2.001), twoSeconds));
    EXPECT_TRUE(Extensions::IsNotApproximately(MondayTen, MondayTen.AddSeconds(2.001), twoSeconds));
}

TEST(DateHelpersTest, WeekdayFlags) {
    EXPECT_TRUE(DaysExtensions::IsWeekday(Days::Weekday));
    EXPECT_TRUE(DaysExtensions::IsWeekday(Days::Tuesday));
    // A mix of both kinds is neither weekday nor weekend: 33 is 1 + 32, and the Saturday in it
    // spoils the weekday answer just as the Monday spoils the weekend answer.
    EXPECT_FALSE(DaysExtensions::IsWeekday(static_cast<Days>(33)));  // Monday and Saturday
    EXPECT_TRUE(DaysExtensions::IsWeekend(Days::Weekend));
    EXPECT_FALSE(DaysExtensions::IsWeekend(static_cast<Days>(33)));
    // Any answers true to both questions where the mixed value 33 answers false to both, so it is
    // not treated as an ordinary mix of days.
    for (auto both : {Days::Any}) {
        EXPECT_TRUE(DaysExtensions::IsWeekday(both));
        EXPECT_TRUE(DaysExtensions::IsWeekend(both));
    }
    EXPECT_FALSE(DaysExtensions::IsWeekday(Days::None));
    EXPECT_FALSE(DaysExtensions::IsWeekend(Days::None));
}

TEST(DateHelpersTest, DateTimeOrTimeSpanGuardsTheSideItDoesNotHold) {
    // Only InvalidOperationException is turned into text; another exception type escapes and fails
    // the test. A read that succeeds gives "no error", which matches none of the expected
    // messages.
    auto messageOf = [](auto read) {
        try {
            read();
        } catch (const platform::InvalidOperationException& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    const DateTimeOrTimeSpan span(TimeSpan::FromMinutes(5));
    EXPECT_EQ(messageOf([&] { (void)span.dateTime(); }), "The DateTimeOrTimeSpan is TimeSpan.");
    EXPECT_EQ(span.timeSpan(), TimeSpan::FromMinutes(5));
    EXPECT_TRUE(span.isTimeSpan());
    const DateTimeOrTimeSpan date(MondayTen);
    EXPECT_EQ(messageOf([&] { (void)date.timeSpan(); }), "The DateTimeOrTimeSpan is DateTime.");
    EXPECT_TRUE(date.isDateTime());
    // A default-constructed value holds neither side. Even asking isDateTime raises then, so
    // isValid is the question that has to come first.
    const DateTimeOrTimeSpan invalid;
    EXPECT_FALSE(invalid.isValid());
    EXPECT_EQ(messageOf([&] { (void)invalid.isDateTime(); }), "The DateTimeOrTimeSpan is invalid.");
    EXPECT_EQ(messageOf([&] { (void)invalid.dateTime(); }), "The DateTimeOrTimeSpan is invalid.");
}

}  // namespace
