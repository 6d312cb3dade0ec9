#pragma once
// The general-purpose ticks: a pause of a set number of seconds, a log line, and the tick that
// starts the main loop again (how the main loop repeats).
#include <memory>
#include <string>

#include "gameplay/loop/TickBase.h"
#include "gameplay/loop/TickRegistry.h"

namespace ombrix::gameplay::loop {

class GameLooperManager;

// Holds its list for `delayInSeconds` of game time; zero or less holds it for one frame.
class TickDelay final : public TickBase, public ITickSettings {
public:
    float delayInSeconds = 0.0f;
    platform::Routine Tick() override;
    void ReadSettings(const platform::Json& entry) override;
};

// Writes its text as an information entry and ends within its first step.
class TickLog final : public TickBase, public ITickSettings {
public:
    std::string log;
    platform::Routine Tick() override;
    void ReadSettings(const platform::Json& entry) override;
};

// Starts the main loop again in its first step.
class TickStartMainLoop final : public TickBase {
public:
    void Construct(std::shared_ptr<GameLooperManager> gameLooperManager);
    platform::Routine Tick() override;

private:
    std::weak_ptr<GameLooperManager> _gameLooperManager;
};

}  // namespace ombrix::gameplay::loop
