#pragma once
// The offer banners' rules and events for the whole run.
//
// The play-on banner's entry: the level's type first (a hard level is HardLevel even when it is
// also super-hard, else a super-hard level is VeryHardLevel, else Normal), then its price tier
// (HighPrice for a buyer or while the bar has counted at most one view, LowPrice after). A test
// user's override, while set, comes back as it was stored.
//
// BannersDataConverter reads the catalogue by entry; a pair the record lacks has no product (the
// banner shows nothing for it), and a pair listed twice keeps its first entry.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "offers/banners/BannersRecords.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::loop {
class HardLevelsBaseSO;
}  // namespace ombrix::gameplay::loop

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::offers {

namespace banners {
class BannersDataModel;
}  // namespace banners

class BannersSystemController {
public:
    BannersSystemController(std::shared_ptr<banners::BannersDataModel> bannersDataModel,
                            std::shared_ptr<const gameplay::loop::HardLevelsBaseSO> hardLevels,
                            std::shared_ptr<const data::CoreDataModel> coreDataModel);

    int64_t Duration() const { return 60; }
    int MaxShowCount() const { return 2; }
    BannerTypeModel GetCurrentBannerTypeModel() const;
    void ChangeCurrentTypeForTestUser(const BannerTypeModel& model);
    void CloseTestUserSettings() { override_.reset(); }
    void OnTimerFinish() { OnBannerTimerFinishAction.raise(); }
    void SendPopupOpenEvent(const std::string& source, const BannerTypeModel& model) {
        OnBannerPopupOpenAction.raise(source, model);
    }
    void SendPopupClickEvent(const std::string& source, const BannerTypeModel& model) {
        OnBannerPopupClickAction.raise(source, model);
    }
    void SetEventAnalyticAdditionalParameters(const std::string& source, const BannerTypeModel& model) {
        OnBannerSetEventAnalyticAdditionalParametersAction.raise(source, model);
    }

    platform::Event<const BannerTypeModel&> OnChangeCurrentTypeForTestUserAction;
    platform::Event<> OnBannerTimerFinishAction;
    platform::Event<const std::string&, const BannerTypeModel&> OnBannerPopupOpenAction;
    platform::Event<const std::string&, const BannerTypeModel&> OnBannerPopupClickAction;
    platform::Event<const std::string&, const BannerTypeModel&> OnBannerSetEventAnalyticAdditionalParametersAction;

private:
    std::shared_ptr<banners::BannersDataModel> _bannersDataModel;
    std::shared_ptr<const gameplay::loop::HardLevelsBaseSO> _hardLevels;
    std::shared_ptr<const data::CoreDataModel> _coreDataModel;
    std::optional<BannerTypeModel> override_;
};

class BannersDataConverter {
public:
    struct DiscountModel {
        bool HasDiscount = false;
        float DiscountPercentage = 0.0f;
    };

    // Lets the record copy settle on the highest version first; the index is built once.
    explicit BannersDataConverter(std::shared_ptr<BannersCurrentDataProvider> provider);

    // Null for a pair the catalogue lacks.
    std::shared_ptr<IAPPlayOnBannersProduct> GetPlayOnBannerProduct(const BannerTypeModel& model) const;
    std::shared_ptr<IAPLifeBannersProduct> GetLifeBannerProduct(const BannerTypeModel& model) const;
    DiscountModel GetBannerDiscountModel(const BannerTypeModel& model) const;
    std::string GetBannerLocalizedHeaderKey(const BannerTypeModel& model) const;
    std::string GetBannerLocalizedSloganKey(const BannerTypeModel& model) const;
    std::string GetFeatureType(const BannerTypeModel& model) const;

private:
    const BannersCommon* Entry(const BannerTypeModel& model) const;

    std::shared_ptr<BannersCurrentDataProvider> provider_;
    std::map<BannerTypeModel, BannersCommon> entries_;
};

}  // namespace ombrix::offers
