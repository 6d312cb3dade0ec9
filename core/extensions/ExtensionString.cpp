/*
 * Formats names, fills placeholders, replaces regex matches, shortens text and computes checksums,
 * taking UTF-8 in throughout. ICU supplies upper-casing and regex matching; regex, shortening and
 * checksum work go through UTF-16, so offsets there are code units and must be converted before
 * they can index the UTF-8 text. Both NameFormat overloads end in FirstCharToUppercase, and the
 * Replace overload that hands over plain text wraps the one that hands over a RegexMatch.
 */
#include "core/extensions/ExtensionString.h"

#include <memory>
#include <stdexcept>

#include <unicode/regex.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace brintel::extensions {

namespace {

// ASCII only, so the bytes of a multi-byte UTF-8 character never count as letters and NameFormat
// cannot put a space inside one.
bool isAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
bool isAsciiUpper(char c) { return c >= 'A' && c <= 'Z'; }

std::string toUtf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

std::string ExtensionString::NameFormat(std::string_view name) {
    if (name.empty()) return {};
    std::string spaced;
    spaced.reserve(name.size() + 8);
    for (size_t i = 0; i < name.size(); ++i) {
        // A space goes only between a lower-case letter and a capital, so runs of capitals stay
        // together: "levelGoalHUD" becomes "Level Goal HUD".
        if (i > 0 && isAsciiLower(name[i - 1]) && isAsciiUpper(name[i])) spaced += ' ';
        spaced += name[i];
    }
    return FirstCharToUppercase(spaced);
}

std::string ExtensionString::NameFormat(std::string_view name, std::string_view prefix, std::string_view suffix,
                                        bool addSpaces) {
    if (name.empty()) return {};
    std::string_view rest = name;
    if (!prefix.empty() && rest.starts_with(prefix)) rest.remove_prefix(prefix.size());
    // A name that is all prefix and suffix at once keeps what the prefix left.
    if (!suffix.empty() && rest.ends_with(suffix)) rest.remove_suffix(suffix.size());
    return addSpaces ? NameFormat(rest) : FirstCharToUppercase(rest);
}

std::string ExtensionString::FirstCharToUppercase(std::string_view text) {
    if (text.empty()) return std::string(text);
    int32_t offset = 0;
    UChar32 first = 0;
    // Decodes one whole character and moves offset past its bytes, so the tail appended below
    // starts on a character boundary. Ill-formed input gives a negative value, and the text is
    // returned unchanged.
    U8_NEXT(reinterpret_cast<const uint8_t*>(text.data()), offset, static_cast<int32_t>(text.size()), first);
    if (first < 0) return std::string(text);
    const UChar32 upper = u_toupper(first);
    if (upper == first) return std::string(text);
    return toUtf8(icu::UnicodeString(upper)) + std::string(text.substr(offset));
}

std::string ExtensionString::FormatReplace(std::string_view text, std::string_view key,
                                           const std::optional<std::string>& replacement) {
    if (text.empty()) return {};
    if (key.empty()) return std::string(text);
    const std::string placeholder = "{" + std::string(key) + "}";
    const std::string with = replacement.value_or(std::string());
    std::string out;
    size_t from = 0;
    // The search resumes after the placeholder in the source text, so a replacement that itself
    // contains "{key}" is not expanded again and cannot loop. A missing replacement removes the
    // placeholder.
    for (size_t at; (at = text.find(placeholder, from)) != std::string_view::npos; from = at + placeholder.size()) {
        out.append(text.substr(from, at - from));
        out += with;
    }
    out.append(text.substr(from));
    return out;
}

std::optional<std::string> ExtensionString::Replace(std::string_view text, std::string_view pattern,
                                                    const std::function<std::string(const RegexMatch&)>& replace) {
    // Tested before the function, so an empty text returns nothing here even when the function is
    // missing.
    if (text.empty()) return std::nullopt;
    if (!replace) throw std::invalid_argument("replace");

    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError{};
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(
        icu::UnicodeString::fromUTF8(icu::StringPiece(pattern.data(), static_cast<int32_t>(pattern.size()))), 0,
        parseError, status));
    if (U_FAILURE(status)) throw std::invalid_argument("pattern " + std::string(pattern));

