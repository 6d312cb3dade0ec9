#include "gameplay/loop/ticks/WinRewardTicks.h"

#include <utility>

#include "foundation/data/ConsumableItem.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/Transaction.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::loop {

namespace {

// Into the persistent inventory, all or nothing; the transaction logs a refusal itself.
bool PayIntoInventory(const std::shared_ptr<data::PlayerData>& playerData, const data::ConsumableData& changeSet) {
    if (!playerData || !playerData->consumableData()) return false;
    data::Transaction<data::ConsumableData> transaction(*playerData->consumableData());
    return transaction.AddThenCommit(changeSet);
}

void TellWinEarning(const platform::SignalBus& bus, const char* source, const data::ConsumableData& changeSet,
                    const std::shared_ptr<match3::DataCarrier<LevelEndData>>& levelEndDataCarrier) {
    signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency earned;
    earned.Source = source;
    earned.ConsumableData = changeSet.Copy();
    if (levelEndDataCarrier && levelEndDataCarrier->Data) {
        earned.CurrentLevel = levelEndDataCarrier->Data->level;
        earned.RevisionNumber = levelEndDataCarrier->Data->revisionNumber;
        earned.SubLevel = levelEndDataCarrier->Data->subLevel;
    }
    bus.Fire(earned);
}

}  // namespace

void TickSetGameWinRewards::Construct(std::shared_ptr<GameWinRewardsCarrier> gameWinRewardsCarrier,
                                      std::shared_ptr<GameWinRewards> gameWinRewards) {
    _gameWinRewardsCarrier = std::move(gameWinRewardsCarrier);
    _gameWinRewards = std::move(gameWinRewards);
}

platform::Routine TickSetGameWinRewards::Tick() {
    _gameWinRewardsCarrier->SetData(_gameWinRewards->bundle);
    co_return;
}

void TickGiveMetaCurrency::Construct(std::shared_ptr<data::PlayerData> playerData,
                                     std::shared_ptr<GameWinRewards> gameWinRewards,
                                     std::shared_ptr<platform::SignalBus> signalBus,
                                     std::shared_ptr<match3::DataCarrier<LevelEndData>> levelEndDataCarrier) {
    _playerData = std::move(playerData);
    _gameWinRewards = std::move(gameWinRewards);
    _signalBus = std::move(signalBus);
    _levelEndDataCarrier = std::move(levelEndDataCarrier);
}

platform::Routine TickGiveMetaCurrency::Tick() {
    data::ConsumableData changeSet;
    changeSet.ConsumableItems.push_back(
        std::make_shared<data::ConsumableItem>(data::ConsumableItemNames::MetaCurrency, 1, -1));
    if (!PayIntoInventory(_playerData, changeSet)) co_return;
    TellWinEarning(*_signalBus, "level_win", changeSet, _levelEndDataCarrier);
    _gameWinRewards->bundle->Add(changeSet);
}

void TickLevelReachReward::Construct(std::shared_ptr<LevelReachController> levelReachController,
                                     std::shared_ptr<data::PlayerData> playerData,
                                     std::shared_ptr<GameWinRewards> gameWinRewards,
                                     std::shared_ptr<platform::SignalBus> signalBus,
                                     std::shared_ptr<match3::DataCarrier<LevelEndData>> levelEndDataCarrier) {
    _levelReachController = std::move(levelReachController);
    _playerData = std::move(playerData);
    _gameWinRewards = std::move(gameWinRewards);
    _signalBus = std::move(signalBus);
    _levelEndDataCarrier = std::move(levelEndDataCarrier);
}

platform::Routine TickLevelReachReward::Tick() {
    if (!_levelReachController->IsRewardAvailable()) co_return;
    // A step without a chest has been logged by the controller: nothing to pay.
    const auto changeSet = _levelReachController->GetCurrentReward();
    if (!changeSet) co_return;
    if (!PayIntoInventory(_playerData, *changeSet)) {
        platform::Log::error("LevelReach Reward Tick | Transaction failed");
        co_return;
    }
    TellWinEarning(*_signalBus, "LevelReach", *changeSet, _levelEndDataCarrier);
    platform::Log::info("LevelReach Reward Tick | Transaction succesfull");
    _gameWinRewards->bundle->Add(*changeSet);
}

void TickIncreaseReachedLevel::Construct(std::shared_ptr<data::CoreDataModel> coreDataModel) {
    _coreDataModel = std::move(coreDataModel);
}

platform::Routine TickIncreaseReachedLevel::Tick() {
    _coreDataModel->SetCurrentLevel(_coreDataModel->currentLevel() + 1);
    co_return;
}

void TickOnGameWinLevelResultSet::Construct(std::shared_ptr<LevelResultDataModel> levelResultDataModel,
                                            std::shared_ptr<data::CoreDataModel> coreDataModel) {
    _levelResultDataModel = std::move(levelResultDataModel);
    _coreDataModel = std::move(coreDataModel);
}

platform::Routine TickOnGameWinLevelResultSet::Tick() {
    _levelResultDataModel->AddLevelResult(LevelResult::Win, _coreDataModel->currentLevel());
    co_return;
}

void TickResetFailCount::Construct(std::shared_ptr<Match3PlayOnExtraMoveController> match3PlayOnExtraMoveController) {
    _match3PlayOnExtraMoveController = std::move(match3PlayOnExtraMoveController);
}

platform::Routine TickResetFailCount::Tick() {
    _match3PlayOnExtraMoveController->ResetFailCountForExtraMove();
    co_return;
}

void TickResetLevelFailCount::Construct(std::shared_ptr<data::CoreDataModel> coreDataModel) {
    _coreDataModel = std::move(coreDataModel);
}

platform::Routine TickResetLevelFailCount::Tick() {
    _coreDataModel->SetLevelFailCount(0);
    co_return;
}

void TickDailyEventSaveData::Construct(std::shared_ptr<DailyEventManager> dailyEventManager) {
    _dailyEventManager = std::move(dailyEventManager);
}

platform::Routine TickDailyEventSaveData::Tick() {
    auto& controller = _dailyEventManager->GetDailyEventController();
    controller.SaveTempProgress();
    controller.SaveData();
    co_return;
}

void RegisterWinRewardTicks(TickRegistry& registry) {
    registry.Register<TickSetGameWinRewards>("TickSetGameWinRewards");
    registry.Register<TickGiveMetaCurrency>("TickGiveMetaCurrency");
    registry.Register<TickLevelReachReward>("TickLevelReachReward");
    registry.Register<TickIncreaseReachedLevel>("TickIncreaseReachedLevel");
    registry.Register<TickOnGameWinLevelResultSet>("TickOnGameWinLevelResultSet");
    registry.Register<TickResetFailCount>("TickResetFailCount");
    registry.Register<TickResetLevelFailCount>("TickResetLevelFailCount");
    registry.Register<TickDailyEventSaveData>("TickDailyEventSaveData");
}

}  // namespace ombrix::gameplay::loop
