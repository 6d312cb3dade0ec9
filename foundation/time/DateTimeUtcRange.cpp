#include "foundation/time/DateTimeUtcRange.h"

#include "foundation/time/Common.h"
#include "foundation/time/DateTimeSerializer.h"
#include "foundation/time/RangeMembership.h"
#include "platform/base/Log.h"

namespace ombrix::utilities::common {

namespace {

using platform::DateTime;
using platform::DateTimeKind;

std::string dateTimeText(const DateTime& value) { return DateTimeSerializer::DateAndTime::ToString(value); }

}  // namespace

DateTimeUtcRange::DateTimeUtcRange(const DateTime& start, const DateTime& end, bool isRepeating)
    : _isRepeating(isRepeating),
      start_(DateTime::SpecifyKind(start, DateTimeKind::Utc)),
      end_(DateTime::SpecifyKind(end, DateTimeKind::Utc)) {
    RequireStartNotAfterEnd(start_, end_, dateTimeText(start_), dateTimeText(end_));
}

bool DateTimeUtcRange::Contains(const DateTime& value) const {
    return ContainsUtc(DateTime::SpecifyKind(value, DateTimeKind::Utc));
}

bool DateTimeUtcRange::ContainsUtc(const DateTime& value) const {
    if (value.kind() != DateTimeKind::Utc) {
        platform::Log::error("DateTimeUtcRange.ContainsUtc only supports UTC.");
        return false;
    }
    return RangeContains(start_, end_, _isRepeating, value);
}

bool DateTimeUtcRange::IsInRange(const DateTime& value, const DateTime& start, const DateTime& end, int addYears) {
    return RangeIsInRange(value, start, end, addYears);
}

bool DateTimeUtcRange::IsRangeGreaterThan365Days() const { return RangeLongerThanYear(start_, end_); }

void DateTimeUtcRange::ParseDateStrings() {
    const auto start = DateTimeSerializer::DateAndTime::ParseDateTimeUtc(_start, Common::UnixEpoch());
    const auto end = DateTimeSerializer::DateAndTime::ParseDateTimeUtc(_end, Common::UnixEpoch());
    RequireStartNotAfterEnd(start, end, dateTimeText(start), dateTimeText(end));
    start_ = start;
    end_ = end;
}

std::string DateTimeUtcRange::ToString() const { return "(" + dateTimeText(start_) + "-" + dateTimeText(end_) + ")"; }

bool DateTimeUtcRange::Equals(const DateTimeUtcRange& other) const {
    return _isRepeating == other._isRepeating && start_ == other.start_ && end_ == other.end_;
}

const platform::JsonFields<DateTimeUtcRange>& DateTimeUtcRange::jsonFields() {
    static const auto table = platform::JsonFields<DateTimeUtcRange>()
                                  .field("_start", &DateTimeUtcRange::_start)
                                  .field("_end", &DateTimeUtcRange::_end)
                                  .field("_isRepeating", &DateTimeUtcRange::_isRepeating);
    return table;
}

}  // namespace ombrix::utilities::common
