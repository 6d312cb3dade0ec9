#pragma once
// Either a date-time or a time span, for settings that may give a fixed moment or a duration.
// A default value holds neither and is invalid; reading the side it does not hold is an
// invalid-operation error.
#include "platform/base/DateTime.h"
#include "platform/base/TimeSpan.h"

namespace ombrix::utilities::common {

class DateTimeOrTimeSpan {
public:
    DateTimeOrTimeSpan() = default;
    explicit DateTimeOrTimeSpan(const platform::DateTime& dateTime)
        : _dateTime(dateTime), _isValid(true), _isDateTime(true) {}
    explicit DateTimeOrTimeSpan(const platform::TimeSpan& timeSpan) : _timeSpan(timeSpan), _isValid(true) {}

    const platform::DateTime& dateTime() const;
    const platform::TimeSpan& timeSpan() const;
    bool isValid() const { return _isValid; }
    bool isDateTime() const;
    bool isTimeSpan() const;

private:
    void RequireValid() const;

    platform::DateTime _dateTime;
    platform::TimeSpan _timeSpan;
    bool _isValid = false;
    bool _isDateTime = false;
};

}  // namespace ombrix::utilities::common
