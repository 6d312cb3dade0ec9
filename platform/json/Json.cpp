#include "platform/json/Json.h"

namespace platform {

namespace {

// The longest piece of a refused value quoted in an account line.
constexpr size_t QuotedValueChars = 40;

std::string Quote(const Json& value) {
    std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (text.size() > QuotedValueChars) {
        text.resize(QuotedValueChars);
        text += "...";
    }
    return text;
}

// One pass over the text that measures what the parser would build: the nesting depth and the
// members of each object. Outside strings every bracket opens or closes a level and every colon
// separates one member's name from its value, so for text that is JSON the count is exact; for
// text that is not, the parser refuses it anyway.
std::string MeasureBounds(std::string_view text) {
    std::vector<size_t> members;  // per open level; only objects count theirs
    std::vector<bool> isObject;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        switch (c) {
            case '"': inString = true; break;
            case '{':
            case '[':
                if (members.size() == MaxJsonDepth) {
                    return "nests deeper than " + std::to_string(MaxJsonDepth) + " levels";
                }
                members.push_back(0);
                isObject.push_back(c == '{');
                break;
            case '}':
            case ']':
                if (!members.empty()) {
                    members.pop_back();
                    isObject.pop_back();
                }
                break;
            case ':':
                if (!members.empty() && isObject.back() && ++members.back() > MaxJsonObjectMembers) {
                    return "holds an object of more than " + std::to_string(MaxJsonObjectMembers) + " members";
                }
                break;
            default: break;
        }
    }
    return {};
}

}  // namespace

void JsonReadIssues::refuse(const Json& found, std::string_view expected) {
    add(path() + " is " + Quote(found) + ", not " + std::string(expected));
}

std::string JsonReadIssues::path() const {
    std::string joined;
    for (const auto& step : path_) {
        joined += step;
    }
    if (joined.starts_with('.')) {
        joined.erase(0, 1);
    }
    return joined.empty() ? "the record" : joined;
}

JsonParse parseJsonText(std::string_view text) {
    JsonParse result;
    if (text.size() > MaxJsonTextBytes) {
        result.error = "is " + std::to_string(text.size()) + " bytes, more than the " +
                       std::to_string(MaxJsonTextBytes) + " a JSON text may hold";
        return result;
    }
    result.error = MeasureBounds(text);
    if (!result.error.empty()) {
        return result;
    }
    result.json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (result.json.is_discarded()) {
        result.json = Json();
        result.error = "is not valid JSON";
    }
    return result;
}

std::optional<Json> parseJson(std::string_view text) {
    auto parsed = parseJsonText(text);
    if (!parsed.ok()) {
        return std::nullopt;
    }
    return std::move(parsed.json);
}

std::string dumpJson(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string dumpJsonPretty(const Json& json) { return json.dump(2, ' ', false, Json::error_handler_t::replace); }

}  // namespace platform
