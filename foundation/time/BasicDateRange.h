#pragma once
// The one shape of the date ranges read from configuration texts and remote records: `_start`
// and `_end` hold the texts and are the stored truth; Start and End are read from them around
// serialisation. The start is included, the end excluded; a repeating range repeats every year.
// A start later than the end is refused with an argument error.
//
// A range's Form says how its texts read and print, and which kind a value is given before it is
// kept or asked about (`Mark`); a Form that asks in UTC only (`UtcOnly`) gives the range
// ContainsUtc, which logs and answers false for a value of another kind.
#include <string>

#include "foundation/time/RangeJsonCodec.h"
#include "foundation/time/RangeMembership.h"
#include "platform/base/DateTime.h"
#include "platform/base/Log.h"
#include "platform/json/JsonFields.h"

namespace ombrix::utilities::common {

template <class Form>
class BasicDateRange {
public:
    BasicDateRange() = default;
    BasicDateRange(const platform::DateTime& start, const platform::DateTime& end, bool isRepeating)
        : _isRepeating(isRepeating), start_(Form::Mark(start)), end_(Form::Mark(end)) {
        RequireStartNotAfterEnd(start_, end_, Form::Text(start_), Form::Text(end_));
    }

    const platform::DateTime& start() const { return start_; }
    void SetStart(const platform::DateTime& value) { start_ = value; }
    const platform::DateTime& end() const { return end_; }
    void SetEnd(const platform::DateTime& value) { end_ = value; }
    bool isRepeating() const { return _isRepeating; }

    bool Contains(const platform::DateTime& value) const {
        return RangeContains(start_, end_, _isRepeating, Form::Mark(value));
    }
    bool ContainsUtc(const platform::DateTime& value) const requires Form::UtcOnly {
        if (value.kind() != platform::DateTimeKind::Utc) {
            platform::Log::error(std::string(Form::LogName) + ".ContainsUtc only supports UTC.");
            return false;
        }
        return RangeContains(start_, end_, _isRepeating, value);
    }
    // The value moved by `addYears` whole years lies in [start, end).
    static bool IsInRange(const platform::DateTime& value, const platform::DateTime& start,
                          const platform::DateTime& end, int addYears = 0) {
        return RangeIsInRange(value, start, end, addYears);
    }
    bool IsRangeGreaterThan365Days() const { return RangeLongerThanYear(start_, end_); }

    void OnBeforeSerialize() { ParseDateStrings(); }
    void OnAfterDeserialize() { ParseDateStrings(); }

    std::string ToString() const { return "(" + Form::Text(start_) + "-" + Form::Text(end_) + ")"; }
    bool Equals(const BasicDateRange& other) const {
        return _isRepeating == other._isRepeating && start_ == other.start_ && end_ == other.end_;
    }
    bool operator==(const BasicDateRange& other) const { return Equals(other); }

    static const platform::JsonFields<BasicDateRange>& jsonFields() {
        static const auto table = platform::JsonFields<BasicDateRange>()
                                      .field("_start", &BasicDateRange::_start)
                                      .field("_end", &BasicDateRange::_end)
                                      .field("_isRepeating", &BasicDateRange::_isRepeating);
        return table;
    }
    static constexpr const char* LogName = Form::LogName;

    std::string _start;
    std::string _end;
    bool _isRepeating = false;

private:
    void ParseDateStrings() {
        const auto start = Form::Parse(_start);
        const auto end = Form::Parse(_end);
        RequireStartNotAfterEnd(start, end, Form::Text(start), Form::Text(end));
        start_ = start;
        end_ = end;
    }

    platform::DateTime start_;
    platform::DateTime end_;
};

}  // namespace ombrix::utilities::common

template <class Form>
struct platform::JsonCodec<ombrix::utilities::common::BasicDateRange<Form>>
    : ombrix::utilities::common::RangeJsonCodec<ombrix::utilities::common::BasicDateRange<Form>> {};
