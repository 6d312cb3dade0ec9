/*
 * Splits a text into its singular and plural forms and picks one by amount. Choose hands out a
 * form without checking it, so IsApplicable has to be asked first, as TryApply does.
 */
#include "foundation/localization/SingularOrPlural.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ombrix::localization {

namespace {

constexpr std::string_view WhiteSpace = " \t\r\n\v\f";
// The closeness test of the engine's approximate float equality.
constexpr double RelativeTolerance = 0.000001;
constexpr double AbsoluteTolerance = 8.0 * std::numeric_limits<float>::denorm_min();

std::string trimmedForm(std::string_view text) {
    const auto first = text.find_first_not_of(WhiteSpace);
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(WhiteSpace);
    return std::string(text.substr(first, last - first + 1));
}

bool blank(const std::string& text) { return text.find_first_not_of(WhiteSpace) == std::string::npos; }

}  // namespace

// "1 move/" yields "1 move" and an empty plural, and "a/b/c" yields two empty forms; IsApplicable
// turns both down.
SingularOrPlural SingularOrPlural::FromText(std::string_view text) {
    if (std::count(text.begin(), text.end(), '/') != 1) return {};
    const auto slash = text.find('/');
    return {trimmedForm(text.substr(0, slash)), trimmedForm(text.substr(slash + 1))};
}

bool SingularOrPlural::IsApplicable() const { return !blank(Singular) && !blank(Plural); }

const std::string& SingularOrPlural::Choose(double amount) const {
    // Near 1 the bound is about 0.000001, so 1.0000005 takes the singular and 1.00001 the plural.
    const double bound = std::max(RelativeTolerance * std::max(std::fabs(amount), 1.0), AbsoluteTolerance);
    return std::fabs(amount - 1.0) < bound ? Singular : Plural;
}

}  // namespace ombrix::localization
