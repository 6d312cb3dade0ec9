#pragma once
// The store's products as designer data. A product names its store id per platform (the running
// platform's is its ProductID: the iOS id on an iPhone, the Android id everywhere else, never the
// Amazon one), a default price, a type, what it grants and its look in the store. The catalog
// lists them in the order the store registers, finds and shows them.
//
// The shipped catalog is the record "PelltideBlastIAPProductCatalog": a list "_productCatalog"
// of products, each with "kind" "package", "single", "piggybank", "endlesstreasure" or
// "liveopsoffer", "playonbanner", "lifebanner", "battlepass" and the fields of IAPProductRecord. It is
// outside input like any record: bounded, and a product that cannot be read is logged and left
// out, never half-made.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analytics/ports/PurchaseEventsPort.h"
#include "platform/json/Json.h"

namespace platform {
class ContentStore;
}  // namespace platform

namespace ombrix::store {

using IAPProduct = ombanalytics::IAPProduct;
using IAPProductKind = ombanalytics::IAPProductKind;
using ProductPtr = std::shared_ptr<const IAPProduct>;

// The store ids of one product, per platform.
struct ProductID {
    std::string ProductIdAndroid;
    std::string ProductIdAmazon;
    std::string ProductIdIOS;

    std::string GetProductID() const { return RunningOnIPhone ? ProductIdIOS : ProductIdAndroid; }
    // The game runs on desktop Linux, which takes the Android store's ids.
    static constexpr bool RunningOnIPhone = false;
};

struct AdjustProductIDTokens {
    std::string AdjustProductIdAndroidToken;
    std::string AdjustProductIdAmazonToken;
    std::string AdjustProductIdIOSToken;

    std::string GetProductIDToken() const {
        return ProductID::RunningOnIPhone ? AdjustProductIdIOSToken : AdjustProductIdAndroidToken;
    }
};

// The kinds the catalog holds: a single product shows as a one-item banner, a package as a card.
struct IAPSingleProduct : IAPProduct {
    IAPSingleProduct() { Kind = IAPProductKind::Single; }
};
struct IAPPackageProduct : IAPProduct {
    IAPPackageProduct() { Kind = IAPProductKind::Package; }
};
// A product sold by a step of the piggy bank: the purchase only breaks the piggy, whose popup plays
// its own claim, so the store opens no purchase-complete popup for it.
template <class T>
struct IAPPiggyBankProduct : IAPProduct {
    IAPPiggyBankProduct() { Kind = IAPProductKind::PiggyBank; }
};
// A product sold by a paid step of the endless treasure: the store opens the treasure's own
// purchase-complete popup for it.
template <class T>
struct IAPEndlessTreasureProduct : IAPProduct {
    IAPEndlessTreasureProduct() { Kind = IAPProductKind::EndlessTreasure; }
};
// A product an offer popup sells with the offer's own package: its purchase completes in the
// offer purchase-complete popup, whose claim runs the offer's claim actions.
template <class T>
struct IAPLiveOpsOfferProduct : IAPProduct {
    IAPLiveOpsOfferProduct() {
        Kind = IAPProductKind::LiveOpsOffer;
        CanIAPProductPackageShownInStore = false;
    }
};
// A product an in-game banner sells with the banner's pack: its purchase completes in the banner's
// own purchase-complete popups, never listed in the store.
template <class T>
struct IAPPlayOnBannersProductBase : IAPProduct {
    IAPPlayOnBannersProductBase() {
        Kind = IAPProductKind::PlayOnBanner;
        CanIAPProductPackageShownInStore = false;
    }
};
template <class T>
struct IAPLifeBannersProductBase : IAPProduct {
    IAPLifeBannersProductBase() {
        Kind = IAPProductKind::LifeBanner;
        CanIAPProductPackageShownInStore = false;
    }
};
// The battle pass's product: a store product and nothing more; the pass's rules know it by the
// product id of their record, and it shows in the store like any package.
template <class T>
struct IAPBattlePassProduct : IAPProduct {};
// The game's own asset types of the catalog.
struct PelltideBlastIAPSingleProductSO final : IAPSingleProduct {};
struct PelltideBlastIAPPackageProductSO final : IAPPackageProduct {};
struct IAPPiggyBankProductSO final : IAPPiggyBankProduct<data::ConsumableData> {};
struct IAPEndlessTreasureProductSO final : IAPEndlessTreasureProduct<data::ConsumableData> {};
struct IAPLiveOpsOfferProductSO final : IAPLiveOpsOfferProduct<data::ConsumableData> {};
struct IAPPlayOnBannersProductSO final : IAPPlayOnBannersProductBase<data::ConsumableData> {};
struct IAPLifeBannersProductSO final : IAPLifeBannersProductBase<data::ConsumableData> {};
struct IAPBattlePassProductSO final : IAPBattlePassProduct<data::ConsumableData> {};

class IAPProductCatalog {
public:
    virtual ~IAPProductCatalog() = default;
    const std::vector<ProductPtr>& ProductCatalog() const { return _productCatalog; }
    void Add(ProductPtr product) { _productCatalog.push_back(std::move(product)); }
    // The first product, in catalog order, of exactly that id; null when there is none.
    ProductPtr GetProductFromID(const std::string& productID) const;

protected:
    std::vector<ProductPtr> _productCatalog;
};

class PelltideBlastIAPProductCatalog final : public IAPProductCatalog {
public:
    static constexpr const char* AssetKey = "PelltideBlastIAPProductCatalog";
    static constexpr size_t MaxProducts = 200;
    static constexpr size_t MaxPackageItems = 32;

    // The catalog of the record; products that cannot be read are logged and skipped.
    static std::shared_ptr<PelltideBlastIAPProductCatalog> Read(const platform::Json& record);
    // The shipped record; an empty catalog (logged) when it cannot be read.
    static std::shared_ptr<PelltideBlastIAPProductCatalog> Load(const platform::ContentStore& store);
    // One product of the record, or none (logged).
    static ProductPtr ReadProduct(const platform::Json& entry, size_t index);
};

}  // namespace ombrix::store
