#pragma once
// A range of dates read from configuration texts: `_start` and `_end` hold the dates in any form
// the common parse accepts and are the stored truth; Start and End are read from them around
// serialisation. The start is included, the end excluded; a repeating range repeats every year.
// A start later than the end is refused with an argument error.
#include <string>

#include "foundation/time/RangeJsonCodec.h"
#include "platform/base/DateTime.h"
#include "platform/json/JsonFields.h"

namespace ombrix::utilities::common {

class DateRange {
public:
    DateRange() = default;
    DateRange(const platform::DateTime& start, const platform::DateTime& end, bool isRepeating);

    const platform::DateTime& start() const { return start_; }
    void SetStart(const platform::DateTime& value) { start_ = value; }
    const platform::DateTime& end() const { return end_; }
    void SetEnd(const platform::DateTime& value) { end_ = value; }
    bool isRepeating() const { return _isRepeating; }

    bool Contains(const platform::DateTime& value) const;
    // The value moved by `addYears` whole years lies in [start, end).
    static bool IsInRange(const platform::DateTime& value, const platform::DateTime& start,
                          const platform::DateTime& end, int addYears = 0);
    bool IsRangeGreaterThan365Days() const;

    void OnBeforeSerialize() { ParseDateStrings(); }
    void OnAfterDeserialize() { ParseDateStrings(); }

    std::string ToString() const;
    bool Equals(const DateRange& other) const;
    bool operator==(const DateRange& other) const { return Equals(other); }

    static const platform::JsonFields<DateRange>& jsonFields();
    static constexpr const char* LogName = "DateRange";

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
struct platform::JsonCodec<ombrix::utilities::common::DateRange>
    : ombrix::utilities::common::RangeJsonCodec<ombrix::utilities::common::DateRange> {};
