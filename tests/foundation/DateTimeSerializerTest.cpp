// Dates as configuration records and save data write them: the common parse and its steps, the
// fixed text forms, Unix seconds, and the same results whatever the device's zone and locale.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/time/DateTimeSerializer.h"
#include "platform/base/Exceptions.h"
#include "tests/support/TimeZoneScope.h"

namespace {

using ombrix::utilities::common::DateTimeSerializer;
using platform::DateTime;
using platform::DateTimeKind;
using velmora_test::TimeZoneScope;

constexpr const char* Kolkata = "Asia/Kolkata";  // UTC+05:30, no daylight saving

// The kind has a column of its own because comparing two DateTime values does not look at it:
// tests below find Local and UTC results equal to unmarked dates. A wrong kind would go unnoticed
// otherwise.
struct CommonParseCase {
    const char* text;
    bool assumeLocal;
    DateTime expected;
    DateTimeKind kind;
};

// The zone is fixed so that the device-time results are known numbers. For a plain date text
// assumeLocal only sets the mark and leaves the clock reading alone, but for Unix seconds it
// converts: 1709251200 is midnight UTC on 1 March 2024 and becomes 05:30. A text ending in Z
// becomes device time even with assumeLocal false, 10:30 turning into 16:00.
TEST(DateTimeSerializerTest, CommonParseReadsEachAcceptedForm) {
    TimeZoneScope zone(Kolkata);
    const CommonParseCase cases[] = {
        {"2024-03-01", false, DateTime(2024, 3, 1), DateTimeKind::Unspecified},
        {"2024-03-01", true, DateTime(2024, 3, 1), DateTimeKind::Local},
        {"01.03.2024 10:30", false, DateTime(2024, 3, 1, 10, 30, 0), DateTimeKind::Unspecified},
        {"01/03/2024 10:30:15", true, DateTime(2024, 3, 1, 10, 30, 15), DateTimeKind::Local},
        {"2024.03.01 10:30", false, DateTime(2024, 3, 1, 10, 30, 0), DateTimeKind::Unspecified},
        {"1709251200", false, DateTime(2024, 3, 1), DateTimeKind::Utc},
        // The same instant in device time (UTC+05:30).
        {"1709251200", true, DateTime(2024, 3, 1, 5, 30, 0), DateTimeKind::Local},
        // The round-trip form with a zone is converted to device time.
        {"2024-03-01T10:30:00Z", false, DateTime(2024, 3, 1, 16, 0, 0), DateTimeKind::Local},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.assumeLocal ? " local" : ""));
        DateTime result;
        // A failed ASSERT leaves the whole test, so the result is never examined after a failed
        // parse; the remaining cases do not run then either.
        ASSERT_TRUE(DateTimeSerializer::TryParseFromDateTimeString(c.text, result, c.assumeLocal));
        EXPECT_EQ(result.ticks(), c.expected.ticks());
        EXPECT_EQ(result.kind(), c.kind);
    }
}

TEST(DateTimeSerializerTest, CommonParseRefusesTextsOfNoAcceptedForm) {
    // Each text breaks one rule: nothing to read, a day that February lacks, single-digit day and
    // month, hour 24, a trailing space, a word, and the round-trip form without its zone.
    for (const char* text : {"", "2024-02-30", "1/3/2024 10:30", "01/03/2024 24:00", "01/03/2024 10:30 ", "tomorrow",
                             "2024-03-01T10:30"}) {
        SCOPED_TRACE(text);
        DateTime result;
        EXPECT_FALSE(DateTimeSerializer::TryParseFromDateTimeString(text, result, false));
    }
}

// A day-first text must never be read month-first: the general parse of some cultures (and the
// invariant one) reads "01/03/2024" as the 3rd of January.
TEST(DateTimeSerializerTest, DayFirstTextsAreReadDayFirst) {
    for (const char* text : {"01/03/2024 10:30", "01/03/2024 10:30:00", "01-03-2024 10:30"}) {
        SCOPED_TRACE(text);
        DateTime result;
        ASSERT_TRUE(DateTimeSerializer::TryParseFromDateTimeString(text, result, false));
        EXPECT_EQ(result.month(), 3);
        EXPECT_EQ(result.day(), 1);
    }
}

