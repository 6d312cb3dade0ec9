#include "gameplay/integration/LevelInitializer.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/base/Log.h"

namespace ombrix::gameplay::integration {

void Match3LevelInitializer::Construct(std::shared_ptr<IGameLooperManager> gameLooperManager) {
    GameLooperManager = std::move(gameLooperManager);
}

std::function<void(std::shared_ptr<const match3::ScriptableLevel>)> Match3LevelInitializer::ScriptableLevel() {
    return [this](std::shared_ptr<const match3::ScriptableLevel> level) { _scriptableLevel = std::move(level); };
}

platform::Connection Match3LevelInitializer::AddOnLevelDataLoaded(
    std::function<void(const match3::ScriptableLevel&)> handler) {
    return OnLevelDataLoaded.connect(std::move(handler));
}

void Match3LevelInitializer::RemoveOnLevelDataLoaded(platform::Connection& connection) { connection.disconnect(); }

void Match3LevelInitializer::Start() {
    if (started_) return;
    started_ = true;
    // The level's counters and its boards are made from the record: without one there is no level.
    if (!_scriptableLevel) {
        platform::Log::error(NoLevelRecordLine);
        return;
    }
    // Listeners hear the record only when there is one to hand them.
    if (!OnLevelDataLoaded.empty() && _scriptableLevel) OnLevelDataLoaded.raise(*_scriptableLevel);
    // A failed build was logged; the start goes on with whatever lists the manager holds.
    SetGameLooperType();
    if (!GameLooperManager) {
        platform::Log::error("Match3LevelInitializer: there is no game loop manager to start the level on");
        return;
    }
    GameLooperManager->InitAllTicks();
    GameLooperManager->StartFirstTimeActions();
}

bool Match3LevelInitializer::SetGameLooperType() { return BuildLoop(LevelLoopType::Default); }

bool Match3LevelInitializer::BuildLoop(LevelLoopType type) {
    try {
        if (!GameLooperManager) throw std::runtime_error("no game loop manager");
        GameLooperManager->SetGameLoop(type);
        GameLooperManager->BuildGameLoop();
        return true;
    } catch (const std::exception& e) {
        platform::Log::error(std::string("Caught exception in SetGameLooperType: ") + e.what());
        return false;
    }
}

bool Match3GameLiteLevelInitializer::SetGameLooperType() { return BuildLoop(LevelLoopType::GameLite); }

}  // namespace ombrix::gameplay::integration
