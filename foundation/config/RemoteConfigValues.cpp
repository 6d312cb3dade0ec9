#include "foundation/config/RemoteConfigValues.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <nlohmann/json.hpp>

namespace ombrix::config {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    return text;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char x = (a[i] >= 'A' && a[i] <= 'Z') ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (x != b[i]) return false;
    }
    return true;
}

// One leading sign at most: a "+" is dropped, a second sign after it refuses the text.
bool DropPlusSign(std::string_view& core) {
    if (core.empty() || core.front() != '+') return true;
    core.remove_prefix(1);
    return core.empty() || (core.front() != '+' && core.front() != '-');
}

// The deepest nesting of arrays and objects, brackets inside texts not counted.
int NestingDepth(std::string_view body) {
    int depth = 0;
    int deepest = 0;
    bool inText = false;
    bool escaped = false;
    for (char c : body) {
        if (inText) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inText = false;
            continue;
        }
        if (c == '"')
            inText = true;
        else if (c == '{' || c == '[')
            deepest = std::max(deepest, ++depth);
        else if (c == '}' || c == ']')
            --depth;
    }
    return deepest;
}

}  // namespace

bool IsBlank(std::string_view text) { return Trimmed(text).empty(); }

RemoteConfigReply ParseRemoteConfigReply(std::string_view body) {
    RemoteConfigReply reply;
    if (body.size() > RemoteConfigLimits::MaxReplyBytes) {
        reply.error = "reply of " + std::to_string(body.size()) + " bytes is larger than " +
                      std::to_string(RemoteConfigLimits::MaxReplyBytes);
        return reply;
    }
    // The object's values must be texts, so a body nested deeper than one level is refused
    // before it is built.
    if (NestingDepth(body) > 1) {
        reply.error = "reply is nested deeper than one object of texts";
        return reply;
    }
    const nlohmann::json parsed = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
    if (parsed.is_discarded()) {
        reply.error = "reply is not JSON";
        return reply;
    }
    if (!parsed.is_object()) {
        reply.error = "reply is not a JSON object";
        return reply;
    }
    if (parsed.size() > RemoteConfigLimits::MaxKeys) {
        reply.error = "reply holds " + std::to_string(parsed.size()) + " keys, more than " +
                      std::to_string(RemoteConfigLimits::MaxKeys);
        return reply;
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : parsed.items()) {
        if (key.empty() || key.size() > RemoteConfigLimits::MaxKeyBytes) {
            reply.error = "reply holds a key that is empty or longer than " +
                          std::to_string(RemoteConfigLimits::MaxKeyBytes) + " bytes";
            return reply;
        }
        if (!value.is_string()) {
            reply.error = "value of key " + key + " is not a text";
            return reply;
        }
        values[key] = value.get<std::string>();
    }
    reply.values = std::move(values);
    return reply;
}

std::optional<bool> ParseInvariantBool(std::string_view text) {
    const std::string_view core = Trimmed(text);
    if (EqualsIgnoringCase(core, "true")) return true;
    if (EqualsIgnoringCase(core, "false")) return false;
    return std::nullopt;
}

std::optional<int64_t> ParseInvariantInt64(std::string_view text) {
    std::string_view core = Trimmed(text);
    if (!DropPlusSign(core) || core.empty()) return std::nullopt;
    int64_t value = 0;
    const auto [end, error] = std::from_chars(core.data(), core.data() + core.size(), value);
    if (error != std::errc{} || end != core.data() + core.size()) return std::nullopt;
    return value;
}

std::optional<double> ParseInvariantDouble(std::string_view text) {
    std::string_view core = Trimmed(text);
    if (!DropPlusSign(core)) return std::nullopt;
    // Group separators belong to the whole part only; they are dropped before reading.
    std::string plain;
    bool inWholePart = true;
    for (char c : core) {
        const bool digit = c >= '0' && c <= '9';
        if (c == ',' && inWholePart) continue;
        if (!digit && c != '-' && c != '.' && c != 'e' && c != 'E' && c != '+') return std::nullopt;
        if (c == '.' || c == 'e' || c == 'E') inWholePart = false;
        plain.push_back(c);
    }
    if (plain.empty() || plain.front() == '+') return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
    if (error != std::errc{} || end != plain.data() + plain.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace ombrix::config
