#pragma once
// Text helpers: counting a UTF-16 code unit, composite formatting ("{0}", "{1,5}", "{0:N0}" ...),
// and the equality forms. Texts are UTF-8; formatting never consults the machine's locale, so
// numbers read the same on every device. The equality forms take a missing text as none: two missing
// texts are equal, a missing and a present one are not.
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/extensions/ExtensionString.h"
#include "platform/base/Exceptions.h"

namespace ombrix::utilities::common::extensions {

class StringExtensions {
public:
    // A missing text is an argument error naming "s".
    static int Count(const std::string* s, char16_t character);
    static int Count(std::string_view s, char16_t character);

    // The composite format of the game's texts ("{0}", "{0,5}", "{0,-5}", "{1:D3}", "{0:N0}",
    // "{0:F2}" ...), the one the core's number formats give: invariant culture, bounded widths
    // and precisions. A malformed format or a placeholder without an argument is a
    // FormatException.
    template <class... Args>
    static std::string Format(std::string_view format, const Args&... args) {
        try {
            return brintel::extensions::ExtensionString::FormatText(format, args...);
        } catch (const std::invalid_argument& e) {
            throw platform::FormatException(e.what());
        }
    }
    static std::string Format(std::string_view format, const std::vector<std::string>& args);

    using Text = std::optional<std::string_view>;
    static bool EqualsOrdinal(Text text, Text other);
    static bool EqualsOrdinalIgnoreCase(Text text, Text other);
    static bool EqualsInvariantCulture(Text text, Text other);
    static bool EqualsInvariantCultureIgnoreCase(Text text, Text other);
};

}  // namespace ombrix::utilities::common::extensions