    // ICU walks UTF-16; the replaced text is stitched back from UTF-16 slices.
    const auto units = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // The matcher refers to units instead of copying it, so units must outlive the loop.
    std::unique_ptr<icu::RegexMatcher> matcher(compiled->matcher(units, status));
    if (U_FAILURE(status)) throw std::invalid_argument("pattern " + std::string(pattern));

    std::string out;
    int32_t previousEnd = 0;
    // Marks the same point as previousEnd, but in UTF-8 bytes. For "é1" and a digit pattern the
    // match starts at unit 1, yet its reported index is 2, because "é" takes two bytes.
    size_t previousEndByte = 0;
    bool any = false;
    while (matcher->find(status) && U_SUCCESS(status)) {
        any = true;
        const int32_t start = matcher->start(status);
        const int32_t end = matcher->end(status);
        const std::string before = toUtf8(units.tempSubStringBetween(previousEnd, start));
        out += before;
        RegexMatch match;
        match.value = toUtf8(units.tempSubStringBetween(start, end));
        match.index = previousEndByte + before.size();
        previousEndByte = match.index + match.value.size();
        // groupCount leaves out group 0, hence the inclusive bound. A group that took no part in
        // the match starts at -1 and is stored as missing, distinct from one that matched empty
        // text.
        for (int32_t g = 0; g <= matcher->groupCount(); ++g) {
            if (matcher->start(g, status) < 0) {
                match.groups.emplace_back(std::nullopt);
            } else {
                match.groups.emplace_back(toUtf8(matcher->group(g, status)));
            }
        }
        out += replace(match);
        previousEnd = end;
    }
    // Without a match the original bytes are returned, with no round trip through UTF-16.
    if (!any) return std::string(text);
    out += toUtf8(units.tempSubStringBetween(previousEnd, units.length()));
    return out;
}

std::optional<std::string> ExtensionString::Replace(std::string_view text, std::string_view pattern,
                                                    const std::function<std::string(std::string_view)>& replace) {
    // Must be checked before wrapping: the lambda below is never empty, so the other overload
    // could not notice a missing function.
    if (!replace) throw std::invalid_argument("replace");
    return Replace(text, pattern, std::function<std::string(const RegexMatch&)>([&replace](const RegexMatch& m) {
                       return replace(m.value);
                   }));
}

std::u16string ExtensionString::ToUtf16(std::string_view text) {
    const auto units = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // Copies by length, so embedded zero units survive; CheckSum depends on seeing them.
    return std::u16string(reinterpret_cast<const char16_t*>(units.getBuffer()), static_cast<size_t>(units.length()));
}

std::string ExtensionString::EllipsisUtf16(std::string_view text, size_t maxUnits) {
    const auto units = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    if (static_cast<size_t>(units.length()) <= maxUnits) return std::string(text);
    auto keep = static_cast<int32_t>(maxUnits);
    // With maxUnits 3, "ab" plus a two-unit emoji would be cut after the emoji's first half, so
    // keep drops to 2 and the result is "ab...". The dots come on top of maxUnits.
    if (keep > 0 && U16_IS_LEAD(units.charAt(keep - 1))) --keep;
    return toUtf8(units.tempSubString(0, keep)) + "...";
}

int64_t ExtensionString::CheckSum(std::string_view text) {
    int64_t r = 12345;
    for (const char16_t unit : ToUtf16(text)) {
        // A zero factor would wipe out the state built from the preceding text, so a zero unit
        // counts as -1. That can make the result negative, since % keeps the sign.
        const int64_t c = unit == 0 ? -1 : static_cast<int64_t>(unit);
        // |r| < 32768 and c < 65536: the product stays below 2^61, so no wrap-around.
        r = (r * c * 1103515245 / 65536 + 12345) % 32768;
    }
    // An empty text gives the seed 12345, and "A" (65) gives 31502. Each step feeds on the last,
    // so the order of characters matters.
    return r;
}

}  // namespace brintel::extensions
