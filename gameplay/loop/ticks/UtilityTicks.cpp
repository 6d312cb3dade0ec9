/*
 * Small ticks that take their values from JSON settings or act on the game looper, each registered
 * under a string name.
 */
#include "gameplay/loop/ticks/UtilityTicks.h"

#include "foundation/common/WaitFor.h"
#include "gameplay/loop/GameLooperManager.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::loop {

platform::Routine TickDelay::Tick() {
    auto wait = utilities::common::WaitFor::Seconds(delayInSeconds);
    co_yield wait;
}

void TickDelay::ReadSettings(const platform::Json& entry) {
    // A missing or non-numeric entry leaves the current delay in place; a whole number such as 2
    // also passes and becomes 2.0.
    if (const auto found = entry.find("delayInSeconds"); found != entry.end() && found->is_number())
        delayInSeconds = found->get<float>();
}

platform::Routine TickLog::Tick() {
    platform::Log::info(log);
    co_return;
}

void TickLog::ReadSettings(const platform::Json& entry) {
    if (const auto found = entry.find("log"); found != entry.end() && found->is_string())
        log = found->get<std::string>();
}

void TickStartMainLoop::Construct(std::shared_ptr<GameLooperManager> gameLooperManager) {
    _gameLooperManager = gameLooperManager;
}

platform::Routine TickStartMainLoop::Tick() {
    // The tick holds the manager only weakly, so it never keeps it alive; if the manager is gone,
    // the step ends without starting anything.
    if (const auto manager = _gameLooperManager.lock()) manager->StartMainGameLoop();
    co_return;
}

void RegisterUtilityTicks(TickRegistry& registry) {
    registry.Register<TickDelay>("TickDelay");
    registry.Register<TickLog>("TickLog");
    registry.Register<TickStartMainLoop>("TickStartMainLoop");
}

}  // namespace ombrix::gameplay::loop
