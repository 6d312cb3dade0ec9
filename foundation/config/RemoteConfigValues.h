#pragma once
// The remote configuration's reply and the invariant reading of its value texts. The reply comes
// from outside: it is read only when it is one JSON object from key to text, within the limits
// below, and refused whole otherwise. Numbers are read the same way on every device, whatever
// its number format ("4.5" is four and a half everywhere).
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ombrix::config {

struct RemoteConfigLimits {
    static constexpr size_t MaxReplyBytes = 256 * 1024;
    static constexpr size_t MaxKeys = 1024;
    static constexpr size_t MaxKeyBytes = 256;
};

struct RemoteConfigReply {
    std::map<std::string, std::string> values;
    // Why the reply was refused; empty when it was read.
    std::string error;
    bool ok() const { return error.empty(); }
};

// The reply's body as keys and value texts, or the reason it was refused.
RemoteConfigReply ParseRemoteConfigReply(std::string_view body);

// True for an empty text or one of white space only.
bool IsBlank(std::string_view text);

// "True" or "False" in any letter case, with white space around.
std::optional<bool> ParseInvariantBool(std::string_view text);
// Digits with an optional sign, white space around; nullopt past the 64-bit range.
std::optional<int64_t> ParseInvariantInt64(std::string_view text);
// A sign, digits with "," group separators, a "." decimal part and an exponent; finite only.
std::optional<double> ParseInvariantDouble(std::string_view text);

}  // namespace ombrix::config
