#pragma once
// The rewarded placements: the game-side half of each place where the player may watch a rewarded
// ad. A placement says whether its offer may show now and what a paid-out or failed ad does.
//   RewardedAdDataModel     the saved watch count of one placement and the time of its last
//                           reward ("rapo" play-on, "rapp" pre-level, "ral" life shop);
//   RewardedAdBase          the template of the counted placements: switched on by its record,
//                           rewards left today, an ad ready. The count starts over whenever the
//                           UTC date has changed since the last reward, so a day's cap is never
//                           carried into the next day;
//   RewardedAdPlayOnStep1   the play-on without coins, at most `maxRewardedCount` a UTC day (0
//                           switches it off);
//   RewardedAdGameWinCoin   the win screen's extra coins: the level's coins again ("Multiplier" 2),
//                           or, with the multiplier bar in use, the coins times the bar's
//                           multiplier less the coins; no cap, only a ready ad;
//   RewardedAdCampaign      the rewarded campaign's ad: offered whenever an ad is ready; a paid-out
//                           ad tells the campaign system it was watched (no count, no file);
//   RewardedAdPrePlay       one pre-level piece per paid-out ad, drawn from the designer list with
//                           the engine's seeded generator, replacing any earlier one.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "economy/lives/IRewardedAdLifeShopRecord.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/IHasOnChangedEvent.h"
#include "foundation/data/IHasVersion.h"
#include "foundation/data/PlayerData.h"
#include "foundation/qa/PreGamePlayObjects.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "gameplay/integration/screens/RewardedMultiplier.h"
#include "gameplay/loop/ports/AdsController.h"
#include "gameplay/loop/ports/RewardedAdPrePlay.h"
#include "platform/base/DateTime.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"
#include "platform/json/JsonFields.h"

namespace ombrix::systems::analytics::analyticsevent {
class IAnalyticsEvent;
}

namespace ombrix::store::ads {

class RewardedAdDataModel final : public data::IHasOnChangedEvent<RewardedAdDataModel> {
public:
    // A placement never rewarded: the data layer's minimum date, 0001-01-01 UTC.
    static constexpr int64_t NeverClaimed = -62'135'596'800;

    RewardedAdDataModel() = default;
    RewardedAdDataModel(const RewardedAdDataModel& other)
        : IHasOnChangedEvent(),
          WatchedRewardedAdsCount(other.WatchedRewardedAdsCount),
          LastRewardClaimDateLong(other.LastRewardClaimDateLong) {}
    RewardedAdDataModel& operator=(const RewardedAdDataModel&) = delete;

