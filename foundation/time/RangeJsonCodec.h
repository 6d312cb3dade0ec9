#pragma once
// The JSON form of the date ranges: their three stored fields. Reading runs the range's
// after-deserialise step, so Start and End follow the texts; a stored range whose start is later
// than its end is refused with an error line naming both dates, and the value keeps what it had.
#include <stdexcept>
#include <string>

#include "platform/base/Log.h"
#include "platform/json/JsonFields.h"

namespace ombrix::utilities::common {

template <class Range>
struct RangeJsonCodec {
    static void write(const Range& value, platform::Json& out) {
        out = platform::Json::object();
        Range::jsonFields().write(value, out);
    }
    static bool read(const platform::Json& in, Range& value, platform::JsonReadIssues* issues) {
        if (!in.is_object()) return false;
        Range copy = value;
        Range::jsonFields().read(in, copy, issues);
        try {
            copy.OnAfterDeserialize();
        } catch (const std::invalid_argument& error) {
            platform::Log::error(std::string(Range::LogName) + " | " + error.what());
            return false;
        }
        value = std::move(copy);
        return true;
    }
};

}  // namespace ombrix::utilities::common
