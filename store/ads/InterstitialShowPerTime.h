#pragma once
// Interstitials are paced by gameplay time. The rule never shows one to a player who owns
// "RemoveAds" or has bought anything; otherwise the settings block of the player's segment
// (record "AdsPerTimeData") must switch interstitials on, the level must be above its opening
// level, the win or lose screen must be allowed, the level not blocked, and the gameplay seconds
// since the last full-screen ad must reach the time of the first level range that holds the level
// (a level at or past the last range's end is paced by the last range; a level in a gap never
// shows one). Each refusal logs its reason.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/common/GamePlaySessionTimeSpentCounter.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/IHasVersion.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/loop/ports/AdsController.h"
#include "platform/json/JsonFields.h"
#include "store/ads/SegmentBlockLoader.h"

namespace ombrix::store::ads {

struct LevelRange {
    int32_t StartRange = 0;
    int32_t EndRange = 0;
    float Time = 0;
    static const platform::JsonFields<LevelRange>& jsonFields();
};

// One segment's pacing.
struct InterstitialPerTime {
    std::string DeepLinkLabel;
    bool ShowInterstitial = false;
    bool ShowInterstitialOnLevelFail = false;
    bool ShowInterstitialOnLevelWin = false;
    std::vector<int32_t> BlockedLevels;
    std::vector<LevelRange> LevelRanges;
    int32_t OpeningLevel = 0;
    static const platform::JsonFields<InterstitialPerTime>& jsonFields();
};

struct InterstitialPerData final : data::IHasVersion {
    static constexpr const char* FullName = "Ombrix.Ads.InterstitialPerData";
    int32_t versionValue = 0;
    // Stored under the key "InterstitialPerTime"; the member cannot share the block type's name.
    std::vector<ads::InterstitialPerTime> Blocks;
    int version() const override { return versionValue; }
    static const platform::JsonFields<InterstitialPerData>& jsonFields();
};

class InterstitialShowPerDataInitializer final : public config::RemoteServiceDataInitializer<InterstitialPerData> {
public:
    InterstitialShowPerDataInitializer(platform::FrameTasks& timers, config::PathData pathData,
                                       std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}
};

class InterstitialShowPerTime final : public gameplay::loop::InterstitialShowPerTime {
public:
    static constexpr const char* GameWinTag = "GameWin";
    static constexpr const char* GameLoseTag = "GameLose";

    InterstitialShowPerTime(std::shared_ptr<data::PlayerData> playerData,
                            std::shared_ptr<data::CoreDataModel> coreDataModel,
                            std::shared_ptr<InterstitialShowPerDataInitializer> interstitialPerData,
                            std::shared_ptr<utilities::common::GamePlaySessionTimeSpentCounter> timeSpentCounter,
                            std::shared_ptr<config::IRemoteConfig> remoteConfig, std::string gameWinTag = GameWinTag,
                            std::string gameLoseTag = GameLoseTag);

    bool ShowInterstitial(const std::string& tag) override;
    bool CanShowInterstitial() const override;
    void AdShownActions() override;
    platform::Task<> InitializeTask() const override { return loader_.InitializeTask(); }
    platform::Task<> LoadData(const std::string& label) override { return loader_.LoadData(label); }
    int32_t DataVersion() const override { return _dataVersion; }
    float GetCalculatedAdsTime() const override;

    // The block in force, or none.
    const std::optional<InterstitialPerTime>& GetPerTimeData() const { return loader_.current(); }
    bool IsGivenLevelBlockedLevel(int32_t level) const;
    void SetLastAdsShowTime(int32_t seconds) { _lastAdsShowtime = static_cast<float>(seconds); }

private:
    bool CheckCounterGreaterThanAdTime(int32_t level) const;
    void OnLoaded();
    void ControlOpeningLevelForTimer();
    float Now() const;

    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<InterstitialShowPerDataInitializer> _interstitialPerData;
    std::shared_ptr<utilities::common::GamePlaySessionTimeSpentCounter> _timeSpentCounter;
    std::string _gameWinTag;
    std::string _gameLoseTag;
    // Gameplay seconds at the last full-screen ad, for this run only.
    float _lastAdsShowtime = 0;
    bool _adShowed = false;
    int32_t _dataVersion = 1;
    SegmentBlockLoader<InterstitialPerTime> loader_;
};

}  // namespace ombrix::store::ads
