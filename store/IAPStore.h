#pragma once
// The purchase service as the store's buttons use it: whether the store library is ready with the
// catalog, the store's price text of a product, the catalog's default price of an id, and the
// start of a purchase (its result comes later through the success and failure events). The
// store feature implements it; until it exists the game binds AbsentIAPStore, which is never
// ready and knows no product.
#include <string>

#include "analytics/ports/IAPController.h"

namespace ombrix::store {

using IAPProduct = ombanalytics::IAPProduct;

class IAPStore : public ombanalytics::IAPController {
public:
    virtual bool IsInitialized() const = 0;
    // The localized amount, without decimals when whole, else with two; a blank; the ISO code.
    virtual std::string GetProductPriceString(const IAPProduct& product) const = 0;
    // False (price 0, logged) when the catalog has no such product.
    virtual bool GetProductDefaultPrice(const std::string& productID, float& price) const = 0;
    virtual void OnPurchaseClicked(const ProductPtr& product) = 0;
};

// "5 EUR", "4.99 USD": how the store writes a localized price.
std::string FormatProductPrice(double amount, const std::string& isoCurrencyCode);
// "4.99", "5": a price in the default number format, the shortest text that reads back the same.
std::string FormatDefaultPrice(float price);

class AbsentIAPStore final : public IAPStore {
public:
    bool IsInitialized() const override { return false; }
    std::string GetProductPriceString(const IAPProduct&) const override { return {}; }
    bool GetProductDefaultPrice(const std::string& productID, float& price) const override;
    void OnPurchaseClicked(const ProductPtr& product) override;
};

}  // namespace ombrix::store
