#pragma once
// The ticks that record how a level ended and settle the counters that depend on it: the record
// of the finished level, the crown stage a win earns, the fail counts that size the next
// play-on, and the refund of a level that ended without possible moves. Each does its work in
// its first step and is waited for.
#include <memory>

#include "foundation/data/CoreDataModel.h"
#include "gameplay/loop/LevelEndData.h"
#include "gameplay/loop/TickBase.h"
#include "gameplay/loop/TickRegistry.h"
#include "gameplay/loop/ports/LevelEndTickServices.h"
#include "gameplay/loop/ticks/WaitTicks.h"
#include "match3/model/level/ScriptableLevel.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::loop {

using LevelEndDataCarrier = match3::DataCarrier<LevelEndData>;
using ScriptableLevelCarrier = match3::DataCarrier<match3::ScriptableLevel>;

// Replaces the carrier's record with a new one filled from the level as it ended.
class TickSetLevelEndData final : public TickBase {
public:
    void Construct(std::shared_ptr<LevelEndDataCarrier> levelEndDataCarrier,
                   std::shared_ptr<data::CoreDataModel> coreDataModel,
                   std::shared_ptr<Match3GameplayDataController> gameplayDataController,
                   std::shared_ptr<Match3PlayOnExtraMoveController> match3PlayOnExtraMoveController,
                   std::shared_ptr<ScriptableLevelCarrier> levelDataCarrier,
                   std::shared_ptr<FieldDataCarrier> gameLoopField, std::shared_ptr<match3::ICrown> crownManager);
    platform::Routine Tick() override;

private:
    std::shared_ptr<LevelEndDataCarrier> _levelEndDataCarrier;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<Match3GameplayDataController> _gameplayDataController;
    std::shared_ptr<Match3PlayOnExtraMoveController> _match3PlayOnExtraMoveController;
    std::shared_ptr<ScriptableLevelCarrier> _levelDataCarrier;
    std::shared_ptr<FieldDataCarrier> _gameLoopField;
    std::shared_ptr<match3::ICrown> _crownManager;
};

// Notes the stage before the win and asks the crown for the next; the new stage is written into
// the record the carrier holds when the crown reports its first change.
class TickIncreaseCrownStage final : public TickBase {
public:
    void Construct(std::shared_ptr<LevelEndDataCarrier> levelEndDataCarrier,
                   std::shared_ptr<match3::ICrown> crownDataModel, std::shared_ptr<match3::ICrown> crownManager);
    platform::Routine Tick() override;

private:
    void OnStageChanged(int32_t stage);

    std::shared_ptr<LevelEndDataCarrier> _levelEndDataCarrier;
    std::shared_ptr<match3::ICrown> _crownDataModel;
    std::shared_ptr<match3::ICrown> _crownManager;
    platform::Connection stageListener_;
};

// After the free play-on was taken, one more fail on each of the three counts.
class TickIncreaseFailCount final : public TickBase {
public:
    void Construct(std::shared_ptr<Match3GameplayDataController> gameplayDataController,
                   std::shared_ptr<Match3PlayOnExtraMoveController> match3PlayOnExtraMoveController,
                   std::shared_ptr<PlayOnCommonDataModel> playOnCommonDataModel);
    platform::Routine Tick() override;

private:
    std::shared_ptr<Match3GameplayDataController> _gameplayDataController;
    std::shared_ptr<Match3PlayOnExtraMoveController> _match3PlayOnExtraMoveController;
    std::shared_ptr<PlayOnCommonDataModel> _playOnCommonDataModel;
};

class TickRefundForNoPossibleMoves final : public TickBase {
public:
    void Construct(std::shared_ptr<NoPossibleMovesController> noPossibleMovesController);
    platform::Routine Tick() override;

private:
    std::shared_ptr<NoPossibleMovesController> _noPossibleMovesController;
};

}  // namespace ombrix::gameplay::loop
