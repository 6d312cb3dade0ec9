/*
 * Counts, formats and compares UTF-8 texts, converting to UTF-16 through ICU where code units,
 * case or collation matter. The four equality forms share one path: missing texts are settled
 * first, and only two present texts reach the comparison passed in. Formatting from a list of
 * strings goes through the core's number formats and reports bad input as the platform's format
 * error.
 */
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
    // Past this line both texts are present, so the comparisons can take plain views.
    if (!a || !b) return !a && !b;
    return compare(*a, *b);
}

// The culture-invariant comparison is the root collation; ignoring case drops to the strength
// that still tells accents apart.
bool collatedEqual(std::string_view a, std::string_view b, icu::Collator::ECollationStrength strength) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    // Without collation data the comparison falls back to equal bytes, which tells case apart at
    // either strength.
    if (U_FAILURE(status) || !collator) return a == b;
    collator->setStrength(strength);
    // The left operand runs first and fills status, so a failure during the comparison also yields
    // false.
    return collator->compare(utf16(a), utf16(b), status) == UCOL_EQUAL && U_SUCCESS(status);
}

}  // namespace

int StringExtensions::Count(const std::string* s, char16_t character) {
    if (!s) throw std::invalid_argument("Value cannot be null. (Parameter 's')");
    return Count(std::string_view(*s), character);
}

int StringExtensions::Count(std::string_view s, char16_t character) {
    const icu::UnicodeString units = utf16(s);
    // Counts code units, not characters: one outside the basic plane takes two units, and each is
    // tested separately.
    int count = 0;
    for (int32_t i = 0; i < units.length(); ++i)
        if (units.charAt(i) == character) ++count;
    return count;
}

std::string StringExtensions::Format(std::string_view format, const std::vector<std::string>& args) {
    std::vector<brintel::extensions::FormatArgument> arguments;
    arguments.reserve(args.size());
    for (const auto& arg : args) arguments.push_back(brintel::extensions::FormatArgument::Text(arg));
    try {
        return brintel::extensions::NumberFormat::Composite(format, arguments);
    } catch (const std::invalid_argument& e) {
        // Callers then catch one exception type, the same as from the template overload.
        throw platform::FormatException(e.what());
    }
}

bool StringExtensions::EqualsOrdinal(Text text, Text other) {
    return equalsOrMissing(text, other, [](std::string_view a, std::string_view b) { return a == b; });
}

bool StringExtensions::EqualsOrdinalIgnoreCase(Text text, Text other) {
    return equalsOrMissing(text, other, [](std::string_view a, std::string_view b) {
        // Case folding uses no locale, so "I" equals "i" on every device.
        return utf16(a).caseCompare(utf16(b), U_FOLD_CASE_DEFAULT) == 0;
    });
}

bool StringExtensions::EqualsInvariantCulture(Text text, Text other) {
    return equalsOrMissing(text, other, [](std::string_view a, std::string_view b) {
        // Tertiary strength keeps both case and accents: "e", "E" and "é" all differ.
        return collatedEqual(a, b, icu::Collator::TERTIARY);
    });
}

bool StringExtensions::EqualsInvariantCultureIgnoreCase(Text text, Text other) {
    return equalsOrMissing(text, other, [](std::string_view a, std::string_view b) {
        // Secondary strength drops case but keeps accents: "e" equals "E", not "é".
        return collatedEqual(a, b, icu::Collator::SECONDARY);
    });
}

}  // namespace ombrix::utilities::common::extensions
