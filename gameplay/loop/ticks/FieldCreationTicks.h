#pragma once
// The ticks that prepare a level's boards before play: build every board of the level from its
// record, one after the other; make the pools the level's placed contents need; remember the
// crown stage the level began with, for a refund when no move is left; and empty the two
// per-level registers of the board (the blinds and the power-ups still reacting). All but the
// board build are one step and never hold their list.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "gameplay/integration/ports/ILevelContentObjectPoolsCreator.h"
#include "gameplay/integration/topbar/GameTopBarMissionController.h"
#include "gameplay/loop/ports/LevelEndTickServices.h"
#include "gameplay/loop/ticks/WaitTicks.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/ports/SceneCarrierPort.h"

namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {
class BombReactionTracker;
class ICrown;
class GameplayPrefabsContainer;
namespace obstacles {
class CoverController;
}
}  // namespace ombrix::gameplay::match3

namespace ombrix::gameplay::loop {

using LevelDataCarrier = match3::DataCarrier<match3::ScriptableLevel>;

// Builds every field of the level in record order, each only once the one before is built. The
// field record is published at once with its highest index and again, with the boards, at the end.
// Makes the top bar's goal widgets, one per goal type of the level.
class TickPrepareMissionObjects final : public TickBase {
public:
    void Construct(std::shared_ptr<integration::GameTopBarMissionController> gameTopBarMissionController) {
        _gameTopBarMissionController = std::move(gameTopBarMissionController);
    }
    platform::Routine Tick() override;

private:
    std::shared_ptr<integration::GameTopBarMissionController> _gameTopBarMissionController;
};

class TickBuildAllFields final : public TickBase {
public:
    // However broken a board's record, its build is given up after this many frames.
    static constexpr int32_t MaxBuildFrames = 3000;

    void Construct(std::shared_ptr<FieldDataCarrier> fieldDataCarrier,
                   std::shared_ptr<LevelDataCarrier> levelDataCarrier,
                   std::shared_ptr<platform::Instantiator> instantiator);
    platform::Routine Tick() override;

private:
    std::shared_ptr<FieldDataCarrier> _fieldDataCarrier;
    std::shared_ptr<LevelDataCarrier> _levelDataCarrier;
    std::weak_ptr<platform::Instantiator> _instantiator;
};

// The count of each content id the level places, over every field, in the order first seen.
using ContentCountTable = std::vector<std::pair<std::string, int32_t>>;

// Makes a temporary pool per placed content, sized by how often the level places it, for its
// body, its layer-down effect and its destroying effect.
class TickCreateLevelBasedObjectPools final : public TickBase {
public:
    // What under-collect emitters make during play, which no record places.
    static constexpr const char* UnderCollectId = "UnderCollect1";
    static constexpr int32_t UnderCollectCount = 45;

    void Construct(std::shared_ptr<match3::GameplayPrefabsContainer> gameplayPrefabsContainer,
                   std::shared_ptr<LevelDataCarrier> levelCarrier,
                   std::shared_ptr<integration::ILevelContentObjectPoolsCreator> levelContentObjectPoolsCreator);
    platform::Routine Tick() override;

    // The table the tick pools from: ordinary chips left out (the run-long pools hold them), and
    // the under-collect item added.
    static ContentCountTable CountContents(const match3::ScriptableLevel& level);

private:
    std::shared_ptr<match3::GameplayPrefabsContainer> _gameplayPrefabsContainer;
    std::shared_ptr<LevelDataCarrier> _levelCarrier;
    std::shared_ptr<integration::ILevelContentObjectPoolsCreator> _levelContentObjectPoolsCreator;
};

// Remembers the crown stage the level starts with, for the no-possible-moves refund.
class TickCacheCrownStageForNoPossibleMoves final : public TickBase {
public:
    void Constructor(std::shared_ptr<NoPossibleMovesController> noPossibleMovesController,
                     std::shared_ptr<match3::ICrown> crownDataModel);
    void Construct(std::shared_ptr<NoPossibleMovesController> noPossibleMovesController,
                   std::shared_ptr<match3::ICrown> crownDataModel) {
        Constructor(std::move(noPossibleMovesController), std::move(crownDataModel));
    }
    platform::Routine Tick() override;

private:
    std::shared_ptr<NoPossibleMovesController> _noPossibleMovesController;
    std::shared_ptr<match3::ICrown> crownDataModel;
};

// Forgets every blinds container of the last level.
class TickBlindsControllerClear final : public TickBase {
public:
    void Constructor(std::shared_ptr<match3::obstacles::CoverController> controller);
    void Construct(std::shared_ptr<match3::obstacles::CoverController> controller) {
        Constructor(std::move(controller));
    }
    platform::Routine Tick() override;

private:
    std::shared_ptr<match3::obstacles::CoverController> coverController;
};

// Gives every blinds container its direction and look, once the boards stand.
class TickBlindsSetLooking final : public TickBase {
public:
    void Constructor(std::shared_ptr<match3::obstacles::CoverController> controller);
    void Construct(std::shared_ptr<match3::obstacles::CoverController> controller) {
        Constructor(std::move(controller));
    }
    platform::Routine Tick() override;

private:
    std::shared_ptr<match3::obstacles::CoverController> coverController;
};

// Forgets every power-up still registered as reacting.
class TickBombReactionTrackerClear final : public TickBase {
public:
    void Construct(std::shared_ptr<match3::BombReactionTracker> bombReactionTracker);
    platform::Routine Tick() override;

private:
    std::shared_ptr<match3::BombReactionTracker> _bombReactionTracker;
};

}  // namespace ombrix::gameplay::loop
