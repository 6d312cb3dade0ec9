#pragma once
// Text helpers: display names made from identifiers, placeholder and pattern replacement,
// joining, and the text checksum behind every keyed random draw of a board (a different
// checksum would change every keyed outcome of a level, so it is kept bit for bit).
#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/extensions/NumberFormat.h"

namespace brintel::extensions {

// One match of a pattern, with its groups (group 0 is the whole match); positions are byte
// offsets into the UTF-8 text.
struct RegexMatch {
    std::string value;
    size_t index = 0;
    std::vector<std::optional<std::string>> groups;
};

struct ExtensionString {
    static bool IsNullOrEmpty(const std::string* text) { return text == nullptr || text->empty(); }
    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }

    static std::string NameFormat(std::string_view name);
    static std::string NameFormat(std::string_view name, std::string_view prefix, std::string_view suffix,
                                  bool addSpaces);
    static std::string FirstCharToUppercase(std::string_view text);

    // The invariant text form of a value: texts as they are, numbers through to_chars
    // (shortest round trip), flags as True and False.
    template <class T>
    static std::string TextOf(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<T>) {
            char buffer[64];
            auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
            return std::string(buffer, result.ptr);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            return value.ToString();
        }
    }

    // A missing value (an empty optional, a null pointer) adds nothing but keeps its separators.
    template <class Range>
    static std::string Join(const Range& values, std::string_view separator = {}) {
        std::string out;
        bool first = true;
        for (const auto& value : values) {
            if (!first) out += separator;
            first = false;
            appendPresent(out, value);
        }
        return out;
    }

    // Composite formatting as the game's texts are written: "{0}", "{1:F2}", "{0,5}",
    // "{0,-5:00}" ... with the numeric format codes and the invariant culture (core/extensions/NumberFormat.h).
    // A malformed text or an index without a value raises std::invalid_argument.
    template <class... Args>
    static std::string FormatText(std::string_view format, const Args&... values) {
        const std::array<FormatArgument, sizeof...(Args)> arguments{ArgumentOf(values)...};
        return NumberFormat::Composite(format, arguments);
    }

    // How a value takes part in FormatText: numbers keep their kind, everything else its text.
    template <class T>
    static FormatArgument ArgumentOf(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return FormatArgument::Text(value ? "True" : "False");
        } else if constexpr (std::is_same_v<T, char>) {
            return FormatArgument::Text(std::string(1, value));
        } else if constexpr (std::is_integral_v<T>) {
            return FormatArgument::Of(value);
        } else if constexpr (std::is_same_v<T, float>) {
            return FormatArgument::Of(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return FormatArgument::Of(static_cast<double>(value));
        } else {
            return FormatArgument::Text(TextOf(value));
        }
    }

    // Every "{key}" in the text becomes the replacement (exact, case-sensitive).
    static std::string FormatReplace(std::string_view text, std::string_view key,
                                     const std::optional<std::string>& replacement);
    template <class T>
        requires(!std::is_convertible_v<const T&, std::optional<std::string>>)
    static std::string FormatReplace(std::string_view text, std::string_view key, const T& value) {
        return FormatReplace(text, key, std::optional<std::string>(TextOf(value)));
    }

    // Every match of the pattern replaced by what the function makes of it. An empty text gives
    // no text; a missing function fails with "replace"; a pattern that does not compile fails
    // with std::invalid_argument naming the pattern.
    static std::optional<std::string> Replace(std::string_view text, std::string_view pattern,
                                              const std::function<std::string(const RegexMatch&)>& replace);
    static std::optional<std::string> Replace(std::string_view text, std::string_view pattern,
                                              const std::function<std::string(std::string_view)>& replace);

    // Counts UTF-16 code units, as the checksum does.
    static std::u16string ToUtf16(std::string_view text);

    // The text when it has at most maxUnits UTF-16 units; otherwise its head of at most that many
    // units followed by "...". A character outside the basic plane takes two units and is never
    // cut in half: when only its first unit would fit, the cut falls before it.
    static std::string EllipsisUtf16(std::string_view text, size_t maxUnits);

    static int64_t CheckSum(std::string_view text);

private:
    template <class T>
    static void appendPresent(std::string& out, const T& value) {
        if constexpr (std::is_pointer_v<T>) {
            if (value) appendPresent(out, *value);
        } else if constexpr (requires {
                                 value.has_value();
                                 *value;
                             }) {
            if (value.has_value()) appendPresent(out, *value);
        } else {
            out += TextOf(value);
        }
    }
};

}  // namespace brintel::extensions
