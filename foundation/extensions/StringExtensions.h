#pragma once
// Text helpers: counting a UTF-16 code unit, composite formatting ("{0}", "{1}" ...), and the
// equality forms. Texts are UTF-8; formatting never consults the machine's locale, so numbers
// read the same on every device. The equality forms take a missing text as none: two missing
// texts are equal, a missing and a present one are not.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/args.h>
#include <fmt/format.h>

#include "platform/base/Exceptions.h"

namespace ombrix::utilities::common::extensions {

class StringExtensions {
public:
    // A missing text is an argument error naming "s".
    static int Count(const std::string* s, char16_t character);
    static int Count(std::string_view s, char16_t character);

    // A malformed format, a placeholder without an argument, or a field wider or more precise
    // than MaxFieldWidth is a FormatException.
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        RefuseHugeFields(format);
        try {
            return fmt::format(fmt::runtime(format), args...);
        } catch (const fmt::format_error&) {
            throw platform::FormatException("Input string was not in a correct format.");
        }
    }
    static std::string Format(std::string_view format, const std::vector<std::string>& args);

    // Formats come from translated texts, which are outside input: a field asking to be padded
    // to a billion characters would build a string of gigabytes for one label. No label is
    // wider than a few hundred characters; the composite format refuses this width as well.
    static constexpr size_t MaxFieldWidth = 1'000'000;

    using Text = std::optional<std::string_view>;
    static bool EqualsOrdinal(Text text, Text other);
    static bool EqualsOrdinalIgnoreCase(Text text, Text other);
    static bool EqualsInvariantCulture(Text text, Text other);
    static bool EqualsInvariantCultureIgnoreCase(Text text, Text other);

private:
    // Throws the FormatException for a placeholder whose width or precision reaches the bound.
    static void RefuseHugeFields(std::string_view format);
};

}  // namespace ombrix::utilities::common::extensions
