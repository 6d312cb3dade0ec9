#pragma once
// The rewarded campaign of the day, chosen on the device's local clock (weekday Monday = 0):
//   RewardedCampaignUnlockablesSystem  the record as weekday tables and banners, and which
//       campaign runs now: yesterday's list before today's, each in record order, the first whose
//       start < now < end (start: its hour sharp on the day of the list it came from);
//   RewardedCampaignSystemController   the campaign of this run, picked once when it is made; it
//       says whether the campaign may be offered, grants the reward of a watched ad once, ends
//       the campaign for the run when the map button's countdown reaches zero, and keeps the life
//       shop's refill cooldown ("EnergyRewarded").
// A stored campaign still running and not watched is picked again on a restart, with its flags;
// if the record lost it, none is offered until its stored end. The stored end is that of the day
// the campaign was found on, so one begun yesterday ends when its period does. A start-up that
// finds the stored end passed clears the watched and the popup-shown flags, so the next
// campaign's popup opens by itself again.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/lives/ILifeBannerCampaign.h"
#include "map/sequence/MapSessionSteps.h"
#include "platform/base/DateTime.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"
#include "store/campaigns/DefaultRewardedCampaignDataHolder.h"
#include "store/campaigns/RewardedCampaignDataModels.h"
#include "store/campaigns/RewardedCampaignUnlockables.h"

namespace ombrix::data {
class ConsumableData;
class CoreDataModel;
class PlayerData;
}  // namespace ombrix::data
namespace ombrix::gameplay::loop {
class AdsController;
}
namespace ombrix::systems::analytics::analyticsevent {
class IAnalyticsEvent;
}
namespace ombrix::utilities::common {
class IDateTimeNowProvider;
}
namespace ombrix::utilities::connectivity {
class INetworkConnectionChecker;
}

namespace ombrix::store::campaigns {

// A campaign of the record with its start hour read.
struct RewardedCampaign {
    UnlockableItemBase item;
    int startHour = 0;
};
using CampaignPtr = std::shared_ptr<const RewardedCampaign>;

// A running campaign and the weekday of the list it was found in.
struct FoundCampaign {
    CampaignPtr campaign;
    int weekday = 0;
};

class RewardedCampaignUnlockablesSystem {
public:
    static constexpr const char* BANNER_REWARDED_CATEGORY_NAME = "RewardedBanner";
    static constexpr const char* BANNER_REWARDED_LIFE_DESCRIPTION = "EnergyRewarded";

    // The tables are built from the record the initializer holds now; a later remote record is
    // read at the next start, from the cache.
    RewardedCampaignUnlockablesSystem(std::shared_ptr<RewardedCampaignUnlockablesInitializer> initializer,
                                      std::shared_ptr<RewardedCampaignDataModel> rewardedCampaignDataModel,
                                      DefaultRewardedCampaignDataHolder holder,
                                      std::shared_ptr<const utilities::common::IDateTimeNowProvider> deviceClock);

    // Today and yesterday on the device's local clock, Monday = 0.
    int TodayIndex() const;
    int YesterdayIndex() const;
    // The campaign running now (see the header).
    std::optional<FoundCampaign> ControlAndGetDayForRewardedCampaignTuple();
    std::optional<FoundCampaign> FindCurrentRewardedCampaign(const platform::DateTime& now,
                                                             const std::vector<int>& days,
                                                             const std::string* onlyDescription = nullptr) const;
    const std::vector<CampaignPtr>& GetTodaysRewardedCampaigns(int weekday) const;
    bool ControlIsCampaignAvailable(const platform::DateTime& now, const RewardedCampaign& campaign, int weekday) const;
    // Local date-times: the day is today's date for today's weekday, else yesterday's.
    platform::DateTime GetRewardedCampaignStartTime(const platform::DateTime& now, const RewardedCampaign& campaign,
                                                    int weekday) const;
    platform::DateTime GetRewardedCampaignFinishTime(const platform::DateTime& now, const RewardedCampaign& campaign,
                                                     int weekday) const;
    CampaignPtr GetSelectedRewardedCampaign(const std::string& description) const;

    std::string GetRewardedCampaignLocalizedHeaderKey(const std::string& description) const;
    std::string GetRewardedCampaignLocalizedSloganKey(const std::string& description) const;
    std::string GetCurrentCampaignMapButtonBg(const std::string& description) const;
    std::string GetCurrentCampaignPopupBg(const std::string& description) const;

    // "wait_time_sec" of the banner; none when the record has no such banner.
    std::optional<int64_t> GetRewardedBannerCountDownSec(const std::string& banner) const;
    std::optional<int64_t> GetRewardedBannerLifeCountdownSec() const {
        return GetRewardedBannerCountDownSec(BANNER_REWARDED_LIFE_DESCRIPTION);
    }

    platform::DateTime LocalNow() const;
    // A local date-time as Unix seconds, by the device's offset at that moment.
    static int64_t LocalUnixSeconds(const platform::DateTime& local);

private:
    void InitUnlockablesDictionaries(const RewardedCampaignUnlockables& record);

