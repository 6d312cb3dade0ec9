#pragma once
// The wider display-name checks any caller may use: configurable lengths (UTF-16 units), the name
// characters (A-Z, a-z, 0-9, "_" and U+007F to U+024F, which takes in the accented Latin letters),
// optionally with spaces, and a bad-word list from the shipped resource "badWords".
//
// A bad word matches a whole input (or a whole space-separated piece) as it stands or lower-cased;
// only inputs and words at least ContainsCheckLength long are also searched inside. Lower-casing is
// the invariant one: the game runs in one culture for every player, so the culture's own rules
// would give the same result as the invariant ones, and are not asked for twice.
//
// The name patterns are written as character classes, not regular expressions: a pattern is one of
// the two kinds below.
#include <cstddef>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/di/Installer.h"

namespace ombrix::nakama {

enum class NamePattern {
    NameCharacters,           // one or more name characters, nothing else
    NameCharactersWithSpace,  // the same, spaces allowed
};

class SocialNameValidator {
public:
    SocialNameValidator(int nameMaxLength, int nameMinLength, int minLengthForContainsCheck,
                        std::set<std::string> badWords);

    bool IsDisplayNameValid(std::string_view input) const;
    bool IsDisplayNameValidAllowEmpty(std::string_view input) const;
    bool IsInputValidAllowWhiteSpace(std::string_view input, int min, int max) const;
    bool IsInputValidAllowEmpty(std::string_view input, int min, int max) const;
    bool IsInputValidAllowEmptyOrWhiteSpace(std::string_view input, int min = 0, int max = 255) const;
    bool IsInputValidAllowPattern(std::string_view input, NamePattern pattern) const;
    bool IsBadWord(std::string_view input) const;
    // Every run of white space (any Unicode white space) becomes one space; nothing is trimmed.
    static std::string CleanUpWhiteSpace(std::string_view input);

private:
    int _nameMaxLength;
    int _nameMinLength;
    int _minLengthForContainsCheck;
    std::set<std::string> _badWords;
};

// Binds the validator with its three numbers and the shipped bad words, made at once.
class SocialNameValidatorInstaller final : public platform::Installer {
public:
    // A word list far longer than any shipped one is damage, not data.
    static constexpr size_t MaxBadWordsBytes = 1024 * 1024;

    void InstallBindings(platform::DiContainer& container) override;
    // The lines of the resource, trimmed, without blank lines and "#" comments; an unreadable
    // resource gives none (logged).
    std::set<std::string> GetBadWords() const;
    // The resource's lines as GetBadWords reads them.
    static std::set<std::string> ParseBadWords(std::string_view text);

    int _nameMaxLength = 15;
    int _nameMinLength = 3;
    int _minLengthForContainsCheck = 5;
    // The shipped resource "badWords" unless a caller points elsewhere.
    std::filesystem::path _badWordsFile;
};

}  // namespace ombrix::nakama
