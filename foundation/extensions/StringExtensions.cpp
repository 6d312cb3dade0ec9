#include "foundation/extensions/StringExtensions.h"

#include <memory>
#include <stdexcept>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace ombrix::utilities::common::extensions {

namespace {

icu::UnicodeString utf16(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

// Missing texts: equal to each other only.
template <class Compare>
bool equalsOrMissing(StringExtensions::Text a, StringExtensions::Text b, Compare compare) {
    if (!a || !b) return !a && !b;
    return compare(*a, *b);
}

// The culture-invariant comparison is the root collation; ignoring case drops to the strength
// that still tells accents apart.
bool collatedEqual(std::string_view a, std::string_view b, icu::Collator::ECollationStrength strength) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    if (U_FAILURE(status) || !collator) return a == b;
    collator->setStrength(strength);
    return collator->compare(utf16(a), utf16(b), status) == UCOL_EQUAL && U_SUCCESS(status);
}

// Whether a run of digits in the text stands for `bound` or more. A format spec's only numbers
// are its width and precision (and the argument of a nested field), so this is their test.
bool HasNumberFrom(std::string_view spec, size_t bound) {
    size_t value = 0;
    for (const char c : spec) {
        if (c < '0' || c > '9') {
            value = 0;
            continue;
        }
        value = value * 10 + static_cast<size_t>(c - '0');
        if (value >= bound) return true;
    }
    return false;
}

}  // namespace

int StringExtensions::Count(const std::string* s, char16_t character) {
    if (!s) throw std::invalid_argument("Value cannot be null. (Parameter 's')");
    return Count(std::string_view(*s), character);
}

int StringExtensions::Count(std::string_view s, char16_t character) {
    const icu::UnicodeString units = utf16(s);
    int count = 0;
    for (int32_t i = 0; i < units.length(); ++i)
        if (units.charAt(i) == character) ++count;
    return count;
}

void StringExtensions::RefuseHugeFields(std::string_view format) {
    for (size_t open = format.find('{'); open != std::string_view::npos; open = format.find('{', open)) {
        if (format.substr(open, 2) == "{{") {
            open += 2;
            continue;
        }
        const size_t close = format.find('}', open);
        const std::string_view field = format.substr(open, close == std::string_view::npos ? close : close - open);
        const size_t colon = field.find(':');
        if (colon != std::string_view::npos && HasNumberFrom(field.substr(colon + 1), MaxFieldWidth))
            throw platform::FormatException("Input string was not in a correct format.");
        if (close == std::string_view::npos) return;
        open = close + 1;
    }
}

std::string StringExtensions::Format(std::string_view format, const std::vector<std::string>& args) {
    RefuseHugeFields(format);
    fmt::dynamic_format_arg_store<fmt::format_context> store;
    for (const auto& arg : args) store.push_back(arg);
    try {
        return fmt::vformat(fmt::string_view(format.data(), format.size()), store);
    } catch (const fmt::format_error&) {
        throw platform::FormatException("Input string was not in a correct format.");
    }
}

bool StringExtensions::EqualsOrdinal(Text text, Text other) {
    return equalsOrMissing(text, other, [](std::string_view a, std::string_view b) { return a == b; });
}

bool StringExtensions::EqualsOrdinalIgnoreCase(Text text, Text other) {
    return equalsOrMissing(text, other, [](std::string_view a, std::string_view b) {
        return utf16(a).caseCompare(utf16(b), U_FOLD_CASE_DEFAULT) == 0;
    });
}

bool StringExtensions::EqualsInvariantCulture(Text text, Text other) {
    return equalsOrMissing(text, other, [](std::string_view a, std::string_view b) {
        return collatedEqual(a, b, icu::Collator::TERTIARY);
    });
}

bool StringExtensions::EqualsInvariantCultureIgnoreCase(Text text, Text other) {
    return equalsOrMissing(text, other, [](std::string_view a, std::string_view b) {
        return collatedEqual(a, b, icu::Collator::SECONDARY);
    });
}

}  // namespace ombrix::utilities::common::extensions
