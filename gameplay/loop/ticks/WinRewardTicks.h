#pragma once
// The win list's steps that record a won level and pay what it earns beyond its coins: the next
// level becomes current, the fail counts clear, the win joins the recent results, one star and a
// due level-reach chest reach the inventory, the daily event keeps and saves what the level
// collected, and the level's reward bundle goes to the application-wide carrier the map reads.
// Each does its whole work in its first step.
//
// The bundle is handed over by reference, not copied: what is paid into it later in the win
// (the rewarded multiplier's coins) shows in the carrier too.
#include <memory>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/DataCarrier.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/integration/rewards/LevelReachController.h"
#include "gameplay/loop/LevelEndData.h"
#include "gameplay/loop/TickBase.h"
#include "gameplay/loop/TickRegistry.h"
#include "gameplay/loop/ports/DailyEventManager.h"
#include "gameplay/loop/ports/LevelEndServices.h"
#include "gameplay/loop/ports/LevelResultDataModel.h"
#include "match3/model/ports/DataCarrier.h"
#include "platform/di/SignalBus.h"

namespace ombrix::gameplay::loop {

using LevelReachController = integration::LevelReachController;

// The level's reward bundle: every consumable the win paid, in this scene.
struct GameWinRewards {
    std::shared_ptr<data::ConsumableData> bundle = std::make_shared<data::ConsumableData>();
};
// The application-wide carrier of the last won level's bundle ("GameWinRewards").
using GameWinRewardsCarrier = data::DataCarrier<std::shared_ptr<data::ConsumableData>>;

class TickSetGameWinRewards final : public TickBase {
public:
    void Construct(std::shared_ptr<GameWinRewardsCarrier> gameWinRewardsCarrier,
                   std::shared_ptr<GameWinRewards> gameWinRewards);
    platform::Routine Tick() override;

private:
    std::shared_ptr<GameWinRewardsCarrier> _gameWinRewardsCarrier;
    std::shared_ptr<GameWinRewards> _gameWinRewards;
};

// One "MetaCurrency" (a star) by transaction; a refused one pays and tells nothing.
class TickGiveMetaCurrency final : public TickBase {
public:
    void Construct(std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<GameWinRewards> gameWinRewards,
                   std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<match3::DataCarrier<LevelEndData>> levelEndDataCarrier);
    platform::Routine Tick() override;

private:
    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<GameWinRewards> _gameWinRewards;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<match3::DataCarrier<LevelEndData>> _levelEndDataCarrier;
};

// The level-reach chest, when the level completed a step's range.
class TickLevelReachReward final : public TickBase {
public:
    void Construct(std::shared_ptr<LevelReachController> levelReachController,
                   std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<GameWinRewards> gameWinRewards,
                   std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<match3::DataCarrier<LevelEndData>> levelEndDataCarrier);
    platform::Routine Tick() override;

private:
    std::shared_ptr<LevelReachController> _levelReachController;
    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<GameWinRewards> _gameWinRewards;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<match3::DataCarrier<LevelEndData>> _levelEndDataCarrier;
};

class TickIncreaseReachedLevel final : public TickBase {
public:
    void Construct(std::shared_ptr<data::CoreDataModel> coreDataModel);
    platform::Routine Tick() override;

private:
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
};

class TickOnGameWinLevelResultSet final : public TickBase {
public:
    void Construct(std::shared_ptr<LevelResultDataModel> levelResultDataModel,
                   std::shared_ptr<data::CoreDataModel> coreDataModel);
    platform::Routine Tick() override;

private:
    std::shared_ptr<LevelResultDataModel> _levelResultDataModel;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
};

// The play-on fail count, once the free play-on has been used.
class TickResetFailCount final : public TickBase {
public:
    void Construct(std::shared_ptr<Match3PlayOnExtraMoveController> match3PlayOnExtraMoveController);
    platform::Routine Tick() override;

private:
    std::shared_ptr<Match3PlayOnExtraMoveController> _match3PlayOnExtraMoveController;
};

class TickResetLevelFailCount final : public TickBase {
public:
    void Construct(std::shared_ptr<data::CoreDataModel> coreDataModel);
    platform::Routine Tick() override;

private:
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
};

class TickDailyEventSaveData final : public TickBase {
public:
    void Construct(std::shared_ptr<DailyEventManager> dailyEventManager);
    platform::Routine Tick() override;

private:
    std::shared_ptr<DailyEventManager> _dailyEventManager;
};

}  // namespace ombrix::gameplay::loop