    int32_t watchedRewardedAdsCount() const { return WatchedRewardedAdsCount; }
    // UTC Unix seconds of the last reward.
    int64_t lastRewardClaimDateLong() const { return LastRewardClaimDateLong; }
    platform::DateTime LastRewardClaimDate() const;
    void SetLastRewardClaimDate(const platform::DateTime& date);
    void SetWatchedRewardedAds(int32_t count);
    void IncreaseWatchedRewardedAds() { SetWatchedRewardedAds(WatchedRewardedAdsCount + 1); }
    std::string ToString() const;
    OnChangeHandler& OnChanged() override { return onChanged_; }
    static const platform::JsonFields<RewardedAdDataModel>& jsonFields();

private:
    int32_t WatchedRewardedAdsCount = 0;
    int64_t LastRewardClaimDateLong = NeverClaimed;
    OnChangeHandler onChanged_;
};

class RewardedAdDataHandler final : public data::DefaultingDataHandler<RewardedAdDataModel> {
public:
    using DefaultingDataHandler::DefaultingDataHandler;

protected:
    std::string handlerName() const override { return "RewardedAdDataHandler"; }
};

// One provider a file; the ids bind the three models apart.
template <const char* File>
class RewardedAdDataProvider final : public data::DataProvider<RewardedAdDataModel> {
public:
    static constexpr const char* FILE_NAME = File;
    RewardedAdDataProvider() { PrepareDataHandler(); }

protected:
    void PrepareDataHandler() override { InitData(std::make_shared<RewardedAdDataHandler>(File)); }
};

inline constexpr char PlayOnCountFile[] = "rapo";
inline constexpr char PrePlayCountFile[] = "rapp";
inline constexpr char LifeShopCountFile[] = "ral";
using RewardedAdDataProviderPlayOn = RewardedAdDataProvider<PlayOnCountFile>;
using RewardedAdDataProviderPrePlay = RewardedAdDataProvider<PrePlayCountFile>;
using RewardedAdDataProviderLifeShop = RewardedAdDataProvider<LifeShopCountFile>;

namespace RewardedAdModelIds {
inline constexpr const char* PlayOn = "RewardedAdPlayOnModel";
inline constexpr const char* PrePlay = "RewardedAdPrePlayModel";
inline constexpr const char* LifeShop = "RewardedAdLifeShopModel";
}  // namespace RewardedAdModelIds

struct RewardedAdRemoteDataBase : data::IHasVersion {
    static constexpr const char* FullName = "Ombrix.Ads.RewardedAdRemoteDataBase";
    int32_t versionValue = 0;
    // Rewards allowed per UTC day.
    int32_t maxRewardedCount = 0;
    int version() const override { return versionValue; }
    static const platform::JsonFields<RewardedAdRemoteDataBase>& jsonFields();
};

struct RewardedAdRemoteDataPrePlay final : RewardedAdRemoteDataBase {
    static constexpr const char* FullName = "Ombrix.Ads.RewardedAdRemoteDataPrePlay";
    int32_t openingLevel = gameplay::loop::RewardedAdPrePlay::DefaultOpeningLevel;
    static const platform::JsonFields<RewardedAdRemoteDataPrePlay>& jsonFields();
};

// The initializers of the three placement records, told apart by class.
template <class Record, int Kind>
class RewardedAdInitializer final : public config::RemoteServiceDataInitializer<Record> {
public:
    RewardedAdInitializer(platform::FrameTasks& timers, config::PathData pathData,
                          std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : config::RemoteServiceDataInitializer<Record>(timers, std::move(pathData), std::move(remoteConfig)) {}
};
using RewardedAdPlayOnInitializer = RewardedAdInitializer<RewardedAdRemoteDataBase, 0>;
using RewardedAdLifeShopInitializer = RewardedAdInitializer<RewardedAdRemoteDataBase, 1>;

class RewardedAdPrePlayInitializer final : public config::RemoteServiceDataInitializer<RewardedAdRemoteDataPrePlay> {
public:
    RewardedAdPrePlayInitializer(platform::FrameTasks& timers, config::PathData pathData,
                                 std::shared_ptr<qa::PreGamePlayObjects> rewardedAdPrePlayRewards,
                                 std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)),
          rewardedAdPrePlayRewards(std::move(rewardedAdPrePlayRewards)) {}
    std::shared_ptr<qa::PreGamePlayObjects> rewardedAdPrePlayRewards;
};

// The life shop's record and its saved count, as the shop's placement reads them.
class RewardedAdLifeShopRecord final : public economy::lives::IRewardedAdLifeShopRecord {
public:
    RewardedAdLifeShopRecord(std::shared_ptr<RewardedAdLifeShopInitializer> initializer,
                             std::shared_ptr<const RewardedAdDataModel> rewardedAdModelLifeShop)
        : _initializer(std::move(initializer)), _model(std::move(rewardedAdModelLifeShop)) {}
    int32_t TotalRewardedCount() const override;
    int32_t WatchedRewardedAdsCount() const override { return _model ? _model->watchedRewardedAdsCount() : 0; }

private:
    std::shared_ptr<RewardedAdLifeShopInitializer> _initializer;
    std::shared_ptr<const RewardedAdDataModel> _model;
};

class RewardedAdBase {
public:
    RewardedAdBase(std::shared_ptr<RewardedAdDataModel> rewardedAdModel,
                   std::shared_ptr<gameplay::loop::AdsController> adsController,
                   std::shared_ptr<utilities::common::IDateTimeNowProvider> dateTimeNowProvider);
    virtual ~RewardedAdBase() = default;

    virtual int32_t TotalRewardedCount() const = 0;
    // Switched on, rewards left today, and an ad ready, asked in that order.
    virtual bool CanWatchAd();
    virtual void RewardedAdSuccessActions() = 0;
    virtual void RewardedAdFailActions() {}
    virtual bool IsRewardedEnabledOnRemote() const = 0;
    virtual platform::DateTime GetLastWatchedDate() const;
    virtual void ResetWatchedRewardedCount();
    virtual bool HasRemainingRewardedAd() const;
    void CheckAndResetWatchedRewardedCount();

protected:
    std::shared_ptr<gameplay::loop::AdsController> _adsController;
    std::shared_ptr<utilities::common::IDateTimeNowProvider> dateTimeNowProvider;
    std::shared_ptr<RewardedAdDataModel> rewardedAdModel;
};

class RewardedAdPlayOnStep1 final : public RewardedAdBase {
public:
    RewardedAdPlayOnStep1(std::shared_ptr<RewardedAdDataModel> rewardedAdModel,
                          std::shared_ptr<gameplay::loop::AdsController> adsController,
                          std::shared_ptr<utilities::common::IDateTimeNowProvider> dateTimeNowProvider,
                          std::shared_ptr<platform::SignalBus> signalBus,
                          std::shared_ptr<RewardedAdPlayOnInitializer> initializer);
    int32_t TotalRewardedCount() const override;
    bool IsRewardedEnabledOnRemote() const override { return TotalRewardedCount() > 0; }
    void RewardedAdSuccessActions() override;

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<RewardedAdPlayOnInitializer> _initializer;
};

class RewardedAdGameWinCoin final : public RewardedAdBase {
public:
    static constexpr const char* RewardedShowLevelWin = "RewardedShow_LevelWin";
    static constexpr const char* EarnSource = "LevelWin_Rewarded";
    // The multiplier reported for the plain offer: the coins paid twice.
    static constexpr float DoubleMultiplier = 2.0f;

