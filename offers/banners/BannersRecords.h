#pragma once
// The offer banners' catalogue: the remote record "BannersData" (cache "bandj", own copy
// "bandjx", shipped "Offers/BannersData"), one entry per banner type and price tier, each a pack
// (its store ids, price, discount and package) with its texts. The play-on banner asks for the
// (Normal, HardLevel, VeryHardLevel) types at either price and the life banner for (Life,
// LowPrice): a newer record lacking one of those seven pairs is refused when adopted.
#include <memory>
#include <string>
#include <vector>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/IHasVersion.h"
#include "offers/system/CurrentDataProvider.h"
#include "offers/system/OfferRecords.h"
#include "platform/json/JsonFields.h"
#include "store/purchase/IAPProductCatalog.h"

namespace ombrix::offers {

enum class BannersType : int { Normal = 0, HardLevel = 1, VeryHardLevel = 2, Life = 3 };
enum class BannersPriceType : int { LowPrice = 0, HighPrice = 1 };

const char* BannersTypeName(BannersType type);

// The key of a catalogue entry.
struct BannerTypeModel {
    BannerTypeModel() = default;
    BannerTypeModel(BannersType bannerType, BannersPriceType priceType)
        : BannerType(bannerType), PriceType(priceType) {}

    BannersType BannerType = BannersType::Normal;
    BannersPriceType PriceType = BannersPriceType::LowPrice;

    friend bool operator==(const BannerTypeModel& a, const BannerTypeModel& b) {
        return a.BannerType == b.BannerType && a.PriceType == b.PriceType;
    }
    friend bool operator<(const BannerTypeModel& a, const BannerTypeModel& b) {
        return a.BannerType != b.BannerType ? a.BannerType < b.BannerType : a.PriceType < b.PriceType;
    }
    static const platform::JsonFields<BannerTypeModel>& jsonFields();
};

struct BannersCommon {
    std::string PopupHeaderLocalizationKey;
    std::string PopupSloganLocalizationKey;
    std::string FeatureType;
    ::ombrix::offers::BannerTypeModel BannerTypeModel;
    OffersBase BannerBase;
    std::shared_ptr<data::ConsumableData> ConsumableData = std::make_shared<data::ConsumableData>();
    static const platform::JsonFields<BannersCommon>& jsonFields();
};

class BannersBase final : public data::IHasVersion {
public:
    int version() const override { return _version; }
    int Version() const { return _version; }
    void SetVersion(int value) { _version = value; }

    std::vector<BannersCommon> BannersList;

    static const platform::JsonFields<BannersBase>& jsonFields();

private:
    int _version = 0;
};

inline constexpr config::ConfigRecordRow BannersRecordRow{"bandj", "BannersData", "BannersData"};

// The seven pairs the banner views ask for.
std::vector<BannerTypeModel> RequiredBannerPairs();

class BannersInitializer final : public config::RemoteServiceDataInitializer<BannersBase> {
public:
    BannersInitializer(platform::FrameTasks& timers, config::PathData pathData,
                       std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}
};

class BannersCurrentDataProvider final : public CurrentDataProvider<BannersBase> {
public:
    using CurrentDataProvider::CurrentDataProvider;

protected:
    std::string Breach(const BannersBase& record) const override;
};

// The banners' products, of the kinds whose purchases complete in the banners' own popups.
struct IAPPlayOnBannersProduct final : store::IAPPlayOnBannersProductBase<data::ConsumableData> {};
struct IAPLifeBannersProduct final : store::IAPLifeBannersProductBase<data::ConsumableData> {};

}  // namespace ombrix::offers
