/*
 * Maps the offer records to and from JSON, copies the ones that hold shared packages, and derives
 * what a view shows of a discount. The two store id types have hand-written codecs, while the
 * offer records each describe their fields in a table. Records nest, so a package's table leads on
 * to the codecs of its ids and tokens. The key strings are the stored format: changing one makes
 * existing records lose that value on reading.
 */
#include "offers/system/OfferRecords.h"

#include <cmath>
#include <limits>

// Replaces whatever out held. All three keys are written even when an id is empty, and they must
// match those in read below.
void platform::JsonCodec<ombrix::store::ProductID>::write(const ombrix::store::ProductID& value, platform::Json& out) {
    out = platform::Json::object();
    out["ProductIdAndroid"] = value.ProductIdAndroid;
    out["ProductIdAmazon"] = value.ProductIdAmazon;
    out["ProductIdIOS"] = value.ProductIdIOS;
}

namespace {

// A missing key or a value that is not text leaves the target as it was, so a number under an id
// key is ignored instead of throwing.
void ReadTextMember(const platform::Json& in, const char* key, std::string& target) {
    if (const auto found = in.find(key); found != in.end() && found->is_string()) target = found->get<std::string>();
}

}  // namespace

// Fails only when the input is not an object. An object with just ProductIdIOS succeeds and
// changes that one id, leaving the other two as the caller had them.
bool platform::JsonCodec<ombrix::store::ProductID>::read(const platform::Json& in, ombrix::store::ProductID& value) {
    if (!in.is_object()) return false;
    ReadTextMember(in, "ProductIdAndroid", value.ProductIdAndroid);
    ReadTextMember(in, "ProductIdAmazon", value.ProductIdAmazon);
    ReadTextMember(in, "ProductIdIOS", value.ProductIdIOS);
    return true;
}

void platform::JsonCodec<ombrix::store::AdjustProductIDTokens>::write(const ombrix::store::AdjustProductIDTokens& value,
                                                                      platform::Json& out) {
    out = platform::Json::object();
    out["AdjustProductIdAndroidToken"] = value.AdjustProductIdAndroidToken;
    out["AdjustProductIdAmazonToken"] = value.AdjustProductIdAmazonToken;
    out["AdjustProductIdIOSToken"] = value.AdjustProductIdIOSToken;
}

// Follows the same rule as the product ids: partial objects are accepted, and absent tokens keep
// their current value.
bool platform::JsonCodec<ombrix::store::AdjustProductIDTokens>::read(const platform::Json& in,
                                                                     ombrix::store::AdjustProductIDTokens& value) {
    if (!in.is_object()) return false;
    ReadTextMember(in, "AdjustProductIdAndroidToken", value.AdjustProductIdAndroidToken);
    ReadTextMember(in, "AdjustProductIdAmazonToken", value.AdjustProductIdAmazonToken);
    ReadTextMember(in, "AdjustProductIdIOSToken", value.AdjustProductIdIOSToken);
    return true;
}