    std::shared_ptr<RewardedCampaignDataModel> _rewardedCampaignDataModel;
    DefaultRewardedCampaignDataHolder _defaultRewardedCampaignDataHolder;
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> deviceClock_;
    std::map<int, std::vector<CampaignPtr>> _rewardedCampaignUnlockablesDictionary;
    // The weekdays in the order their lists were first filled.
    std::vector<int> fillOrder_;
    std::map<std::string, UnlockableItemBase> _rewardedBannerUnlockablesDictionary;
};

class RewardedCampaignSystemController final : public map::sequence::IRewardedCampaignSystem,
                                               public economy::lives::ILifeBannerCampaign {
public:
    static constexpr const char* RewardedSource = "Rewarded";
    static constexpr const char* AnalyticsPrefix = "RewardedShow_";
    static constexpr const char* LifeBannerAnalyticsName = "CampaignOutLives";
    // Offered only after the player's first three starts of the game.
    static constexpr int kSessionsBeforeOffer = 3;

    struct Services {
        std::shared_ptr<RewardedCampaignDataModel> rewardedCampaignDataModel;
        std::shared_ptr<RewardedBannerDataModel> rewardedBannerDataModel;
        std::shared_ptr<RewardedCampaignUnlockablesSystem> unlockables;
        std::shared_ptr<platform::SignalBus> signalBus;
        std::shared_ptr<data::PlayerData> playerData;
        std::shared_ptr<gameplay::loop::AdsController> adsController;
        std::shared_ptr<const data::CoreDataModel> coreDataModel;
        // The attribution adapter.
        std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> appsFlyerAnalytics;
        std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection;
        // The count of the game's starts on this device.
        std::function<int()> sessionCount;
        // The device clock (campaign choice, the life cooldown's end) and the game clock
        // (remaining times).
        std::shared_ptr<const utilities::common::IDateTimeNowProvider> deviceClock;
        std::shared_ptr<const utilities::common::IDateTimeNowProvider> gameClock;
    };

    explicit RewardedCampaignSystemController(Services services);
    ~RewardedCampaignSystemController() override;

    // The description the test popup shows; set by the developer tools.
    std::string CampaignPopupTestName;

    bool IsAnyRewardedCampaignAvailable() const;
    bool CanOpenPopupOnSessionSequence() const;
    bool CanOpenPopupOnMapSequence() const;
    bool IsCurrentRewardedCampaignWatched() const;

    // The map's port.
    bool AnyRewardedCampaignAvailable() const override;
    bool IsCurrentCampaignPopupShown() const override;
    void SetIsCurrentCampaignPopupShown(bool shown) override;
    int RewardedCampaignPopupCloseCount() const override;

    bool GetIsLifeBannerCampaignAvailable() const override;
    int64_t GetLifeBannerCampaignDuration() const;
    int64_t GetActiveRewardedCampaignDuration() const;
    int64_t RemainingTimeSeconds(int64_t end) const;
    int64_t RemainingTimeSecondsBasedUtc(int64_t end) const;
    std::optional<int64_t> GetRewardedBannerLifeCountdownSec() const;

    // The current campaign's reward as a new bundle; none without a campaign.
    std::shared_ptr<data::ConsumableData> GetCurrentRewardedConsumableData() const;
    std::string GetCurrentRewardedCampaignDescription() const;
    std::string GetCurrentRewardedCampaignLocalizedHeaderKey() const;
    std::string GetCurrentRewardedCampaignLocalizedSloganKey() const;
    std::string GetCurrentMapCampaignBGObject() const;
    std::string GetCurrentPopupCampaignBGObject() const;
    const std::shared_ptr<RewardedCampaignUnlockablesSystem>& unlockables() const { return s_.unlockables; }

    // The reward flight's end callback.
    void OnRewardedCampaignInoutComplete();
    void InitializeRewardedCampaignController() { ControlAndInitActiveRewardedCampaign(); }
    // The testers' grant: the reward of any campaign, the campaign's state untouched.
    void AdjustTokenTest(const std::string& description, const data::ConsumableData& consumables);
    void SendAnalyticsEvent(const std::string& description);

private:
    void ControlAndInitActiveRewardedCampaign();
    void CurrentAvailableRewardedCampaignWatched();
    void CurrentAvailableRewardedCampaignFinishedActions();
    void CurrentAvailableRewardedBannerLifeWatched();
    // Commits the bundle and reports it earned; false (logged) when the transaction is refused.
    bool Grant(const std::string& description, const data::ConsumableData& consumables, const char* method);
    void FireState();

    Services s_;
    CampaignPtr _currentRewardedCampaign;
    int64_t _currentRewardedCampaignUnixTimeSeconds = 0;
    bool _isCampaignActive = true;
    platform::Connection adLoaded_;
    platform::SignalSubscription watched_;
    platform::SignalSubscription timerFinished_;
    platform::SignalSubscription lifeWatched_;
};

}  // namespace ombrix::store::campaigns
