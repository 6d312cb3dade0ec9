#pragma once
// One offer kind's remote record as the offer system and the views read it: its texts, periods
// and label, its map button, and the refresh that brings the record up to date when a new
// offer is chosen. A kind sells one package per tier (SingleProduct) or a list of packages per
// tier picked by their place in the list (MultipleProduct).
#include <memory>
#include <string>
#include <vector>

#include "offers/system/OfferRecords.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace ombrix::offers {

class IOfferDataConverter {
public:
    virtual ~IOfferDataConverter() = default;

    virtual bool CanOfferShowStore() const = 0;
    virtual std::string GetOfferLocalizedHeaderKey() const = 0;
    virtual std::string GetOfferLocalizedSloganKey() const = 0;
    // The kind's map button template, given when the converter is bound.
    virtual std::shared_ptr<const platform::GameObject> GetMapButtonGameObject() const = 0;
    virtual std::vector<OffersDateRangeModel> GetDateRangeList() const = 0;
    virtual std::string GetFeatureType() const = 0;
    virtual void ResetData() = 0;
};

class IOfferDataConverterSingleProduct {
public:
    virtual ~IOfferDataConverterSingleProduct() = default;
    virtual DiscountModel GetOfferDiscountModel(int tierLevel) const = 0;
    // Null when the record has no entry for the tier.
    virtual std::shared_ptr<IAPOffersProduct> GetOfferProduct(int tierLevel) const = 0;
};

class IOfferDataConverterMultipleProduct {
public:
    virtual ~IOfferDataConverterMultipleProduct() = default;
    virtual DiscountModel GetOfferDiscountModel(int tierLevel, int orderNumber) const = 0;
    virtual std::shared_ptr<IAPOffersProduct> GetOfferProduct(int tierLevel, int orderNumber) const = 0;
};

}  // namespace ombrix::offers
