#pragma once
// The game scene's analytics bridges, made with the scene and disposed with it, so that each
// report is made once, by the scene on show (the managers they hear may outlive it):
//   ShuffleFailedEventMiddleMan        a failed shuffle becomes the event "ShuffleFail";
//   GameWinCoinsEventHandlerMiddleMan  the coins of a won level become an earned-currency
//                                      signal ("level_win", with the level-end record's level);
//   GameWinRewardedEventHandler        a paid win multiplier becomes "RewardedShow_LevelWin" on
//                                      the attribution service and an earned-currency signal;
//   PlayOnRewardedEventHandler         a paid rewarded play-on ad becomes
//                                      "RewardedShow_PlayOnStep1" (the first) or "...Step2".
// The rewarded play-on popup's play button (3 more moves) stands with the popup, in store/ads.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/common/GamePlaySessionTimeSpentCounter.h"
#include "foundation/data/CoreDataModel.h"
#include "gameplay/integration/Match3GameplayDataController.h"
#include "gameplay/integration/screens/RewardedMultiplier.h"
#include "gameplay/loop/LevelEndData.h"
#include "gameplay/loop/OnGameWinGiveCoins.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "platform/base/Event.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"
#include "store/ports/PlayOnRewardedPort.h"

namespace velmora::app {

using AnalyticsEventPtr = std::shared_ptr<ombrix::systems::analytics::analyticsevent::IAnalyticsEvent>;

class ShuffleFailedEventMiddleMan final : public platform::IDisposable {
public:
    static constexpr const char* ShuffleFail = "ShuffleFail";

    // `signalBus` is not used.
    ShuffleFailedEventMiddleMan(
        std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel,
        std::shared_ptr<platform::SignalBus> signalBus, AnalyticsEventPtr analytics,
        std::shared_ptr<ombrix::utilities::common::GamePlaySessionTimeSpentCounter> timeSpent,
        std::shared_ptr<const ombrix::gameplay::integration::Match3GameplayDataController> gameplayDataController);
    void Dispose() override;

private:
    void OnShuffleFailed(const std::string& source, const std::string& reason);

    std::shared_ptr<const ombrix::data::CoreDataModel> _coreDataModel;
    AnalyticsEventPtr _analytics;
    std::shared_ptr<ombrix::utilities::common::GamePlaySessionTimeSpentCounter> _timeSpent;
    std::shared_ptr<const ombrix::gameplay::integration::Match3GameplayDataController> _gameplayDataController;
    platform::Connection shuffleFailed_;
};

class GameWinCoinsEventHandlerMiddleMan final : public platform::IDisposable {
public:
    static constexpr const char* LevelWinSource = "level_win";
    using LevelEndCarrier = ombrix::gameplay::match3::DataCarrier<ombrix::gameplay::loop::LevelEndData>;

    GameWinCoinsEventHandlerMiddleMan(std::shared_ptr<platform::SignalBus> signalBus,
                                      std::shared_ptr<ombrix::gameplay::loop::OnGameWinGiveCoins> giveCoins,
                                      std::shared_ptr<const LevelEndCarrier> levelEndData);
    void Dispose() override;

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<ombrix::gameplay::loop::OnGameWinGiveCoins> _giveCoins;
    std::shared_ptr<const LevelEndCarrier> _levelEndData;
    platform::Connection giveCoins_;
};

class GameWinRewardedEventHandler final : public platform::IDisposable {
public:
    static constexpr const char* RewardedShowLevelWin = "RewardedShow_LevelWin";

    GameWinRewardedEventHandler(std::shared_ptr<platform::SignalBus> signalBus,
                                std::shared_ptr<ombrix::gameplay::integration::GameWinRewardedManager> rewardedManager,
                                AnalyticsEventPtr attribution);
    void Dispose() override;

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<ombrix::gameplay::integration::GameWinRewardedManager> _rewardedManager;
    AnalyticsEventPtr _attribution;
    platform::Connection success_;
};

class PlayOnRewardedEventHandler final : public platform::IDisposable {
public:
    PlayOnRewardedEventHandler(std::shared_ptr<ombrix::store::PlayOnRewardedManager> playOnRewardedManager,
                               AnalyticsEventPtr attribution);
    void Dispose() override;

private:
    std::shared_ptr<ombrix::store::PlayOnRewardedManager> _playOnRewardedManager;
    AnalyticsEventPtr _attribution;
    platform::Connection adjust_;
};

}  // namespace velmora::app