// A Try form answers false for Unix seconds outside the date range instead of failing.
TEST(DateTimeSerializerTest, UnixSecondsBeyondTheDateRangeAreNoDate) {
    // The start value differs from MinValue, so the check below can pass only if a failed attempt
    // has written MinValue into the result.
    DateTime result(5);
    // This is one second after the last second of the year 9999. The negative number in the next
    // call is one second before the start of the year 1, so both ends are tested at their first
    // refused value.
    EXPECT_FALSE(DateTimeSerializer::TryParseFromDateTimeString("253402300800", result, false));
    EXPECT_FALSE(DateTimeSerializer::Legacy::TryParseTimestampOrDateTime("-62135596801", result));
    EXPECT_EQ(result, DateTime::MinValue());
    // The last second that still is a date must be accepted, which shows that the upper bound is
    // not drawn one too early.
    EXPECT_TRUE(DateTimeSerializer::Legacy::TryParseTimestampOrDateTime("253402300799", result));
    EXPECT_EQ(result, DateTime(9999, 12, 31, 23, 59, 59));
    // The largest signed 64-bit number still reads as a number but lies far beyond the date range.
    // It has to end in the default and not in an overflow while the seconds are scaled.
    EXPECT_EQ(DateTimeSerializer::Legacy::ParseTimestampOrDateTime("9223372036854775807", DateTime(2020, 1, 1)),
              DateTime(2020, 1, 1));
}

TEST(DateTimeSerializerTest, SerializeDateTimeKeepsMinutesAndReadsBackLocal) {
    // The legacy form has no seconds, so 10:30:45 is stored as 10:30 and the 45 seconds are lost
    // on the way back. DateAndTime::ToString below keeps them; the two forms are not
    // interchangeable where seconds matter.
    const std::string text = DateTimeSerializer::Legacy::SerializeDateTime(DateTime(2024, 3, 1, 10, 30, 45));
    EXPECT_EQ(text, "01/03/2024 10:30");
    const DateTime back = DateTimeSerializer::DateAndTime::ParseDateTimeLocal(text);
    EXPECT_EQ(back, DateTime(2024, 3, 1, 10, 30, 0));
    EXPECT_EQ(back.kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTimeSerializer::DateAndTime::ToString(DateTime(2024, 3, 1, 10, 30, 45)), "01/03/2024 10:30:45");
    EXPECT_EQ(DateTimeSerializer::Date::ToDateString(DateTime(2024, 3, 1, 10, 30, 45)), "2024-03-01");
    // Without a format the date is written year first; a given format replaces that, here with a
    // two-digit year.
    EXPECT_EQ(DateTimeSerializer::Date::ToDateString(DateTime(2024, 3, 1), "dd.MM.yy"), "01.03.24");
}

// The text carries no zone, so it is taken as UTC as it stands. The three zones lie on, ahead of
// and behind UTC; a detour through device time would shift the ticks in two of them.
TEST(DateTimeSerializerTest, ParseDateTimeUtcIsTheSameInEveryZoneAndLocale) {
    const DateTime expected(2024, 3, 1, 10, 30, 0);
    for (const char* zone : {"UTC", Kolkata, "America/New_York"}) {
        SCOPED_TRACE(zone);
        // The scope lives inside the loop body, so it ends with each round before the next zone is
        // set.
        TimeZoneScope scope(zone);
        const DateTime parsed = DateTimeSerializer::DateAndTime::ParseDateTimeUtc("01/03/2024 10:30:00");
        EXPECT_EQ(parsed.ticks(), expected.ticks());
        EXPECT_EQ(parsed.kind(), DateTimeKind::Utc);
    }
}

