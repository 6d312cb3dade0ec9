#pragma once
// One analytics event: its name and its text, integer and decimal parameters, each a list of
// (name, value) pairs in the order they were added. The two number lists may be absent.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ombrix::analytics {

struct EventData {
    using TextParameters = std::vector<std::pair<std::string, std::string>>;
    using LongParameters = std::vector<std::pair<std::string, int64_t>>;
    using DoubleParameters = std::vector<std::pair<std::string, double>>;

    EventData() = default;
    EventData(std::string eventName, TextParameters parameters,
              std::optional<LongParameters> longParameters = std::nullopt,
              std::optional<DoubleParameters> doubleParameters = std::nullopt)
        : eventName(std::move(eventName)),
          parameters(std::move(parameters)),
          longParameters(std::move(longParameters)),
          doubleParameters(std::move(doubleParameters)) {}

    std::string eventName;
    TextParameters parameters;
    std::optional<LongParameters> longParameters;
    std::optional<DoubleParameters> doubleParameters;

    // One line of JSON: {"event": name, "parameters": {...}, "long": {...}, "double": {...}}, the
    // absent lists left out.
    std::string ToJsonLine() const;
};

}  // namespace ombrix::analytics
