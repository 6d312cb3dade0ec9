/*
 * Each bridge checks its services, connects one handler to a gameplay event in its constructor and
 * disconnects it in Dispose. The handlers turn what they hear into analytics events, attribution
 * events or earned-currency signals on the bus. They keep no state between events: figures such as
 * the level or the move counts are read when the event arrives. The handlers hold a bare `this`,
 * so Dispose has to run before the bridge is destroyed.
 */
#include "app/middlemen/GameSceneAnalyticsMiddleMen.h"

#include <cmath>
#include <stdexcept>
#include <utility>

#include "foundation/analytics/EventData.h"
#include "foundation/signals/GameSignals.h"
#include "match3/pieces/boosters/ShuffleBooster.h"
#include "platform/services/AnalyticsSdk.h"

namespace velmora::app {

namespace {

namespace ev = ombrix::systems::analytics::analyticsevent;
using Earned = ombrix::signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency;

// An attribution event whose only parameter is "DefaultValue" = "1".
void SendAttributionDefault(ev::IAnalyticsEvent& attribution, const std::string& name) {
    // The text list is the sole one filled; the two null pointers stand for the integer and
    // decimal lists.
    auto texts = std::make_shared<ev::EventListsData::TextList>(ev::EventListsData::TextList{{"DefaultValue", "1"}});
    attribution.SendEvent(ev::EventData(name, std::move(texts), nullptr, nullptr));
}

// Builds new lists, so the signal does not depend on the parameters, which the handler receives by
// reference. Texts and integers are copied whole, the decimals pair by pair into the list type of
// the event.
std::shared_ptr<ev::EventListsData> ListsOf(const ombrix::gameplay::integration::RewardedEventParameters& parameters) {
    auto texts = std::make_shared<ev::EventListsData::TextList>(parameters.texts);
    auto integers = std::make_shared<ev::EventListsData::LongList>(parameters.integers);
    auto decimals = std::make_shared<ev::EventListsData::DoubleList>();
    for (const auto& [name, value] : parameters.decimals) decimals->emplace_back(name, value);
    return std::make_shared<ev::EventListsData>(std::move(texts), std::move(integers), std::move(decimals));
}

}  // namespace

ShuffleFailedEventMiddleMan::ShuffleFailedEventMiddleMan(
    std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel, std::shared_ptr<platform::SignalBus>,
    AnalyticsEventPtr analytics, std::shared_ptr<ombrix::utilities::common::GamePlaySessionTimeSpentCounter> timeSpent,
    std::shared_ptr<const ombrix::gameplay::integration::Match3GameplayDataController> gameplayDataController)
    : _coreDataModel(std::move(coreDataModel)),
      _analytics(std::move(analytics)),
      _timeSpent(std::move(timeSpent)),
      _gameplayDataController(std::move(gameplayDataController)) {
    if (!_coreDataModel || !_analytics || !_timeSpent || !_gameplayDataController)
        throw std::invalid_argument("ShuffleFailedEventMiddleMan misses one of its services");
    // The event is a static member of the booster, so it does not belong to one scene or one
    // board. A bridge left connected after its scene would report the next scene's failures as
    // well.
    shuffleFailed_ = ombrix::gameplay::match3::ShuffleBooster::OnShuffleFailed.connect(
        [this](const std::string& source, const std::string& reason) { OnShuffleFailed(source, reason); });
}

void ShuffleFailedEventMiddleMan::Dispose() { shuffleFailed_.disconnect(); }

void ShuffleFailedEventMiddleMan::OnShuffleFailed(const std::string& source, const std::string& reason) {
    using platform::services::AnalyticsSdk;
    const ombrix::data::CoreDataModel& core = *_coreDataModel;
    auto texts = std::make_shared<ev::EventListsData::TextList>(
        ev::EventListsData::TextList{{"Source", source}, {"Reason", reason}});
    // The level name is sent as the constant 0, and the level itself goes in the next entry. The
    // play time loses its fraction before the cast: 83.9 is sent as 83.
    auto integers = std::make_shared<ev::EventListsData::LongList>(ev::EventListsData::LongList{
        {AnalyticsSdk::ParameterLevelName, 0},
        {AnalyticsSdk::ParameterLevel, core.currentLevel()},
        {"SubLevel", core.currentLevelSubLevels()},
        {"RevisionNumber", core.currentLevelRevision()},
        {"LevelPlayTime", static_cast<int64_t>(std::trunc(_timeSpent->TimeSpentInLevel()))},
        {"TotalMoves", _gameplayDataController->GetTotalMoveCount()},
        {"RemainingMoves", _gameplayDataController->GetRemainingMoveCount()},
    });
    _analytics->SendEvent(ev::EventData(ShuffleFail, std::move(texts), std::move(integers), nullptr));
}

GameWinCoinsEventHandlerMiddleMan::GameWinCoinsEventHandlerMiddleMan(
    std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<ombrix::gameplay::loop::OnGameWinGiveCoins> giveCoins,
    std::shared_ptr<const LevelEndCarrier> levelEndData)
    : _signalBus(std::move(signalBus)), _giveCoins(std::move(giveCoins)), _levelEndData(std::move(levelEndData)) {
    if (!_signalBus || !_giveCoins || !_levelEndData)
        throw std::invalid_argument("GameWinCoinsEventHandlerMiddleMan misses one of its services");
    // Runs at the moment the coins are given, and reads the level-end record then and not at
    // construction, when the level has not been played.
    giveCoins_ = _giveCoins->OnGiveCoins.connect([this](const ombrix::data::ConsumableData& coins) {
        Earned earned;
        earned.Source = LevelWinSource;
        // The signal gets its own copy, because the coins arrive as a reference that belongs to
        // the sender.
        earned.ConsumableData = coins.Copy();
        // The win steps filled the record before the coins were given.
        if (const auto& end = _levelEndData->Data) {
            // With no record these fields keep the defaults of the signal, and the signal is fired
            // all the same, so the coins are still reported.
            earned.CurrentLevel = end->level;
            earned.RevisionNumber = end->revisionNumber;
            earned.SubLevel = end->subLevel;
        }
        _signalBus->Fire(earned);
    });
}

void GameWinCoinsEventHandlerMiddleMan::Dispose() { giveCoins_.disconnect(); }

// Takes the attribution service apart from the bus because one paid multiplier makes two reports:
// an event sent straight to the service and a signal for those who listen on the bus.
GameWinRewardedEventHandler::GameWinRewardedEventHandler(
    std::shared_ptr<platform::SignalBus> signalBus,
    std::shared_ptr<ombrix::gameplay::integration::GameWinRewardedManager> rewardedManager,
    AnalyticsEventPtr attribution)
    : _signalBus(std::move(signalBus)),
      _rewardedManager(std::move(rewardedManager)),
      _attribution(std::move(attribution)) {
    if (!_signalBus || !_rewardedManager || !_attribution)
        throw std::invalid_argument("GameWinRewardedEventHandler misses one of its services");
    success_ = _rewardedManager->OnGameWinRewardedSuccess.connect(
        [this](const std::string& source, const ombrix::data::ConsumableData& consumables,
               const ombrix::gameplay::integration::RewardedEventParameters& parameters) {
            // Sent first and without the amounts; what was earned travels in the signal below.
            SendAttributionDefault(*_attribution, RewardedShowLevelWin);
            Earned earned;
            // The source comes from the manager with each event, unlike the fixed "level_win" of
            // the coins bridge, and the lists carry the manager's extra parameters along with the
            // currency.
            earned.Source = source;
            earned.ConsumableData = consumables.Copy();
            earned.EventListsData = ListsOf(parameters);
            _signalBus->Fire(earned);
        });
}

void GameWinRewardedEventHandler::Dispose() { success_.disconnect(); }

PlayOnRewardedEventHandler::PlayOnRewardedEventHandler(
    std::shared_ptr<ombrix::store::PlayOnRewardedManager> playOnRewardedManager, AnalyticsEventPtr attribution)
    : _playOnRewardedManager(std::move(playOnRewardedManager)), _attribution(std::move(attribution)) {
    if (!_playOnRewardedManager || !_attribution)
        throw std::invalid_argument("PlayOnRewardedEventHandler needs the rewarded play-on and the attribution");
    adjust_ = _playOnRewardedManager->SendPlayOnRewardedAdjustEvent.connect([this](int32_t step) {
        // Step 1 gives the first name and any other number the second, so steps 2 and 3 are both
        // reported as "RewardedShow_PlayOnStep2".
        SendAttributionDefault(*_attribution, step == 1 ? "RewardedShow_PlayOnStep1" : "RewardedShow_PlayOnStep2");
    });
}

// The manager is shared and may live on after the scene, so the connection is cut here and not
// left to the manager's end.
void PlayOnRewardedEventHandler::Dispose() { adjust_.disconnect(); }

}  // namespace velmora::app
