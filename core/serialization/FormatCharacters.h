#pragma once
// The character rules the text format shares between its parser and its packers: characters
// are whole UTF-8 sequences, and white space is the Unicode white space the game's texts use.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace brintel::serialization {

struct FormatCharacters {
    // One well-formed UTF-8 sequence at pos, or the single byte there when it is broken.
    static std::string_view NextCharacter(std::string_view text, size_t pos);
    static bool IsWhiteSpace(std::string_view character);
    static std::string Trim(std::string_view text);
    // An optionally signed decimal integer with white space around it allowed.
    static std::optional<int64_t> ParseInteger(std::string_view text, int64_t min, int64_t max);
};

}  // namespace brintel::serialization
