#pragma once
// The store's purchase service as the analytics hear it: a completed purchase of the current
// catalog product (with the store's localized price and currency code), and a failed one (with
// the failure and the store receipt; the product is null when no purchase was in progress).
// Handlers run in subscription order. The store feature implements it and raises the events.
#include <memory>
#include <string>

#include "platform/base/Event.h"

namespace ombrix::data {
class ConsumableData;
}  // namespace ombrix::data

namespace ombanalytics {

// One catalog product.
struct IAPProduct {
    // The product id of the running store.
    std::string ProductID;
    // The catalog price in US dollars.
    float DefaultPrice = 0.0f;
    bool IsCampaign = false;
    // What the purchase grants.
    std::shared_ptr<const ombrix::data::ConsumableData> ConsumableDataPackage;
};

class IAPController {
public:
    using ProductPtr = std::shared_ptr<const IAPProduct>;
    virtual ~IAPController() = default;

    platform::Event<const ProductPtr&, double, const std::string&> OnPurchaseSucceededAction;
    // (product, failure message or reason name, store receipt).
    platform::Event<const ProductPtr&, const std::string&, const std::string&> OnPurchaseFailedAction;
};

}  // namespace ombanalytics
