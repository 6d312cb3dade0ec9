/*
 * Turns the current traditional record into a map from tier to package and answers product and
 * discount questions from it. The map is filled at construction, and the lookups read only the
 * map, not the record.
 */
#include "offers/kinds/TraditionalDataConverter.h"

#include "platform/base/Log.h"

namespace ombrix::offers {

TraditionalDataConverter::TraditionalDataConverter(
    std::shared_ptr<TraditionalCurrentDataProvider> traditionalCurrentDataProvider,
    std::shared_ptr<const platform::GameObject> mapButton)
    : OfferDataConverter(std::move(traditionalCurrentDataProvider), std::move(mapButton)) {
    // Called here because a virtual call made by the base constructor would not reach this class's
    // override.
    InitOfferBasesDict(provider());
}

void TraditionalDataConverter::InitOfferBasesDict(TraditionalCurrentDataProvider& provider) {
    // Filled aside and then moved in, so no tier of an earlier record stays behind; a null record
    // leaves the map empty.
    std::map<int, OfferBaseWithConsumableData> tiers;
    if (const auto& record = provider.GetCurrentData())
        for (const auto& model : record->TraditionalModelList)
            if (!tiers.emplace(model.TierLevel, model.OfferBase).second)
                platform::Log::error("TraditionalDataConverter | Tier " + std::to_string(model.TierLevel) +
                                     " is listed twice; its first entry is sold.");
    _traditionalBasesDict = std::move(tiers);
}

// The pointer leads into the map, so it must not be kept across a call of InitOfferBasesDict,
// which replaces the contents.
const OfferBaseWithConsumableData* TraditionalDataConverter::GetOfferData(int tierLevel) const {
    const auto found = _traditionalBasesDict.find(tierLevel);
    return found == _traditionalBasesDict.end() ? nullptr : &found->second;
}

std::shared_ptr<IAPOffersProduct> TraditionalDataConverter::GetOfferProduct(int tierLevel) const {
    const auto* offer = GetOfferData(tierLevel);
    if (!offer) return nullptr;
    const auto& base = offer->OffersBase;
    return IAPOffersProduct::CreateInstance<IAPTraditionalOfferProductSO>(
        base.ProductID, base.DefaultPrice, base.AdjustProductIDTokens, offer->ConsumableData);
}

DiscountModel TraditionalDataConverter::GetOfferDiscountModel(int tierLevel) const {
    // An unlisted tier reads as having no discount, so callers need no null check.
    const auto* offer = GetOfferData(tierLevel);
    return offer ? DiscountModel::From(offer->OffersBase) : DiscountModel(false, 0.0f);
}

}  // namespace ombrix::offers
