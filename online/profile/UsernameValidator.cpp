/*
 * Judges a name by four checks in a fixed order and reports the first one that fails as a message
 * key. The UTF-8 text is decoded to UTF-16 once, and the length, word and character checks all
 * read that decoded form.
 */
#include "online/profile/UsernameValidator.h"

#include <algorithm>

#include <unicode/unistr.h>

namespace ombrix::nakama {

namespace {

icu::UnicodeString UsernameUnits(std::string_view text) {
    return icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
}

bool IsPlainAlphanumeric(char16_t unit) {
    return (unit >= u'A' && unit <= u'Z') || (unit >= u'a' && unit <= u'z') || (unit >= u'0' && unit <= u'9');
}

}  // namespace

const std::vector<std::string>& UsernameValidator::RestrictedWords() {
    static const std::vector<std::string> words{"admin",  "moderator", "test", "user",
                                                "system", "null",      "void", "server"};
    return words;
}

bool UsernameValidator::IsValid(std::string_view name, std::string& messageKey) {
    messageKey.clear();
    if (name.empty()) {
        messageKey = "Profile_Username_ErrorMessage1";
        return false;
    }
    const icu::UnicodeString units = UsernameUnits(name);
    if (units.length() < MinLength || units.length() > MaxLength) {
        messageKey = "Profile_Username_ErrorMessage2";
        return false;
    }
    // Folding is done on a copy because it can change characters: the Kelvin sign folds to a plain
    // k, so the character loop below must read the unfolded units to reject it.
    icu::UnicodeString folded = units;
    folded.foldCase();
    // Just the name is folded, so a restricted word has to be listed in lower case to match.
    const bool reserved = std::any_of(RestrictedWords().begin(), RestrictedWords().end(), [&](const std::string& word) {
        return folded.indexOf(UsernameUnits(word)) >= 0;
    });
    if (reserved) {
        messageKey = "Profile_Username_ErrorMessage3";
        return false;
    }
    for (int32_t i = 0; i < units.length(); ++i) {
        if (!IsPlainAlphanumeric(units.charAt(i))) {
            messageKey = "Profile_Username_ErrorMessage4";
            return false;
        }
    }
    return true;
}

}  // namespace ombrix::nakama
