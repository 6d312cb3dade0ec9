#include "platform/services/SdkRecord.h"

namespace platform::services {

void SdkRecord::add(std::string_view call, nlohmann::ordered_json fields) {
    nlohmann::ordered_json line = {{"sdk", sdk_}, {"call", std::string(call)}};
    if (fields.is_object())
        for (auto& [name, value] : fields.items()) line[name] = std::move(value);
    lines_.push_back(std::move(line));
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
