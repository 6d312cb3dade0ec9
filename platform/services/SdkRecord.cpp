/*
 * Builds each call as one ordered JSON object, keeps it in memory and, once writeTo has succeeded,
 * also appends it to a file. The memory copy is kept whether or not the file write works.
 */
#include "platform/services/SdkRecord.h"

#include <fstream>

#include "platform/base/Log.h"

namespace platform::services {

namespace {

bool AppendLines(const std::filesystem::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << text;
    out.flush();
    return static_cast<bool>(out);
}

}  // namespace

void SdkRecord::add(std::string_view call, nlohmann::ordered_json fields) { addFor(sdk_, call, std::move(fields)); }

void SdkRecord::addFor(std::string_view sdk, std::string_view call, nlohmann::ordered_json fields) {
    nlohmann::ordered_json line = {{"sdk", std::string(sdk)}, {"call", std::string(call)}};
    // Fields that are not an object are dropped, and the line then holds just its sdk and call.
    if (fields.is_object())
        for (auto& [name, value] : fields.items()) line[name] = std::move(value);
    if (!file_.empty() && !AppendLines(file_, line.dump() + "\n")) {
        Log::error("SdkRecord | " + file_.string() + " cannot be written; the record stays in memory only");
        // Forgetting the path stops further attempts, so a broken file is logged once, not at each
        // call.
        file_.clear();
    }
    lines_.push_back(std::move(line));
}

bool SdkRecord::writeTo(const std::filesystem::path& file) {
    if (!AppendLines(file, JsonLines())) {
        Log::error("SdkRecord | " + file.string() + " cannot be written; the record stays in memory only");
        return false;
    }
    // Set after the earlier lines are written, so later ones follow them in order; on failure a
    // previous file stays in use.
    file_ = file;
    return true;
}

std::vector<nlohmann::ordered_json> SdkRecord::calls(std::string_view call) const {
    std::vector<nlohmann::ordered_json> found;
    for (const auto& line : lines_)
        if (line.at("call").get<std::string>() == call) found.push_back(line);
    return found;
}

std::string SdkRecord::JsonLines() const {
    std::string text;
    for (const auto& line : lines_) text += line.dump() + "\n";
    return text;
}

}  // namespace platform::services
