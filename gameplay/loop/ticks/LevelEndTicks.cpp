/*
 * Settles a finished level's results: one tick builds the level-end record, another adds the crown
 * stages to it, and the remaining two raise fail counts and ask for a refund. The record in the
 * shared carrier links the first two. The record tick has to run before the crown tick, because it
 * replaces the whole record and would discard a new crown stage already written.
 */
#include "gameplay/loop/ticks/LevelEndTicks.h"

#include <utility>

namespace ombrix::gameplay::loop {

void TickSetLevelEndData::Construct(std::shared_ptr<LevelEndDataCarrier> levelEndDataCarrier,
                                    std::shared_ptr<data::CoreDataModel> coreDataModel,
                                    std::shared_ptr<Match3GameplayDataController> gameplayDataController,
                                    std::shared_ptr<Match3PlayOnExtraMoveController> match3PlayOnExtraMoveController,
                                    std::shared_ptr<ScriptableLevelCarrier> levelDataCarrier,
                                    std::shared_ptr<FieldDataCarrier> gameLoopField,
                                    std::shared_ptr<match3::ICrown> crownManager) {
    _levelEndDataCarrier = std::move(levelEndDataCarrier);
    _coreDataModel = std::move(coreDataModel);
    _gameplayDataController = std::move(gameplayDataController);
    _match3PlayOnExtraMoveController = std::move(match3PlayOnExtraMoveController);
    _levelDataCarrier = std::move(levelDataCarrier);
    _gameLoopField = std::move(gameLoopField);
    _crownManager = std::move(crownManager);
}

platform::Routine TickSetLevelEndData::Tick() {
    auto record = std::make_shared<LevelEndData>();
    record->level = _coreDataModel->currentLevel();
    record->totalMoveCount = _gameplayDataController->GetTotalMoveCount();
    record->remainingMove = _gameplayDataController->GetRemainingMoveCount();
    // Without level data the revision is recorded as 0, and the record is still made.
    record->revisionNumber = _levelDataCarrier->Data ? _levelDataCarrier->Data->VersionNumber : 0;
    record->playAttempt = _match3PlayOnExtraMoveController->GetFailCountForExtraMove();
    // This is the number of fields the level has, not the index of the one being played: a level
    // with three fields gives 3, and no field data gives 0.
    record->subLevel = _gameLoopField->Data ? static_cast<int32_t>(_gameLoopField->Data->AllFields.size()) : 0;
    // A crown stage that is not cached counts as 0. The crown tick later overwrites this value
    // with the stage it reads itself.
    record->previousCrownStage = _crownManager->CachedCrownStage().value_or(0);
    // Published only once it is filled, so a reader of the carrier never finds a half-written
    // record.
    _levelEndDataCarrier->Data = std::move(record);
    co_return;
}

// The two crown parameters share one type, so the compiler accepts them in either order: the
// second is read for the stage, the third is listened to and asked to increase.
void TickIncreaseCrownStage::Construct(std::shared_ptr<LevelEndDataCarrier> levelEndDataCarrier,
                                       std::shared_ptr<match3::ICrown> crownDataModel,
                                       std::shared_ptr<match3::ICrown> crownManager) {
    _levelEndDataCarrier = std::move(levelEndDataCarrier);
    _crownDataModel = std::move(crownDataModel);
    _crownManager = std::move(crownManager);
}

platform::Routine TickIncreaseCrownStage::Tick() {
    // Has to be read before the increase is asked for, or the old stage could already be the new
    // one.
    if (_levelEndDataCarrier->Data) _levelEndDataCarrier->Data->previousCrownStage = _crownDataModel->Stage();
    // Listens until the first change, however late it comes: the increase may change nothing now.
    stageListener_ = _crownManager->OnStageChanged.connect([this](int32_t stage) { OnStageChanged(stage); });
    // Called after the listener is connected, because a change reported during this call would
    // otherwise be missed.
    _crownManager->TryIncreaseCrownStage();
    co_return;
}

void TickIncreaseCrownStage::OnStageChanged(int32_t stage) {
    // Disconnecting first makes this a one-time note: if the stage goes to 2 and later to 3, the
    // record keeps 2.
    stageListener_.disconnect();
    if (_levelEndDataCarrier->Data) _levelEndDataCarrier->Data->newCrownStage = stage;
}

void TickIncreaseFailCount::Construct(std::shared_ptr<Match3GameplayDataController> gameplayDataController,
                                      std::shared_ptr<Match3PlayOnExtraMoveController> match3PlayOnExtraMoveController,
                                      std::shared_ptr<PlayOnCommonDataModel> playOnCommonDataModel) {
    _gameplayDataController = std::move(gameplayDataController);
    _match3PlayOnExtraMoveController = std::move(match3PlayOnExtraMoveController);
    _playOnCommonDataModel = std::move(playOnCommonDataModel);
}

platform::Routine TickIncreaseFailCount::Tick() {
    // Until the model reports the free play-on, none of the three counts is touched.
    if (!_playOnCommonDataModel->HasPlayerGetFreePlayOn()) co_return;
    _match3PlayOnExtraMoveController->TryIncreaseGameFailCountForExtraMove();
    _match3PlayOnExtraMoveController->TryIncreaseGameFailCountForLevel();
    _gameplayDataController->TryIncreaseGameFailCountForLevel();
}

void TickRefundForNoPossibleMoves::Construct(std::shared_ptr<NoPossibleMovesController> noPossibleMovesController) {
    _noPossibleMovesController = std::move(noPossibleMovesController);
}

platform::Routine TickRefundForNoPossibleMoves::Tick() {
    // No condition is tested here, so each run of this tick asks for a refund.
    _noPossibleMovesController->Refund();
    co_return;
}

void RegisterLevelEndTicks(TickRegistry& registry) {
    registry.Register<TickSetLevelEndData>("TickSetLevelEndData");
    registry.Register<TickIncreaseCrownStage>("TickIncreaseCrownStage");
    registry.Register<TickIncreaseFailCount>("TickIncreaseFailCount");
    registry.Register<TickRefundForNoPossibleMoves>("TickRefundForNoPossibleMoves");
}

}  // namespace ombrix::gameplay::loop