namespace ombrix::offers {

// The table is built once, on the first call, and lives until the program ends, so callers may
// keep the reference. The other tables in this namespace work the same way.
const platform::JsonFields<OffersDateRangeModel>& OffersDateRangeModel::jsonFields() {
    static const auto table =
        platform::JsonFields<OffersDateRangeModel>().field("utcDateRange", &OffersDateRangeModel::utcDateRange);
    return table;
}

const platform::JsonFields<OffersCommon>& OffersCommon::jsonFields() {
    static const auto table = platform::JsonFields<OffersCommon>()
                                  .field("DateRange", &OffersCommon::DateRange)
                                  .field("CanShowStore", &OffersCommon::CanShowStore)
                                  .field("PopupHeaderLocalizationKey", &OffersCommon::PopupHeaderLocalizationKey)
                                  .field("PopupSloganLocalizationKey", &OffersCommon::PopupSloganLocalizationKey)
                                  .field("FeatureType", &OffersCommon::FeatureType);
    return table;
}

const platform::JsonFields<OffersBase>& OffersBase::jsonFields() {
    static const auto table = platform::JsonFields<OffersBase>()
                                  .field("ProductID", &OffersBase::ProductID)
                                  .field("DefaultPrice", &OffersBase::DefaultPrice)
                                  .field("AdjustProductIDTokens", &OffersBase::AdjustProductIDTokens)
                                  .field("DiscountPercentage", &OffersBase::DiscountPercentage);
    return table;
}

const platform::JsonFields<TieredOffer>& TieredOffer::jsonFields() {
    static const auto table = platform::JsonFields<TieredOffer>().field("TierLevel", &TieredOffer::TierLevel);
    return table;
}

const platform::JsonFields<BaseTieredOffer>& BaseTieredOffer::jsonFields() {
    // An entry has the tier from its base and the package under the key TieredOffer. Before the
    // double colon the name means the base struct, as lookup there ignores data members; in the
    // member pointer it means the package field.
    static const auto table = platform::JsonFields<BaseTieredOffer>()
                                  .inherit(TieredOffer::jsonFields())
                                  .field("TieredOffer", &BaseTieredOffer::TieredOffer);
    return table;
}

OfferBaseWithConsumableData OfferBaseWithConsumableData::Copy() const {
    OfferBaseWithConsumableData copy;
    copy.OffersBase = OffersBase.Copy();
    // The package is held by a shared pointer, so plain assignment would leave both records
    // pointing at one object and a change to either would show in both. A null package becomes a
    // new default one in the copy.
    copy.ConsumableData = ConsumableData ? ConsumableData->Copy() : std::make_shared<data::ConsumableData>();
    return copy;
}

const platform::JsonFields<OfferBaseWithConsumableData>& OfferBaseWithConsumableData::jsonFields() {
    static const auto table = platform::JsonFields<OfferBaseWithConsumableData>()
                                  .field("OffersBase", &OfferBaseWithConsumableData::OffersBase)
                                  .field("ConsumableData", &OfferBaseWithConsumableData::ConsumableData);
    return table;
}

// Entries here are bare packages. The list with consumable data uses the same OfferList key, but
// its entries nest the package under OffersBase beside ConsumableData, so the two shapes are not
// interchangeable.
const platform::JsonFields<OfferBaseWithOrderList>& OfferBaseWithOrderList::jsonFields() {
    static const auto table =
        platform::JsonFields<OfferBaseWithOrderList>().field("OfferList", &OfferBaseWithOrderList::OfferList);
    return table;
}

OfferBaseWithOrderListAndConsumableData OfferBaseWithOrderListAndConsumableData::Copy() const {
    OfferBaseWithOrderListAndConsumableData copy;
    // Copying entry by entry gives each its own consumable data, which copying the vector would
    // share. The order must be kept, since a package is picked by its place.
    for (const auto& offer : OfferList) copy.OfferList.push_back(offer.Copy());
    return copy;
}

const platform::JsonFields<OfferBaseWithOrderListAndConsumableData>&
OfferBaseWithOrderListAndConsumableData::jsonFields() {
    static const auto table = platform::JsonFields<OfferBaseWithOrderListAndConsumableData>().field(
        "OfferList", &OfferBaseWithOrderListAndConsumableData::OfferList);
    return table;
}

DiscountModel DiscountModel::From(const OffersBase& offer) {
    // A percentage read from a record may come back as a tiny float instead of a clean zero.
    constexpr float ZeroBound = 8.0f * std::numeric_limits<float>::denorm_min();
    // The bound is about 1.1e-44, so 0.001 still counts as a discount. The sign is ignored in the
    // test, and the percentage is passed on unchanged even when the flag is false.
    return DiscountModel(std::fabs(offer.DiscountPercentage) >= ZeroBound, offer.DiscountPercentage);
}

}  // namespace ombrix::offers
