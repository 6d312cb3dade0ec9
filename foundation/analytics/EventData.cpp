#include "foundation/analytics/EventData.h"

#include "platform/json/Json.h"

namespace ombrix::analytics {

namespace {

template <class List>
platform::Json Object(const List& list) {
    platform::Json object = platform::Json::object();
    for (const auto& [name, value] : list) object[name] = value;
    return object;
}

}  // namespace

std::string EventData::ToJsonLine() const {
    platform::Json line = platform::Json::object();
    line["event"] = eventName;
    line["parameters"] = Object(parameters);
    if (longParameters) line["long"] = Object(*longParameters);
    if (doubleParameters) line["double"] = Object(*doubleParameters);
    return line.dump();
}

}  // namespace ombrix::analytics
