#pragma once
// The pre-level power-ups chosen on the level-play popup, and their charge. The chosen list lives
// in the application's carrier "MenuPlayPowerUps"; a power-up is taken from the inventory only at
// the level's first move (after the spawn tick placed it, waiting for that tick when it still
// runs), so a level left before its first move costs nothing. Unlimited entries and entries never
// placed are not charged. Each charge goes through a transaction; only a committed one reaches the
// on-screen copy and is announced (the refund of a deadlock hears it), a refused one is logged.
//
// On the level-play tutorial's level, the first game scene takes the power-ups the tutorial gave
// instead (at most what the player holds of each) and marks "RemovedGiftedPowerUps" shown, and
// its first move charges nothing; later scenes on that level charge as any other.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/DataCarrier.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/integration/GameInputManager.h"
#include "gameplay/integration/ports/ShownTutorialsPort.h"
#include "match3/pieces/ports/PreLevelPowerUps.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"

namespace ombrix::gameplay::integration {

struct MPPowerUpData {
    MPPowerUpData() = default;
    MPPowerUpData(std::pair<std::string, std::string> ballType, bool isUnlimited)
        : ballType(std::move(ballType)), isUnlimited(isUnlimited) {}

    // (piece kind, variant), for example ("LinedBomb", "Normal").
    std::pair<std::string, std::string> ballType;
    bool isUnlimited = false;
    bool isSpawned = false;
};

using MPPowerUpList = std::shared_ptr<std::vector<MPPowerUpData>>;
// Holds no list (none) once reset.
using MenuPlayPowerUpsCarrier = data::DataCarrier<MPPowerUpList>;
using IsMPPowerUpsSpawnedCarrier = data::DataCarrier<bool>;

class MPPowerUpsToSpawnProviderBase : public match3::MPPowerUpsToSpawnProviderBase {
public:
    static constexpr const char* RemovedGiftedPowerUpsKey = "RemovedGiftedPowerUps";

    // The tutorial level is -1 when there is none.
    MPPowerUpsToSpawnProviderBase(std::shared_ptr<MenuPlayPowerUpsCarrier> menuPlayPowerUps,
                                  std::shared_ptr<data::PlayerData> playerData,
                                  std::shared_ptr<data::PlayerData> uiPlayerData,
                                  std::shared_ptr<TutorialDataModel> tutorialDataModel,
                                  std::shared_ptr<data::CoreDataModel> coreDataModel,
                                  std::shared_ptr<platform::SignalBus> signalBus, int32_t levelPlayTutorialLevel,
                                  std::shared_ptr<GameInputManager> gameInputManager,
                                  std::shared_ptr<IsMPPowerUpsSpawnedCarrier> isMPPowerUpsSpawned);
    ~MPPowerUpsToSpawnProviderBase() override;

    // The kinds of every listed power-up, in list order; none when the carrier holds no list.
    std::optional<std::vector<std::pair<std::string, std::string>>> GetBallsToBeSpawned() const;
    void ResetData() override;
    // One "MPPowerUp1" to "MPPowerUp3" for the three power-up kinds of the "Normal" variant;
    // empty for anything else.
    static data::ConsumableData GetDataToRemove(const std::pair<std::string, std::string>& ballType);
    void Dispose() override;

private:
    void OnFirstInputReceived();
    void RemoveAndResetData();
    void RemoveGiftedPowerUps();
    void OnGameExit() { ResetData(); }

    std::shared_ptr<MenuPlayPowerUpsCarrier> _menuPlayPowerUps;
    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<data::PlayerData> _uiPlayerData;
    std::shared_ptr<TutorialDataModel> _tutorialDataModel;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<platform::SignalBus> _signalBus;
    int32_t _levelPlayTutorialLevel;
    std::shared_ptr<GameInputManager> _gameInputManager;
    std::shared_ptr<IsMPPowerUpsSpawnedCarrier> _isMPPowerUpsSpawned;
    platform::Connection firstInput_;
    platform::SignalSubscription levelQuit_;
    platform::SignalSubscription spawned_;
};

// The tutorial configuration's level for a tutorial configured on `level`: 0 means none.
inline int32_t LevelPlayTutorialLevel(int32_t level) { return level == 0 ? -1 : level; }

}  // namespace ombrix::gameplay::integration
