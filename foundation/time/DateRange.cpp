#include "foundation/time/DateRange.h"

#include "foundation/time/Common.h"
#include "foundation/time/DateTimeSerializer.h"
#include "foundation/time/RangeMembership.h"

namespace ombrix::utilities::common {

namespace {

std::string dateText(const platform::DateTime& value) { return DateTimeSerializer::Date::ToDateString(value); }

}  // namespace

DateRange::DateRange(const platform::DateTime& start, const platform::DateTime& end, bool isRepeating)
    : _isRepeating(isRepeating), start_(start), end_(end) {
    RequireStartNotAfterEnd(start_, end_, dateText(start_), dateText(end_));
}

bool DateRange::Contains(const platform::DateTime& value) const {
    return RangeContains(start_, end_, _isRepeating, value);
}

bool DateRange::IsInRange(const platform::DateTime& value, const platform::DateTime& start,
                          const platform::DateTime& end, int addYears) {
    return RangeIsInRange(value, start, end, addYears);
}

bool DateRange::IsRangeGreaterThan365Days() const { return RangeLongerThanYear(start_, end_); }

void DateRange::ParseDateStrings() {
    const auto start = DateTimeSerializer::Date::FromDateString(_start, Common::UnixEpoch());
    const auto end = DateTimeSerializer::Date::FromDateString(_end, Common::UnixEpoch());
    RequireStartNotAfterEnd(start, end, dateText(start), dateText(end));
    start_ = start;
    end_ = end;
}

std::string DateRange::ToString() const { return "(" + dateText(start_) + "-" + dateText(end_) + ")"; }

bool DateRange::Equals(const DateRange& other) const {
    return _isRepeating == other._isRepeating && start_ == other.start_ && end_ == other.end_;
}

const platform::JsonFields<DateRange>& DateRange::jsonFields() {
    static const auto table = platform::JsonFields<DateRange>()
                                  .field("_start", &DateRange::_start)
                                  .field("_end", &DateRange::_end)
                                  .field("_isRepeating", &DateRange::_isRepeating);
    return table;
}

}  // namespace ombrix::utilities::common
