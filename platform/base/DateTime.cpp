/*
 * Turns calendar fields into one tick count and back; year, month and day are worked out afresh
 * from it at each call. The two civil conversions are inverses that count days from 1970, and
 * DaysFromYear1ToEpoch shifts between that origin and the ticks' own in year 1. Additions are
 * range-checked before a value is returned, while zone changes rely on DeviceTimeZone, which
 * clamps its results to the same range.
 */
#include "platform/base/DateTime.h"

#include <algorithm>
#include <stdexcept>

#include "platform/base/DeviceTimeZone.h"

namespace platform {

namespace {

// Days from 1970-01-01 to the civil date (proleptic Gregorian calendar).
int64_t daysFromCivil(int64_t y, int64_t m, int64_t d) {
    // Years are counted from March, so a leap day is the last day of its year and shifts no later
    // month. 2000-02-29 becomes year 1999, day 365, and ends as day 11016 since 1970.
    y -= m <= 2;
    // Division truncates toward zero, so negative years are shifted first to round the 400-year
    // era down.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil civilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. The last term matters only on the final day
    // of an era: 146096 - 100 + 4 - 1 = 145999 gives year 399, where 146000 would give 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

constexpr int64_t DaysFromYear1ToEpoch = DateTime::UnixEpochTicks / TimeSpan::TicksPerDay;

Civil civilOf(int64_t ticks) { return civilFromDays(ticks / TimeSpan::TicksPerDay - DaysFromYear1ToEpoch); }

int64_t checkedTicks(int64_t ticks) {
    if (ticks < 0 || ticks > DateTime::MaxTicks)
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    return ticks;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks)
        throw std::out_of_range("Ticks must be between DateTime.MinValue and DateTime.MaxValue.");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(year, month, day, 0, 0, 0, kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) : kind_(kind) {
    // The fields are checked before the conversion, which would silently turn an impossible date
    // into another day.
    if (!IsValid(year, month, day, hour, minute, second))
        throw std::out_of_range(
            "Year, Month, Day, Hour, Minute and Second parameters describe an un-representable DateTime.");
    const int64_t days = daysFromCivil(year, month, day) + DaysFromYear1ToEpoch;
    ticks_ = days * TimeSpan::TicksPerDay + hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute +
             second * TimeSpan::TicksPerSecond;
}

DateTime DateTime::FromUnixMicrosUtc(int64_t micros) {
    return DateTime(checkedTicks(TimeSpan::checkedAdd(UnixEpochTicks, micros * 10)), DateTimeKind::Utc);
}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) throw std::out_of_range("Month must be between one and twelve.");
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
    // The month is known to be 1..12 here, so DaysInMonth cannot throw and a bad date just yields
    // false.
    if (day < 1 || day > DaysInMonth(year, month)) return false;
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

int DateTime::year() const { return civilOf(ticks_).year; }
int DateTime::month() const { return civilOf(ticks_).month; }
int DateTime::day() const { return civilOf(ticks_).day; }

DayOfWeek DateTime::dayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    return DateTime(checkedTicks(TimeSpan::checkedAdd(ticks_, ticks)), kind_);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) throw std::out_of_range("Months value must be between +/-120000.");
    const Civil civil = civilOf(ticks_);
    // Months are counted from year 0 with January as 0: 2024-01-31 plus one month is 24289, which
    // splits into year 2024 and month 2, and the day drops to 29. The limit on months keeps this
    // sum within int.
    const int total = civil.year * 12 + (civil.month - 1) + months;
    const int year = total / 12;
    const int month = total % 12 + 1;
    // Must precede DaysInMonth: a negative total can leave a month below 1, but its year is then
    // below 1 too.
    if (year < 1 || year > 9999)
        throw std::out_of_range("The added or subtracted value results in an un-representable DateTime.");
    const int day = std::min(civil.day, DaysInMonth(year, month));
    return DateTime(DateTime(year, month, day).ticks() + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return DateTime(DeviceTimeZone::LocalToUtcTicks(ticks_), DateTimeKind::Utc);
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    return DateTime(DeviceTimeZone::UtcToLocalTicks(ticks_), DateTimeKind::Local);
}

}  // namespace platform
