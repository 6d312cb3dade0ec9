#pragma once
// The game scene's board bridges: plain objects of the scene's container, one each, made when the
// container is complete and disposed with it, so that no handler of an ended scene runs.
//   InteractionManagerAndCollectGoalMiddleMan  a collected goal item in flight counts as a running
//                                              interaction until it lands;
//   GPBoosterDecrementMiddleMan                 a used in-level booster leaves the persistent
//                                              inventory and then its UI copy (the booster's
//                                              decrement port: it answers whether a unit was
//                                              taken, and a refund gives it back to both);
//   ShuffleBoosterAndClearFocusMiddleMan        the shuffle booster's ask to clear the tutorial
//                                              focus becomes the bus's clear-focus signal;
//   GameplayHapticMediator                      what the haptic controller chooses is played on
//                                              the device's haptics;
//   ObjectPoolingDebuggerCoreDataModelMiddleMan the pool debugger learns once whether the player
//                                              is a test user.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/integration/InteractionManager.h"
#include "gameplay/integration/ports/ObjectPoolingDebugger.h"
#include "match3/model/ports/GameplayHapticController.h"
#include "match3/pieces/BoosterSignals.h"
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

// The booster decrement port of the game: the boards' boosters fire their decrement and refund
// here, and the other booster signals reach the scene's bus unchanged.
class GPBoosterDecrementMiddleMan final : public match3::BoosterSignalBus, public platform::IDisposable {
public:
    static constexpr std::array<const char*, 4> ConsumableNames{"GPBooster1", "GPBooster2", "GPBooster3", "GPBooster4"};

    void Constructor(std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<data::PlayerData> uiPlayerData,
                     std::shared_ptr<platform::SignalBus> signalBus);
    void Dispose() override;

    void Fire(const match3::OmbSignalBoosterSelected& signal) override;
    bool Fire(const match3::OmbSignalGPBoosterTryDecrement& signal) override;
    void Fire(const match3::OmbSignalGPBoosterRefund& signal) override;
    void Fire(const match3::OmbSignalBoosterTargetSelected& signal) override;
    void Fire(const match3::OmbSignalBoosterUsageAborted& signal) override;
    void Fire(const match3::OmbSignalBoosterUsageCompleted& signal) override;

private:
    static std::string ConvertBoosterTypeStr(const std::string& boosterStr);

    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<data::PlayerData> _uiPlayerData;
    std::shared_ptr<platform::SignalBus> _signalBus;
    // What the scene says to the board's boosters: pause, abort a use, pick the target for it.
    std::vector<platform::SignalSubscription> heard_;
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
