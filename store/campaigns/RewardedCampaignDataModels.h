#pragma once
// The rewarded campaign's saved state ("rcn") and the life shop's refill cooldown ("rbr"). Each
// write raises OnChanged once, which saves the file; a fresh install writes no file until the
// first change. Writing the watched flag (either value) is the one write that raises twice: the
// flag, then the close counter set back to 0 through its own setter, then a second event with
// the state from before both.
#include <cstdint>
#include <string>

#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "platform/json/JsonFields.h"

namespace ombrix::store::campaigns {

class RewardedCampaignDataModel final : public data::IHasOnChangedEvent<RewardedCampaignDataModel> {
public:
    RewardedCampaignDataModel() = default;
    RewardedCampaignDataModel(const RewardedCampaignDataModel& other);
    RewardedCampaignDataModel& operator=(const RewardedCampaignDataModel&) = delete;

    int32_t genericRewardedCampaignPopupCloseCounter() const { return _genericRewardedCampaignPopupCloseCounter; }
    bool isCurrentCampaignPopupShown() const { return _isCurrentCampaignPopupShown; }
    bool isCurrentRewardedCampaignWatched() const { return _isCurrentRewardedCampaignWatched; }
    // The current campaign's end, Unix seconds.
    int64_t lastUpdatedRewardedCampaignUnixSeconds() const { return _lastUpdatedRewardedCampaignUnixSeconds; }
    const std::string& currentCampaignDescription() const { return _currentCampaignDescription; }

    void SetGenericRewardedCampaignPopupCloseCounter(int32_t value);
    void SetIsCurrentCampaignPopupShown(bool value);
    void SetIsCurrentRewardedCampaignWatched(bool value);
    void SetLastUpdatedRewardedCampaignUnixSeconds(int64_t value);
    void SetCurrentCampaignDescription(std::string value);

    std::shared_ptr<RewardedCampaignDataModel> Copy() const {
        return std::make_shared<RewardedCampaignDataModel>(*this);
    }
    OnChangeHandler& OnChanged() override { return onChanged_; }
    static const platform::JsonFields<RewardedCampaignDataModel>& jsonFields();

private:
    int32_t _genericRewardedCampaignPopupCloseCounter = 0;
    bool _isCurrentCampaignPopupShown = false;
    bool _isCurrentRewardedCampaignWatched = false;
    int64_t _lastUpdatedRewardedCampaignUnixSeconds = 0;
    std::string _currentCampaignDescription;
    OnChangeHandler onChanged_;
};

class RewardedBannerDataModel final : public data::IHasOnChangedEvent<RewardedBannerDataModel> {
public:
    RewardedBannerDataModel() = default;
    RewardedBannerDataModel(const RewardedBannerDataModel& other)
        : IHasOnChangedEvent(),
          _lastUpdatedRewardedLifeBannerUnixTimeSeconds(other._lastUpdatedRewardedLifeBannerUnixTimeSeconds) {}
    RewardedBannerDataModel& operator=(const RewardedBannerDataModel&) = delete;

    // The end of the life shop's refill cooldown, UTC Unix seconds.
    int64_t lastUpdatedRewardedLifeBannerUnixTimeSeconds() const {
        return _lastUpdatedRewardedLifeBannerUnixTimeSeconds;
    }
    void SetLastUpdatedRewardedLifeBannerUnixTimeSeconds(int64_t value);

    std::shared_ptr<RewardedBannerDataModel> Copy() const { return std::make_shared<RewardedBannerDataModel>(*this); }
    OnChangeHandler& OnChanged() override { return onChanged_; }
    static const platform::JsonFields<RewardedBannerDataModel>& jsonFields();

private:
    int64_t _lastUpdatedRewardedLifeBannerUnixTimeSeconds = 0;
    OnChangeHandler onChanged_;
};

class RewardedCampaignDataHandler final : public data::DefaultingDataHandler<RewardedCampaignDataModel> {
public:
    using DefaultingDataHandler::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "RewardedCampaignDataHandler"; }
};

class RewardedBannerDataHandler final : public data::DefaultingDataHandler<RewardedBannerDataModel> {
public:
    using DefaultingDataHandler::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "RewardedBannerDataHandler"; }
};

class RewardedCampaignDataProvider final : public data::DataProvider<RewardedCampaignDataModel> {
public:
    static constexpr const char* FILE_NAME = "rcn";
    RewardedCampaignDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<RewardedCampaignDataHandler>(FILE_NAME)); }
};

class RewardedBannerDataProvider final : public data::DataProvider<RewardedBannerDataModel> {
public:
    static constexpr const char* FILE_NAME = "rbr";
    RewardedBannerDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<RewardedBannerDataHandler>(FILE_NAME)); }
};

}  // namespace ombrix::store::campaigns
