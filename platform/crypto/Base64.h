#pragma once
// Base64 with the standard alphabet and padding, on one line.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::crypto {

std::string base64Encode(std::span<const uint8_t> bytes);
// Decodes as .NET does: white space (space, tab, CR, LF) anywhere is skipped; what is left
// must be whole groups of four, with at most two "=" and only at the end. None otherwise.
std::optional<std::vector<uint8_t>> base64Decode(std::string_view text);

}  // namespace platform::crypto
