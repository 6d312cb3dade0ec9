/*
 * Decides whether a name may be used by checking its length, then its characters, then a list of
 * bad words, and stops at the first failure. The public checks differ in whether they accept an
 * empty input and spaces; they meet in IsInputValidAllowPattern, which calls IsBadWord. Text
 * arrives as UTF-8 and is converted to UTF-16 units for counting and classifying. The installer
 * reads the word list and binds one validator, which does not change afterwards.
 */
#include "online/profile/SocialNameValidator.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/di/DiContainer.h"
#include "platform/files/TextFile.h"

namespace ombrix::nakama {

namespace {

// ICU replaces malformed UTF-8 with U+FFFD, which is no name character, so such input fails the
// pattern check.
icu::UnicodeString SocialUnits(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

std::string SocialUtf8(const icu::UnicodeString& units) {
    std::string text;
    units.toUTF8String(text);
    return text;
}

// Surrogate halves lie above U+024F, so a character that needs two units, such as an emoji, is
// refused without special handling.
bool IsNameCharacter(char16_t unit) {
    return (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z') || (unit >= u'0' && unit <= u'9') ||
           unit == u'_' || (unit >= 0x007F && unit <= 0x024F);
}

bool MatchesPattern(const icu::UnicodeString& units, NamePattern pattern) {
    // The loop would accept an empty input, yet both patterns need at least one character.
    if (units.isEmpty()) return false;
    for (int32_t i = 0; i < units.length(); ++i) {
        const char16_t unit = units.charAt(i);
        if (IsNameCharacter(unit)) continue;
        if (pattern == NamePattern::NameCharactersWithSpace && unit == u' ') continue;
        return false;
    }
    return true;
}

bool LengthWithin(std::string_view input, int min, int max) {
    // Counts units, not bytes, with both limits included: "Zoé" is four bytes but three units, so
    // it meets a minimum of 3.
    const int32_t length = SocialUnits(input).length();
    return length >= min && length <= max;
}

// The pieces between single spaces: two spaces in a row leave an empty piece.
std::vector<std::string_view> SplitAtSpaces(std::string_view input) {
    // The pieces are views into the input and must not outlive it. "ab cd" gives "ab" and "cd"; an
    // empty input gives one empty piece.
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t space = input.find(' ', start);
        pieces.push_back(input.substr(start, space == std::string_view::npos ? std::string_view::npos : space - start));
        if (space == std::string_view::npos) return pieces;
        start = space + 1;
    }
}

std::string_view TrimWhiteSpace(std::string_view line) {
    // The carriage return matters for files with CRLF line ends, since ParseBadWords cuts only at
    // the line feed.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
    while (!line.empty() && blank(line.front())) line.remove_prefix(1);
    while (!line.empty() && blank(line.back())) line.remove_suffix(1);
    return line;
}

}  // namespace

// The maximum comes before the minimum, the reverse of the order in the checks. Words are kept as
// given: write them in lower case to match every casing, and leave out empty ones, which would
// match the empty piece between two spaces.
SocialNameValidator::SocialNameValidator(int nameMaxLength, int nameMinLength, int minLengthForContainsCheck,
                                         std::set<std::string> badWords)
    : _nameMaxLength(nameMaxLength),
      _nameMinLength(nameMinLength),
      _minLengthForContainsCheck(minLengthForContainsCheck),
      _badWords(std::move(badWords)) {}

bool SocialNameValidator::IsDisplayNameValid(std::string_view input) const {
    return IsInputValidAllowWhiteSpace(input, _nameMinLength, _nameMaxLength);
}

// Besides accepting an empty input, this refuses spaces: "Ann Lee" can pass IsDisplayNameValid but
// not this check.
bool SocialNameValidator::IsDisplayNameValidAllowEmpty(std::string_view input) const {
    return IsInputValidAllowEmpty(input, _nameMinLength, _nameMaxLength);
}

bool SocialNameValidator::IsInputValidAllowWhiteSpace(std::string_view input, int min, int max) const {
    // An empty input fails here even when min is 0.
    if (input.empty() || !LengthWithin(input, min, max)) return false;
    return IsInputValidAllowPattern(input, NamePattern::NameCharactersWithSpace);
}

bool SocialNameValidator::IsInputValidAllowEmpty(std::string_view input, int min, int max) const {
    // Comes before the length check, so an empty input passes whatever the minimum is.
    if (input.empty()) return true;
    if (!LengthWithin(input, min, max)) return false;
    return IsInputValidAllowPattern(input, NamePattern::NameCharacters);
}

bool SocialNameValidator::IsInputValidAllowEmptyOrWhiteSpace(std::string_view input, int min, int max) const {
    if (input.empty()) return true;
    if (!LengthWithin(input, min, max)) return false;
    return IsInputValidAllowPattern(input, NamePattern::NameCharactersWithSpace);
}

bool SocialNameValidator::IsInputValidAllowPattern(std::string_view input, NamePattern pattern) const {
    if (!MatchesPattern(SocialUnits(input), pattern)) return false;
    // Without spaces the input is a single piece already. With them each piece is judged alone, so
    // an entry that itself contains a space cannot match.
    if (pattern != NamePattern::NameCharactersWithSpace) return !IsBadWord(input);
    const auto pieces = SplitAtSpaces(input);
    return std::none_of(pieces.begin(), pieces.end(), [this](std::string_view piece) { return IsBadWord(piece); });
}

bool SocialNameValidator::IsBadWord(std::string_view input) const {
    const std::string asTyped(input);
    icu::UnicodeString lowered = SocialUnits(input);
    // Measured before lower-casing, which can change the length: "İ" is one unit, but its
    // lower-case form is two.
    const int32_t length = lowered.length();
    lowered.toLower(icu::Locale::getRoot());
    const std::string lower = SocialUtf8(lowered);
    if (_badWords.contains(asTyped) || _badWords.contains(lower)) return true;
    if (length < _minLengthForContainsCheck) return false;
    return std::any_of(_badWords.begin(), _badWords.end(), [&](const std::string& word) {
        // With a minimum of 5, the entry "apple" is found inside "APPLEpie" through the
        // lower-cased copy, while "pear" has four units and matches only as a whole word. The byte
        // search is sound because UTF-8 sequences never match from the middle of a character.
        if (SocialUnits(word).length() < _minLengthForContainsCheck) return false;
        return asTyped.find(word) != std::string::npos || lower.find(word) != std::string::npos;
    });
}

std::string SocialNameValidator::CleanUpWhiteSpace(std::string_view input) {
    if (input.empty()) return std::string(input);
    const icu::UnicodeString units = SocialUnits(input);
    icu::UnicodeString cleaned;
    bool inRun = false;
    // Steps by code point, one or two units at a time, so a surrogate pair is copied whole. "
    // a\t\n b" becomes " a b": the first white space of a run writes the space and the rest are
    // skipped.
    for (int32_t i = 0; i < units.length();) {
        const UChar32 point = units.char32At(i);
        i += U16_LENGTH(point);
        if (u_isUWhiteSpace(point)) {
            if (!inRun) cleaned.append(u' ');
            inRun = true;
            continue;
        }
        inRun = false;
        cleaned.append(point);
    }
    return SocialUtf8(cleaned);
}

std::set<std::string> SocialNameValidatorInstaller::ParseBadWords(std::string_view text) {
    std::set<std::string> words;
    for (std::string_view rest = text; !rest.empty();) {
        const size_t end = rest.find('\n');
        const std::string_view line = TrimWhiteSpace(rest.substr(0, end));
        // The test for npos is needed: npos + 1 wraps to 0, which would leave the last line in
        // place and loop forever.
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        // Tested after trimming, so an indented "#" line is also a comment; a "#" later in a line
        // belongs to the word.
        if (line.empty() || line.front() == '#') continue;
        words.emplace(line);
    }
    return words;
}

std::set<std::string> SocialNameValidatorInstaller::GetBadWords() const {
    const auto file = _badWordsFile.empty() ? platform::assetRoot() / "resources" / "badWords.txt" : _badWordsFile;
    const auto read = platform::files::readTextFile(file, MaxBadWordsBytes);
    if (!read.text) {
        platform::Log::error("SocialNameValidatorInstaller | the bad-word list badWords cannot be read: " + read.error);
        // A failed read does not stop the installation: the validator then has no bad words but
        // still checks lengths and characters.
        return {};
    }
    return ParseBadWords(*read.text);
}

// The numbers and the file path are read during this call, so they must be set beforehand; later
// changes do not reach the bound validator.
void SocialNameValidatorInstaller::InstallBindings(platform::DiContainer& container) {
    container.bindInstance(std::make_shared<SocialNameValidator>(_nameMaxLength, _nameMinLength,
                                                                 _minLengthForContainsCheck, GetBadWords()));
}

}  // namespace ombrix::nakama