// A machine that has the locale sources but not the compiled German locale gets it compiled into
// a folder of the test's own, which setlocale then reads through LOCPATH.
bool UseGermanLocale() {
    // setlocale both asks and switches: a result other than null means that the German locale is
    // already active and nothing has to be compiled.
    if (std::setlocale(LC_ALL, "de_DE.UTF-8")) return true;
    const auto folder = std::filesystem::temp_directory_path() / "velmora_test_locales";
    std::filesystem::create_directories(folder);
    const std::string command =
        "localedef -i de_DE -f UTF-8 '" + (folder / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    // A non-zero exit status counts as not available. The command's own output is discarded, so
    // the caller's assertion message is what explains the failure.
    if (std::system(command.c_str()) != 0) return false;
    // The variable must be set before the second setlocale call, which searches that folder for
    // the compiled locale.
    setenv("LOCPATH", folder.c_str(), 1);
    return std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
}

TEST(DateTimeSerializerTest, ParseDateTimeUtcIgnoresTheLocale) {
    // Called with null, setlocale only reports the current locale. The name is copied into a
    // string because later calls may overwrite the storage behind the returned pointer.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    ASSERT_TRUE(UseGermanLocale())
        << "the de_DE.UTF-8 locale is neither installed nor can be compiled (package locales)";
    // Parsing and printing both happen under the German locale, which usually separates dates with
    // dots, so a dependence on the locale would show in the slashes. The earlier locale is put
    // back before the checks, and their outcome cannot keep it from being restored.
    const DateTime parsed = DateTimeSerializer::DateAndTime::ParseDateTimeUtc("01/03/2024 10:30:00");
    const std::string printed = DateTimeSerializer::DateAndTime::ToString(parsed);
    std::setlocale(LC_ALL, previous.c_str());
    EXPECT_EQ(parsed, DateTime(2024, 3, 1, 10, 30, 0));
    EXPECT_EQ(printed, "01/03/2024 10:30:00");
}

TEST(DateTimeSerializerTest, ParsingWithoutDefaultRaisesAFormatError) {
    // The UTC parse wants a day-first text with a time, and ParseDate in the next line does not
    // take the day-first form. Without a default there is nothing to return, so both raise.
    EXPECT_THROW(DateTimeSerializer::DateAndTime::ParseDateTimeUtc("2024-03-01"), platform::FormatException);
    EXPECT_THROW(DateTimeSerializer::Legacy::ParseDate("01/03/2024"), platform::FormatException);
    const DateTime fallback(2000, 1, 1);
    // The fallback is passed in unmarked and comes back with the kind the method promises, UTC
    // here and Local in the last check. Callers can rely on the kind even when the text was
    // unreadable.
    const DateTime utc = DateTimeSerializer::DateAndTime::ParseDateTimeUtc("nonsense", fallback);
    EXPECT_EQ(utc, fallback);
    EXPECT_EQ(utc.kind(), DateTimeKind::Utc);
    EXPECT_EQ(DateTimeSerializer::DateAndTime::ParseDateTimeLocal("nonsense", fallback).kind(), DateTimeKind::Local);
}

TEST(DateTimeSerializerTest, FromDateStringKeepsTheDateMarkedLocal) {
    const DateTime fallback(1999, 9, 9);
    // The time of day is read and then dropped, leaving midnight.
    const DateTime date = DateTimeSerializer::Date::FromDateString("01/03/2024 10:30", fallback);
    EXPECT_EQ(date, DateTime(2024, 3, 1));
    EXPECT_EQ(date.kind(), DateTimeKind::Local);
    EXPECT_EQ(DateTimeSerializer::Date::FromDateString("garbage", fallback), fallback);
    EXPECT_EQ(DateTimeSerializer::Date::FromDateString("2024|03|01", fallback, "yyyy'|'MM'|'dd"), DateTime(2024, 3, 1));
    // A given format is the only one tried: this text would be readable in the usual date form,
    // yet it does not fit dd/MM/yyyy and gives the fallback.
    EXPECT_EQ(DateTimeSerializer::Date::FromDateString("2024-03-01", fallback, "dd/MM/yyyy"), fallback);
}

// Only a value marked UTC is taken as it stands; others are first converted from device time. The
// half second before 1970 is -0.5 s and must give -1, where cutting off toward zero would give 0.
TEST(DateTimeSerializerTest, UnixSecondsFollowTheValuesKind) {
    TimeZoneScope zone(Kolkata);
    using Timestamp = DateTimeSerializer::Timestamp;
    EXPECT_EQ(Timestamp::ToUnixTimeSeconds(DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc)), 1709251200);
    // Local and unmarked values are device time: 05:30 in Kolkata is midnight UTC.
    EXPECT_EQ(Timestamp::ToUnixTimeSeconds(DateTime(2024, 3, 1, 5, 30, 0, DateTimeKind::Local)), 1709251200);
    EXPECT_EQ(Timestamp::ToUnixTimeSeconds(DateTime(2024, 3, 1, 5, 30, 0)), 1709251200);
    // Whole seconds round toward the past, also before 1970.
    EXPECT_EQ(Timestamp::ToUnixTimeSeconds(DateTime(1969, 12, 31, 23, 59, 59, DateTimeKind::Utc).AddTicks(5'000'000)),
              -1);
    EXPECT_EQ(Timestamp::FromUnixTimeSecondsUtc(1709251200), DateTime(2024, 3, 1));
    EXPECT_EQ(Timestamp::FromUnixTimeSecondsLocal(1709251200), DateTime(2024, 3, 1, 5, 30, 0));
    EXPECT_EQ(Timestamp::FromUnixTimeSecondsLocal(1709251200).kind(), DateTimeKind::Local);
    // The direct conversion raises for the first second after the year 9999, unlike the Try forms,
    // which answer false for the same number.
    EXPECT_THROW(Timestamp::FromUnixTimeSeconds(253402300800), std::out_of_range);
}

