#pragma once
// The dated theme sale: a big package for players who have bought before, a small one for the
// others, each with its advertised discount. The designer list ("CampaignThemeData", in order of
// priority) gives each campaign its days; the first whose range holds now (strictly after its
// first day's 00:00 UTC, strictly before its end day's) is the run's campaign, chosen once per
// run on the game clock (a test user's device clock).
//
// Within a campaign the sale runs in weekly periods that end at 00:00 UTC of the renewal
// weekday; when the map button finds a period over it clears the bought and popup-shown marks
// and starts the next, so the map step may offer the popup once a period to a player who did not
// buy in it. The first purchase of either package marks the period bought; the sale stops
// listening then, for the rest of the run. The state is saved in "cte".
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "map/sequence/MapSessionSteps.h"
#include "platform/base/DateTime.h"
#include "platform/base/Event.h"
#include "platform/json/JsonFields.h"
#include "store/IAPStore.h"

namespace ombrix::data {
class CoreDataModel;
}
namespace ombrix::utilities::common {
class IDateTimeNowProvider;
}

namespace ombrix::store::campaigns {

struct CustomDateTime {
    int Year = 1;
    int Month = 1;
    int Day = 1;
    // That day at 00:00 UTC; the smallest date when the day does not exist.
    platform::DateTime CreateDateTime() const;
    static const platform::JsonFields<CustomDateTime>& jsonFields();
};

struct CampaignPopupDatas {
    std::string CampaignSloganLocalizationKey;
    std::string CampaignHeaderLocalizationKey;
    // Sprite names of the backgrounds and the map's sale label.
    std::string CampaignPopupBuyerBg;
    std::string CampaignPopupNonBuyerBg;
    std::string CampaignMapButtonBg;
    std::string CampaignMapButtonSale;
    static const platform::JsonFields<CampaignPopupDatas>& jsonFields();
};

struct CampaignThemeDatas {
    CustomDateTime StartTimeData;
    // The day itself lies outside the range.
    CustomDateTime EndTimeData;
    // 0 Sunday ... 6 Saturday.
    int RenewDay = 1;
    // The campaign applies above this level.
    int ValidLevel = 0;
    CampaignPopupDatas PopupDatas;
    // Catalog product ids.
    std::string BigPackageProductSO;
    std::string SmallPackageProductSO;
    int DiscountPerNonBuyer = 0;
    int DiscountPerBuyer = 0;
    platform::DateTime GetStartTime() const { return StartTimeData.CreateDateTime(); }
    platform::DateTime GetEndTime() const { return EndTimeData.CreateDateTime(); }
    static const platform::JsonFields<CampaignThemeDatas>& jsonFields();
};

struct CampaignThemeDataSO {
    static constexpr const char* ResourceName = "CampaignThemeData";
    std::vector<CampaignThemeDatas> _datas;
    const std::vector<CampaignThemeDatas>& Datas() const { return _datas; }
    // The shipped list; an empty one (logged) when it cannot be read.
    static std::shared_ptr<CampaignThemeDataSO> Load();
    static const platform::JsonFields<CampaignThemeDataSO>& jsonFields();
};

class CampaignThemeDataModel final : public data::IHasOnChangedEvent<CampaignThemeDataModel>,
                                     public map::sequence::ICampaignThemeDataModel {
public:
    CampaignThemeDataModel() = default;
    CampaignThemeDataModel(const CampaignThemeDataModel& other);
    CampaignThemeDataModel& operator=(const CampaignThemeDataModel&) = delete;

    bool CanPopupShow() const override { return _canPopupShow; }
    const std::string& NextPopupDateTime() const { return _nextPopupDateTime; }
    bool IsFirstTime() const { return _isFirstTime; }
    bool HasPlayerBought() const override { return _hasPlayerBought; }
    int CurrentCampaignIndex() const { return _currentCampaignIndex; }
    bool IsActive() const override { return _isActive; }

    // Each raises OnChanged, also when the value stays.
    void SetCanPopupShow(bool value) override;
    void SetNextPopupDateTime(std::string value);
    void SetIsFirstTime(bool value);
    void SetHasPlayerBought(bool value);
    void SetCurrentCampaignIndex(int value);
    void SetIsActive(bool value);

    std::shared_ptr<CampaignThemeDataModel> Copy() const { return std::make_shared<CampaignThemeDataModel>(*this); }
    OnChangeHandler& OnChanged() override { return onChanged_; }
    static const platform::JsonFields<CampaignThemeDataModel>& jsonFields();

private:
    template <class V>
    void Write(V CampaignThemeDataModel::*field, V value);

    bool _canPopupShow = false;
    std::string _nextPopupDateTime;
    bool _isFirstTime = false;
    bool _hasPlayerBought = false;
    int _currentCampaignIndex = -1;
    bool _isActive = false;
    OnChangeHandler onChanged_;
};

class CampaignThemeDataHandler final : public data::DefaultingDataHandler<CampaignThemeDataModel> {
public:
    using DefaultingDataHandler::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "CampaignThemeDataHandler"; }
};

class CampaignThemeDataProvider final : public data::DataProvider<CampaignThemeDataModel> {
public:
    static constexpr const char* FILE_NAME = "cte";
    CampaignThemeDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<CampaignThemeDataHandler>(FILE_NAME)); }
};

class CampaignTheme {
public:
    static constexpr int kDaysPerWeek = 7;

    // `gameClock` answers everyone but test users, who read `deviceClock`.
    CampaignTheme(std::shared_ptr<const data::CoreDataModel> coreDataModel,
                  std::shared_ptr<CampaignThemeDataModel> campaignThemeModel, std::shared_ptr<IAPStore> iapController,
                  std::shared_ptr<const CampaignThemeDataSO> campaignThemeDataSo,
                  std::shared_ptr<const utilities::common::IDateTimeNowProvider> gameClock,
                  std::shared_ptr<const utilities::common::IDateTimeNowProvider> deviceClock);
    ~CampaignTheme();
    CampaignTheme(const CampaignTheme&) = delete;
    CampaignTheme& operator=(const CampaignTheme&) = delete;

    // Renews the weekly period when due; the map button calls it when it is made.
    void StartAction();
    void OnPurchaseSuccess(const IAPStore::ProductPtr& product, double localizedPrice,
                           const std::string& isoCurrencyCode);

    platform::DateTime UtcNow() const;
    // The campaign at the stored index; null when the list has none there.
    const CampaignThemeDatas* CurrentCampaign() const;
    bool IsCurrentLevelValid(const CampaignThemeDatas& campaign) const;
    // Days to the next renewal weekday, 0 on that weekday.
    int CalculateNextRenewDateTime(const CampaignThemeDatas& campaign) const;
    void CalculateNextPopupTime(int days);
    int64_t timeLeft() const { return timeLeft_; }

private:
    bool SetCurrentCampaignIndex();
    void FirstTimeAction(int days);

    std::shared_ptr<const data::CoreDataModel> _coreDataModel;
    std::shared_ptr<CampaignThemeDataModel> _campaignThemeModel;
    std::shared_ptr<IAPStore> _iapController;
    std::shared_ptr<const CampaignThemeDataSO> _campaignThemeDataSo;
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> gameClock_;
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> deviceClock_;
    platform::Connection purchased_;
    int64_t timeLeft_ = 0;
};

}  // namespace ombrix::store::campaigns
