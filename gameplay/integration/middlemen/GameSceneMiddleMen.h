#pragma once
// The game scene's board bridges: plain objects of the scene's container, one each, made when the
// container is complete and disposed with it, so that no handler of an ended scene runs.
//   InteractionManagerAndCollectGoalMiddleMan  a collected goal item in flight counts as a running
//                                              interaction until it lands;
//   GPBoosterDecrementMiddleMan                 a used in-level booster leaves the persistent
//                                              inventory and then its UI copy (the boosters'
//                                              stock port: it answers whether a unit was taken,
//                                              and one given back returns to both);
//   ShuffleBoosterAndClearFocusMiddleMan        the shuffle booster's ask to clear the tutorial
//                                              focus becomes the bus's clear-focus signal;
//   GameplayHapticMediator                      what the haptic controller chooses is played on
//                                              the device's haptics;
//   ObjectPoolingDebuggerCoreDataModelMiddleMan the pool debugger learns once whether the player
//                                              is a test user.
#include <array>
#include <memory>
#include <string>

#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/integration/InteractionManager.h"
#include "gameplay/integration/ports/PoolDebugPort.h"
#include "match3/model/ports/HapticsPort.h"
#include "match3/pieces/ports/IBoosterStock.h"
#include "platform/base/Event.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"
#include "platform/services/Haptics.h"

namespace ombrix::gameplay::integration {

class InteractionManagerAndCollectGoalMiddleMan final : public platform::IDisposable {
public:
    explicit InteractionManagerAndCollectGoalMiddleMan(std::shared_ptr<InteractionManager> interactionManager);
    void Dispose() override;

private:
    std::shared_ptr<InteractionManager> _interactionManager;
    platform::Connection startFly_;
    platform::Connection endFly_;
};

// The boosters' stock in the game: a unit a board's booster takes leaves the persistent
// inventory and then its UI copy, and one given back returns to both.
class GPBoosterDecrementMiddleMan final : public match3::IBoosterStock, public platform::IDisposable {
public:
    static constexpr std::array<const char*, 4> ConsumableNames{"GPBooster1", "GPBooster2", "GPBooster3", "GPBooster4"};

    void Constructor(std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<data::PlayerData> uiPlayerData);
    void Dispose() override;

    bool TryTake(const std::string& boosterType) override;
    void GiveBack(const std::string& boosterType) override;

private:
    static std::string ConvertBoosterTypeStr(const std::string& boosterStr);

    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<data::PlayerData> _uiPlayerData;
    bool disposed_ = false;
};

class ShuffleBoosterAndClearFocusMiddleMan final : public platform::IDisposable {
public:
    explicit ShuffleBoosterAndClearFocusMiddleMan(std::shared_ptr<platform::SignalBus> signalBus);
    void Dispose() override;

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
    platform::Connection clearFocus_;
};

class GameplayHapticMediator final : public platform::IDisposable {
public:
    explicit GameplayHapticMediator(std::shared_ptr<platform::Haptics> haptics) : haptics_(std::move(haptics)) {}
    // Subscribes only when it is given a controller.
    void Construct(std::shared_ptr<match3::GameplayHapticController> gameplayHapticController);
    void Dispose() override;

private:
    std::shared_ptr<platform::Haptics> haptics_;
    std::shared_ptr<match3::GameplayHapticController> _controller;
    platform::Connection played_;
};

class ObjectPoolingDebuggerCoreDataModelMiddleMan {
public:
    void Construct(std::shared_ptr<data::CoreDataModel> coreDataModel,
                   std::shared_ptr<ObjectPoolingDebugger> objectPoolingDebugger);
};

}  // namespace ombrix::gameplay::integration
