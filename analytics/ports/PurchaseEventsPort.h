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

// What a product is sold as. It chooses how the store lists the product and which popup shows
// its purchase; the features that sell products of their own (offers, banners, events) make
// them of their kind.
enum class IAPProductKind {
    Other,
    Single,
    Package,
    LiveOpsOffer,
    PlayOnBanner,
    LifeBanner,
    EndlessTreasure,
    PiggyBank,
    BattlePass
};

// One product of the store.
struct IAPProduct {
    // The product id of the running store.
    std::string ProductID;
    // The catalog price in US dollars.
    float DefaultPrice = 0.0f;
    bool IsCampaign = false;
    // What the purchase grants.
    std::shared_ptr<const ombrix::data::ConsumableData> ConsumableDataPackage;
    IAPProductKind Kind = IAPProductKind::Other;
    // Localization keys of the title and of the badge (blank: no badge).
    std::string Description;
    std::string BadgeDescription;
    std::string Sprite;
    // The store's numbering: consumable 0, non-consumable 1, subscription 2.
    int ProductType = 0;
    bool CanIAPProductPackageShownInStore = true;
    // The attribution service's revenue token of the running store.
    std::string AdjustProductIDToken;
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