    // `gameWinRewards` is the won level's bundle, which the win screen and its flight read; the
    // run's one placement is handed each game scene's own (SetGameWinRewards).
    RewardedAdGameWinCoin(std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> appsFlyerAnalytics,
                          std::shared_ptr<gameplay::loop::AdsController> adsController,
                          std::shared_ptr<utilities::common::IDateTimeNowProvider> dateTimeNowProvider,
                          std::shared_ptr<data::PlayerData> playerData,
                          std::shared_ptr<data::ConsumableData> gameWinRewards,
                          std::shared_ptr<const gameplay::integration::GameWinRewardedManager> gameWinRewardedManager,
                          std::shared_ptr<platform::SignalBus> signalBus);
    int32_t TotalRewardedCount() const override { return 0; }
    bool IsRewardedEnabledOnRemote() const override { return true; }
    bool HasRemainingRewardedAd() const override { return true; }
    void ResetWatchedRewardedCount() override {}
    void RewardedAdSuccessActions() override;
    void RewardedAdFailActions() override;
    const std::shared_ptr<data::ConsumableData>& gameWinRewards() const { return _gameWinRewards; }
    void SetGameWinRewards(std::shared_ptr<data::ConsumableData> gameWinRewards) {
        _gameWinRewards = std::move(gameWinRewards);
    }

private:
    std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> _appsFlyerAnalytics;
    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<data::ConsumableData> _gameWinRewards;
    std::shared_ptr<const gameplay::integration::GameWinRewardedManager> _gameWinRewardedManager;
    std::shared_ptr<platform::SignalBus> _signalBus;
};

class RewardedAdCampaign final : public RewardedAdBase {
public:
    // The clock is the base's; the campaign's placement never reads it.
    RewardedAdCampaign(std::shared_ptr<gameplay::loop::AdsController> adsController,
                       std::shared_ptr<utilities::common::IDateTimeNowProvider> dateTimeNowProvider,
                       std::shared_ptr<platform::SignalBus> signalBus);
    int32_t TotalRewardedCount() const override { return _totalRewardedCount; }
    // Only the ads' readiness: the campaign keeps its own state.
    bool CanWatchAd() override;
    void RewardedAdSuccessActions() override;
    bool IsRewardedEnabledOnRemote() const override { return true; }
    bool HasRemainingRewardedAd() const override { return true; }
    void ResetWatchedRewardedCount() override {}

private:
    int32_t _totalRewardedCount = 0;
    std::shared_ptr<platform::SignalBus> _signalBus;
};

class RewardedAdPrePlay final : public gameplay::loop::RewardedAdPrePlay {
public:
    RewardedAdPrePlay(std::shared_ptr<RewardedAdPrePlayInitializer> initializer,
                      std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> appsFlyerAnalytics,
                      std::shared_ptr<const gameplay::loop::AdsController> adsController = nullptr);
    // A rewarded ad is ready (always, without an ads service to ask).
    bool HasAdToOffer() const override;

    int32_t OpeningLevel() const override;
    int32_t TotalRewardedCount() const;
    std::optional<std::vector<std::string>> ToBeSpawnedChips() const override;
    const std::vector<std::string>& GetChipsToBeSpawned() const { return _toBeSpawnedChips; }
    std::shared_ptr<qa::PreGamePlayObjects> PrePlayRewardedGifts() const;
    void OnRewardedSuccess();
    void OnRewardedFail();

    platform::Event<> OnRewardClaim;
    platform::Event<> OnRewardFailedToClaim;
    // The piece granted last.
    std::string prePlayAdsRewardName;

private:
    std::vector<std::string> _toBeSpawnedChips;
    std::shared_ptr<RewardedAdPrePlayInitializer> _initializer;
    std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> _appsFlyerAnalytics;
    std::shared_ptr<const gameplay::loop::AdsController> adsController_;
};

}  // namespace ombrix::store::ads
