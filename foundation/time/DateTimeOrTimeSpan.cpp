#include "foundation/time/DateTimeOrTimeSpan.h"

#include "platform/base/Exceptions.h"

namespace ombrix::utilities::common {

void DateTimeOrTimeSpan::RequireValid() const {
    if (!_isValid) throw platform::InvalidOperationException("The DateTimeOrTimeSpan is invalid.");
}

const platform::DateTime& DateTimeOrTimeSpan::dateTime() const {
    RequireValid();
    if (!_isDateTime) throw platform::InvalidOperationException("The DateTimeOrTimeSpan is TimeSpan.");
    return _dateTime;
}

const platform::TimeSpan& DateTimeOrTimeSpan::timeSpan() const {
    RequireValid();
    if (_isDateTime) throw platform::InvalidOperationException("The DateTimeOrTimeSpan is DateTime.");
    return _timeSpan;
}

bool DateTimeOrTimeSpan::isDateTime() const {
    RequireValid();
    return _isDateTime;
}

bool DateTimeOrTimeSpan::isTimeSpan() const {
    RequireValid();
    return !_isDateTime;
}

}  // namespace ombrix::utilities::common
