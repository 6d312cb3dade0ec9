/*
 * Binds the banner catalogue to its JSON keys and checks that a record covers the banners' needs.
 * The three tables nest: the record's list holds entries, and an entry holds its type and price
 * pair. RequiredBannerPairs produces the checklist, and Breach walks it against a candidate
 * record, answering with a reason or with an empty string when nothing is missing.
 */
#include "offers/banners/BannersRecords.h"

#include <algorithm>

namespace ombrix::offers {

const char* BannersTypeName(BannersType type) {
    switch (type) {
        case BannersType::Normal: return "Normal";
        case BannersType::HardLevel: return "HardLevel";
        case BannersType::VeryHardLevel: return "VeryHardLevel";
        case BannersType::Life: return "Life";
    }
    // Reached for a value outside the four enumerators, such as a cast 7, so the result is a
    // printable literal and not null.
    return "Normal";
}

const platform::JsonFields<BannerTypeModel>& BannerTypeModel::jsonFields() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid.
    static const auto table = platform::JsonFields<BannerTypeModel>()
                                  .field("BannerType", &BannerTypeModel::BannerType)
                                  .field("PriceType", &BannerTypeModel::PriceType);
    return table;
}

const platform::JsonFields<BannersCommon>& BannersCommon::jsonFields() {
    static const auto table = platform::JsonFields<BannersCommon>()
                                  .field("PopupHeaderLocalizationKey", &BannersCommon::PopupHeaderLocalizationKey)
                                  .field("PopupSloganLocalizationKey", &BannersCommon::PopupSloganLocalizationKey)
                                  .field("FeatureType", &BannersCommon::FeatureType)
                                  .field("BannerTypeModel", &BannersCommon::BannerTypeModel)
                                  .field("BannerBase", &BannersCommon::BannerBase)
                                  .field("ConsumableData", &BannersCommon::ConsumableData);
    return table;
}

const platform::JsonFields<BannersBase>& BannersBase::jsonFields() {
    static const auto table = platform::JsonFields<BannersBase>()
                                  .field("version", &BannersBase::_version)
                                  .field("BannersList", &BannersBase::BannersList);
    return table;
}

std::vector<BannerTypeModel> RequiredBannerPairs() {
    std::vector<BannerTypeModel> pairs;
    // Three types at two prices give six pairs, in the order (Normal, LowPrice), (Normal,
    // HighPrice), (HardLevel, LowPrice) and so on; Life adds the seventh. Breach reports gaps in
    // this order.
    for (const auto type : {BannersType::Normal, BannersType::HardLevel, BannersType::VeryHardLevel})
        for (const auto price : {BannersPriceType::LowPrice, BannersPriceType::HighPrice})
            pairs.emplace_back(type, price);
    pairs.emplace_back(BannersType::Life, BannersPriceType::LowPrice);
    return pairs;
}

std::string BannersCurrentDataProvider::Breach(const BannersBase& record) const {
    // Stops at the first gap: an empty list gives "no entry for (Normal, LowPrice)" and says
    // nothing of the other six. Extra or repeated pairs are not a breach.
    for (const auto& pair : RequiredBannerPairs()) {
        const bool listed = std::any_of(record.BannersList.begin(), record.BannersList.end(),
                                        [&](const BannersCommon& entry) { return entry.BannerTypeModel == pair; });
        if (!listed)
            return std::string("no entry for (") + BannersTypeName(pair.BannerType) + ", " +
                   (pair.PriceType == BannersPriceType::HighPrice ? "HighPrice" : "LowPrice") + ")";
    }
    return {};
}

}  // namespace ombrix::offers
