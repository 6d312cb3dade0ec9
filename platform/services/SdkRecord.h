#pragma once
// What a substitute SDK was asked to do: one JSON object a call, in order, each naming the call
// ("call") and its arguments. Tests read the record as JSON lines; a desktop game keeps it for the
// session's report. A substitute adds a line only for what it did, never for a start it did not
// simulate.
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::services {

class SdkRecord {
public:
    // `sdk` names the substitute in every line ("analytics", "social"...).
    explicit SdkRecord(std::string sdk) : sdk_(std::move(sdk)) {}

    // Adds {"sdk": ..., "call": call} followed by the fields given.
    void add(std::string_view call, nlohmann::ordered_json fields = nlohmann::ordered_json::object());
    // The same for a substitute that stands for several SDKs: the line names `sdk`.
    void addFor(std::string_view sdk, std::string_view call,
                nlohmann::ordered_json fields = nlohmann::ordered_json::object());
    const std::vector<nlohmann::ordered_json>& lines() const { return lines_; }
    // The lines of that call, in order.
    std::vector<nlohmann::ordered_json> calls(std::string_view call) const;
    size_t count(std::string_view call) const { return calls(call).size(); }
    // One JSON object a line, each ending in a line break.
    std::string JsonLines() const;
    // From now on every line is also appended to the file as it is added, after the lines so far.
    // Answers false, with one log line, when the file cannot be written; the record stays in memory.
    bool writeTo(const std::filesystem::path& file);

private:
    std::string sdk_;
    std::vector<nlohmann::ordered_json> lines_;
    std::filesystem::path file_;
};

}  // namespace platform::services
