#pragma once
// The display symbol of an ISO 4217 currency code. The lookup is exact and case-sensitive; a code
// the table lacks comes back as it was given. The Arabic-script symbols end with the
// right-to-left mark, so that they stay on the right side of the amount.
#include <string>

namespace ombrix::store {

class IAPProductHelper {
public:
    static std::string GetCurrencySymbol(const std::string& isoCurrencyCode);
    static size_t CurrencyCount();
};

}  // namespace ombrix::store
