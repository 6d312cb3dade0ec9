#pragma once
// A range of UTC date-times read from remote records: its texts are date-and-time texts of the
// accepted patterns, read as UTC wall times. Membership is asked in UTC only; a value of another
// kind is logged and answered false by ContainsUtc (Contains marks its value UTC first).
#include <string>

#include "foundation/time/RangeJsonCodec.h"
#include "platform/base/DateTime.h"
#include "platform/json/JsonFields.h"

namespace ombrix::utilities::common {

class DateTimeUtcRange {
public:
    DateTimeUtcRange() = default;
    // Marks both values UTC without converting them.
    DateTimeUtcRange(const platform::DateTime& start, const platform::DateTime& end, bool isRepeating);

    const platform::DateTime& start() const { return start_; }
    void SetStart(const platform::DateTime& value) { start_ = value; }
    const platform::DateTime& end() const { return end_; }
    void SetEnd(const platform::DateTime& value) { end_ = value; }
    bool isRepeating() const { return _isRepeating; }

    bool Contains(const platform::DateTime& value) const;
    bool ContainsUtc(const platform::DateTime& value) const;
    static bool IsInRange(const platform::DateTime& value, const platform::DateTime& start,
                          const platform::DateTime& end, int addYears = 0);
    bool IsRangeGreaterThan365Days() const;

    void OnBeforeSerialize() { ParseDateStrings(); }
    void OnAfterDeserialize() { ParseDateStrings(); }

    std::string ToString() const;
    bool Equals(const DateTimeUtcRange& other) const;
    bool operator==(const DateTimeUtcRange& other) const { return Equals(other); }

    static const platform::JsonFields<DateTimeUtcRange>& jsonFields();
    static constexpr const char* LogName = "DateTimeUtcRange";

    std::string _start;
    std::string _end;
    bool _isRepeating = false;

private:
    void ParseDateStrings();

    platform::DateTime start_;
    platform::DateTime end_;
};

}  // namespace ombrix::utilities::common

template <>
struct platform::JsonCodec<ombrix::utilities::common::DateTimeUtcRange>
    : ombrix::utilities::common::RangeJsonCodec<ombrix::utilities::common::DateTimeUtcRange> {};
