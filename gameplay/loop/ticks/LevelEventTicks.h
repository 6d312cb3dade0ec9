#pragma once
// The steps of the win and lose lists that tell the rest of the game a level has ended: the
// game-wide win and lose signals, the level-design analytics, the cloud-save upload, the
// attribution event of milestone levels, the Lose state and the testers' log lines. Each does
// all its work in its first step; signals are delivered before the bus returns.
#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/qa/CorvaneLogger.h"
#include "gameplay/integration/GameStateManager.h"
#include "gameplay/loop/TickBase.h"
#include "gameplay/loop/TickRegistry.h"
#include "gameplay/loop/ticks/LevelEndTicks.h"
#include "platform/di/SignalBus.h"

namespace ombrix::gameplay::loop {

// The attribution service's adapter, as the scene binds it.
struct AppsFlyerAnalyticsEvent {
    static constexpr const char* Id = systems::analytics::analyticsevent::AppsFlyerAnalyticsEventId;
    std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> adapter;
};

// Fires the win signal, then logs "Game Win!".
class TickLogGameWin final : public TickBase {
public:
    void Construct(std::shared_ptr<platform::SignalBus> signalBus) { _signalBus = std::move(signalBus); }
    platform::Routine Tick() override;

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
};

class TickLogGameLose final : public TickBase {
public:
    platform::Routine Tick() override;
};

// Fires the lose signal, then asks for the Lose state (which a won level keeps out).
class TickOnGameLoseTrigger final : public TickBase {
public:
    void Construct(std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<integration::GameStateManager> gameStateManager);
    platform::Routine Tick() override;

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<integration::GameStateManager> _gameStateManager;
};

// The win event of the level-end record: "level.revision", the moves left, the level.
class TickTriggerGameWinEvent final : public TickBase {
public:
    void Construct(std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<LevelEndDataCarrier> levelEndDataCarrier);
    platform::Routine Tick() override;

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<LevelEndDataCarrier> _levelEndDataCarrier;
};

class TickTriggerLevelLoseEvent final : public TickBase {
public:
    void Construct(std::shared_ptr<platform::SignalBus> signalBus) { _signalBus = std::move(signalBus); }
    platform::Routine Tick() override;

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
};

// Asks the cloud save to upload the player's data, between two log lines.
class TickTriggerDataSynchronizeEvent final : public TickBase {
public:
    void Construct(std::shared_ptr<platform::SignalBus> signalBus) { _signalBus = std::move(signalBus); }
    platform::Routine Tick() override;

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
};

// Fires the level-design win signal (whose sender counts the device's won levels in
// "Quillet_Int"), then sends "VM_Level_{n}_Completed" for a milestone level: to test users
// always, to others only while that count equals the level. It stands before the tick that
// raises the current level, so the current level is the one won.
class TickSendGameWinEvent final : public TickBase {
public:
    static constexpr const char* WonLevelsKey = "Quillet_Int";
    static const std::set<int32_t>& milestoneLevels();

    void Construct(std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<AppsFlyerAnalyticsEvent> appsFlyerAnalyticsEvent,
                   std::shared_ptr<data::CoreDataModel> coreDataModel);
    platform::Routine Tick() override;
    // The listed levels, and every multiple of 50 from 100 on.
    static bool ShouldSendLevelEvent(int32_t level);

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<AppsFlyerAnalyticsEvent> _appsFlyerAnalyticsEvent;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
};

// Writes the QA log entry labelled by the template's tag.
class TickQALogs final : public TickBase, public ITickSettings {
public:
    void Construct(std::shared_ptr<qa::CorvaneLogger> qaLogger) { _qaLogger = std::move(qaLogger); }
    void ReadSettings(const platform::Json& entry) override;
    platform::Routine Tick() override;

    std::string tag;

private:
    std::shared_ptr<qa::CorvaneLogger> _qaLogger;
};

}  // namespace ombrix::gameplay::loop
