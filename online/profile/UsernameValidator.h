#pragma once
// The rules a typed display name must pass before the profile popups send it to the game server:
// present, 3 to 20 UTF-16 units long, free of the reserved words in any capitals, and made only
// of the letters A-Z, a-z and the digits. The verdict is the localization key of the first rule
// broken, or the empty text for a valid name.
#include <string>
#include <string_view>
#include <vector>

namespace ombrix::nakama {

class UsernameValidator {
public:
    static constexpr int MinLength = 3;
    static constexpr int MaxLength = 20;

    static bool IsValid(std::string_view name, std::string& messageKey);
    // Matched as substrings without regard to case ("Annulled" holds "null").
    static const std::vector<std::string>& RestrictedWords();
};

}  // namespace ombrix::nakama
