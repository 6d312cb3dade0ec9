#pragma once
// The purchase service as the sign-in bridge hears it: a purchase has succeeded. The store
// feature implements it.
#include <string>

#include "platform/base/Event.h"

namespace ombrix::store {

class IAPController {
public:
    virtual ~IAPController() = default;
    // (product id, localized price, ISO 4217 currency code).
    platform::Event<const std::string&, double, const std::string&> OnPurchaseSucceededAction;
};

}  // namespace ombrix::store
