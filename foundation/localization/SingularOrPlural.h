#pragma once
// The singular and plural forms of one text, written in the table as "1 move/{0} moves": a text
// with exactly one "/" splits there (both halves trimmed); any other text has no forms. The
// singular is picked for an amount of exactly 1, the plural for every other amount (0 included).
#include <string>
#include <string_view>

namespace ombrix::localization {

struct SingularOrPlural {
    std::string Singular;
    std::string Plural;

    static SingularOrPlural FromText(std::string_view text);
    // Neither form is empty or white space only.
    bool IsApplicable() const;
    const std::string& Choose(int amount) const { return amount == 1 ? Singular : Plural; }
    // Singular when the amount is 1 within rounding.
    const std::string& Choose(double amount) const;
    std::string TryApply(int amount, const std::string& defaultText) const {
        return IsApplicable() ? Choose(amount) : defaultText;
    }
};

}  // namespace ombrix::localization
