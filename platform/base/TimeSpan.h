/*
 * Stores a duration as one 64-bit tick count, from which parts and totals are worked out on
 * demand. The From functions pass through fromUnits, and addition, subtraction and negation
 * through checkedAdd; these two places hold the range checks. The constructors do no checking of
 * their own.
 */
#pragma once
// A signed length of time in ticks of 100 ns, the resolution the game's stored dates use.
// Conversions from seconds round to the nearest tick; arithmetic that leaves the 64-bit range
// is an out-of-range error rather than a silent wrap.
#include <cmath>
#include <compare>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace platform {

class TimeSpan {
public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = TicksPerSecond * 60;
    static constexpr int64_t TicksPerHour = TicksPerMinute * 60;
    static constexpr int64_t TicksPerDay = TicksPerHour * 24;

    constexpr TimeSpan() = default;
    constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}
    // The int64_t constants widen each product. 1 h 30 min 5 s is 5405 s, or 54,050,000,000 ticks.
    constexpr TimeSpan(int hours, int minutes, int seconds)
        : ticks_(hours * TicksPerHour + minutes * TicksPerMinute + seconds * TicksPerSecond) {}

    static constexpr TimeSpan Zero() { return TimeSpan(); }
    static TimeSpan FromSeconds(double seconds) { return fromUnits(seconds, TicksPerSecond); }
    static TimeSpan FromMilliseconds(double ms) { return fromUnits(ms, TicksPerMillisecond); }
    static TimeSpan FromMinutes(double minutes) { return fromUnits(minutes, TicksPerMinute); }
    static TimeSpan FromHours(double hours) { return fromUnits(hours, TicksPerHour); }
    static TimeSpan FromDays(double days) { return fromUnits(days, TicksPerDay); }

    constexpr int64_t ticks() const { return ticks_; }
    // Division and remainder truncate towards zero, so the parts of a negative span are negative
    // or zero: -90 minutes reads as -1 hours and -30 minutes.
    constexpr int days() const { return static_cast<int>(ticks_ / TicksPerDay); }
    constexpr int hours() const { return static_cast<int>(ticks_ / TicksPerHour % 24); }
    constexpr int minutes() const { return static_cast<int>(ticks_ / TicksPerMinute % 60); }
    constexpr int seconds() const { return static_cast<int>(ticks_ / TicksPerSecond % 60); }
    double totalDays() const { return static_cast<double>(ticks_) / TicksPerDay; }
    double totalHours() const { return static_cast<double>(ticks_) / TicksPerHour; }
    double totalMinutes() const { return static_cast<double>(ticks_) / TicksPerMinute; }
    double totalSeconds() const { return static_cast<double>(ticks_) / TicksPerSecond; }
    double totalMilliseconds() const { return static_cast<double>(ticks_) / TicksPerMillisecond; }

    TimeSpan operator+(TimeSpan other) const { return TimeSpan(checkedAdd(ticks_, other.ticks_)); }
    TimeSpan operator-(TimeSpan other) const {
        // The smallest value has no positive counterpart in 64 bits, so negating it below would
        // overflow.
        if (other.ticks_ == std::numeric_limits<int64_t>::min()) throw std::out_of_range("TimeSpan overflowed.");
        return TimeSpan(checkedAdd(ticks_, -other.ticks_));
    }
    // Going through subtraction makes the smallest value throw here, and so in Duration too.
    TimeSpan operator-() const { return TimeSpan() - *this; }
    TimeSpan Duration() const { return ticks_ < 0 ? -*this : *this; }

    constexpr auto operator<=>(const TimeSpan&) const = default;

    static int64_t checkedAdd(int64_t a, int64_t b) {
        int64_t sum = 0;
        // The builtin reports the overflow without performing a signed overflow, which would be
        // undefined behaviour.
        if (__builtin_add_overflow(a, b, &sum)) throw std::out_of_range("TimeSpan overflowed.");
        return sum;
    }

private:
    static TimeSpan fromUnits(double value, int64_t ticksPerUnit) {
        // 1.5 ms gives 15,000 ticks. In the default rounding mode an exact half goes to the even
        // tick.
        const double ticks = std::nearbyint(value * static_cast<double>(ticksPerUnit));
        // 2^63 itself is not representable: refuse from there on.
        if (!(std::fabs(ticks) < 9.2233720368547758e18)) throw std::out_of_range("TimeSpan overflowed.");
        // In range by now: the negated test above also refuses NaN, for which every comparison is
        // false.
        return TimeSpan(static_cast<int64_t>(ticks));
    }

    int64_t ticks_ = 0;
};

}  // namespace platform