TEST(DateTimeSerializerTest, LegacyTimestampOrDateTimeForms) {
    TimeZoneScope zone(Kolkata);
    using Legacy = DateTimeSerializer::Legacy;
    const DateTime fallback(2000, 1, 1);
    // Spaces around the number are accepted, and without the flag the result is the UTC reading.
    // With the flag the next line gets the same instant in device time, 05:30.
    EXPECT_EQ(Legacy::ParseTimestampOrDateTime(" 1709251200 ", fallback), DateTime(2024, 3, 1));
    EXPECT_EQ(Legacy::ParseTimestampOrDateTime("1709251200", fallback, true), DateTime(2024, 3, 1, 5, 30, 0));
    EXPECT_EQ(Legacy::ParseTimestampOrDateTime("01.03.2024 10:30", fallback).kind(), DateTimeKind::Utc);
    // The default is marked by the same flag as a parsed value: Local with it, while the line
    // above shows UTC without it.
    EXPECT_EQ(Legacy::ParseTimestampOrDateTime("x", fallback, true).kind(), DateTimeKind::Local);
    // A given format decides the order of day and month, so 03/01 is 1 March here although the
    // common forms are day first.
    EXPECT_EQ(Legacy::ParseTimestampOrDateTime("03/01/2024", fallback, "MM/dd/yyyy"), DateTime(2024, 3, 1));
    EXPECT_EQ(Legacy::ParseTimestampOrDateTime("2024-03-01T00:00:00", fallback, ""), DateTime(2024, 3, 1));
    // The format asks for a time that the text lacks, so the default is returned; a partial match
    // does not count.
    EXPECT_EQ(Legacy::ParseTimestampOrDateTime("03/01/2024", fallback, "dd/MM/yyyy HH:mm"), fallback);
    // Midnight in Kolkata is 5.5 hours, or 19800 s, before midnight UTC: 1709251200 - 19800 =
    // 1709231400. A text that already is a timestamp passes through unchanged, as the next line
    // shows.
    EXPECT_EQ(Legacy::ConvertToTimestamp("2024-03-01", fallback), "1709231400");  // unmarked: device time
    EXPECT_EQ(Legacy::ConvertToTimestamp("1709251200", fallback), "1709251200");
}

}  // namespace
