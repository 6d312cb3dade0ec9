#pragma once
// The building blocks every offer kind's remote record is made of: the periods in which a kind
// may be the offer, the header and slogan texts, one package's store ids, price and discount,
// the tier an entry serves, and the package lists of the multiple-product kinds. The JSON keys
// are the member names. DiscountModel is what a view shows of a package's discount, and
// IAPOffersProduct the store product an offer package is sold as.
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/ConsumableData.h"
#include "foundation/time/DateTimeUtcRange.h"
#include "platform/json/JsonFields.h"
#include "store/purchase/IAPProductCatalog.h"

template <>
struct platform::JsonCodec<ombrix::store::ProductID> {
    static void write(const ombrix::store::ProductID& value, platform::Json& out);
    static bool read(const platform::Json& in, ombrix::store::ProductID& value);
};

template <>
struct platform::JsonCodec<ombrix::store::AdjustProductIDTokens> {
    static void write(const ombrix::store::AdjustProductIDTokens& value, platform::Json& out);
    static bool read(const platform::Json& in, ombrix::store::AdjustProductIDTokens& value);
};

namespace ombrix::offers {

// One period: start included, end excluded. Its repeating flag plays no part in the offers.
struct OffersDateRangeModel {
    utilities::common::DateTimeUtcRange utcDateRange;
    static const platform::JsonFields<OffersDateRangeModel>& jsonFields();
};

class OffersCommon {
public:
    virtual ~OffersCommon() = default;

    std::vector<OffersDateRangeModel> DateRange;
    bool CanShowStore = false;
    std::string PopupHeaderLocalizationKey;
    std::string PopupSloganLocalizationKey;
    // The kind's label in its analytics events.
    std::string FeatureType;

    static const platform::JsonFields<OffersCommon>& jsonFields();
};

struct OffersBase {
    store::ProductID ProductID;
    float DefaultPrice = 0.0f;
    store::AdjustProductIDTokens AdjustProductIDTokens;
    // 0 is no discount.
    float DiscountPercentage = 0.0f;

    // The id records are shared, as the other values are copied.
    OffersBase Copy() const { return *this; }
    static const platform::JsonFields<OffersBase>& jsonFields();
};

struct TieredOffer {
    // The player tier (1 to 4) the entry serves.
    int TierLevel = 0;
    static const platform::JsonFields<TieredOffer>& jsonFields();
};

struct BaseTieredOffer : TieredOffer {
    ::ombrix::offers::OffersBase TieredOffer;
    BaseTieredOffer Copy() const { return *this; }
    static const platform::JsonFields<BaseTieredOffer>& jsonFields();
};

struct OfferBaseWithConsumableData {
    ::ombrix::offers::OffersBase OffersBase;
    // What the purchase grants.
    std::shared_ptr<data::ConsumableData> ConsumableData = std::make_shared<data::ConsumableData>();

    OfferBaseWithConsumableData Copy() const;
    static const platform::JsonFields<OfferBaseWithConsumableData>& jsonFields();
};

struct OfferBaseWithOrderList {
    std::vector<OffersBase> OfferList;
    OfferBaseWithOrderList Copy() const { return *this; }
    static const platform::JsonFields<OfferBaseWithOrderList>& jsonFields();
};

// A multiple-product kind picks an entry by its place in the list (the order number).
struct OfferBaseWithOrderListAndConsumableData {
    std::vector<OfferBaseWithConsumableData> OfferList;
    OfferBaseWithOrderListAndConsumableData Copy() const;
    static const platform::JsonFields<OfferBaseWithOrderListAndConsumableData>& jsonFields();
};

struct DiscountModel {
    DiscountModel(bool hasDiscount, float discountPercentage)
        : HasDiscount(hasDiscount), DiscountPercentage(discountPercentage) {}
    // Percentages this close to zero are no discount.
    static DiscountModel From(const OffersBase& offer);

    bool HasDiscount;
    float DiscountPercentage;
};

// A store product made at run time for one offer package: not a campaign, not listed in the
// store, no description, picture or badge.
struct IAPOffersProduct : store::IAPProduct {
    IAPOffersProduct() {
        Kind = store::IAPProductKind::LiveOpsOffer;
        CanIAPProductPackageShownInStore = false;
    }

    // A new product every call.
    template <class Product = IAPOffersProduct>
    static std::shared_ptr<Product> CreateInstance(const store::ProductID& productId, float defaultPrice,
                                                   const store::AdjustProductIDTokens& tokens,
                                                   std::shared_ptr<const data::ConsumableData> package) {
        auto product = std::make_shared<Product>();
        product->ProductID = productId.GetProductID();
        product->DefaultPrice = defaultPrice;
        product->AdjustProductIDToken = tokens.GetProductIDToken();
        product->ConsumableDataPackage = std::move(package);
        return product;
    }
};

}  // namespace ombrix::offers
