#pragma once
// The purchase service as the game uses it: whether the store library is ready with the catalog,
// the store's price text of a product, the catalog's default price of an id, and the start of a
// purchase, of a catalog product or of a catalog id with a package of the caller's own (offers,
// banners and events sell a catalog product with their own contents). The result comes later
// through the events: start, then success or failure; a delivery the game did not start (one
// paid in an earlier run, or outside the game) arrives as a restore with its package.
#include <memory>
#include <string>

#include "analytics/ports/PurchaseEventsPort.h"
#include "platform/base/Event.h"

namespace ombrix::store {

using IAPProduct = ombanalytics::IAPProduct;

class IAPStore : public ombanalytics::IAPController {
public:
    using PackagePtr = std::shared_ptr<const data::ConsumableData>;

    virtual bool IsInitialized() const = 0;
    // The localized amount, without decimals when whole, else with two; a blank; the ISO code.
    virtual std::string GetProductPriceString(const IAPProduct& product) const = 0;
    // False (price 0, logged) when the catalog has no such product.
    virtual bool GetProductDefaultPrice(const std::string& productID, float& price) const = 0;
    virtual void OnPurchaseClicked(const ProductPtr& product) = 0;
    // The catalog product of that id, sold this once with the given package.
    virtual void OnPurchaseClicked(const std::string& productId, PackagePtr package) = 0;
    // Whether the delivery being reported now reached the player's saved inventory: false when
    // its grant was refused, so the purchase stays with the store and is delivered again.
    virtual bool DeliveryGranted() const = 0;

    platform::Event<> OnPurchaseStartAction;
    // (package, product id, autoRestore).
    platform::Event<const PackagePtr&, const std::string&, bool> OnRestoreSucceeded;
};

// "5 EUR", "4.99 USD": how the store writes a localized price.
std::string FormatProductPrice(double amount, const std::string& isoCurrencyCode);
// "4.99", "5": a price in the default number format, the shortest text that reads back the same.
std::string FormatDefaultPrice(float price);

}  // namespace ombrix::store
