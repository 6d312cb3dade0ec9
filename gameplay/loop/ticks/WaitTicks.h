#pragma once
// Ticks that start a board's play and that hold their list until the board reaches a
// condition. All are waited for and none has a time limit.
#include <memory>

#include "gameplay/loop/GameLoopFieldData.h"
#include "gameplay/loop/TickBase.h"
#include "gameplay/loop/TickRegistry.h"
#include "match3/model/gameplay/LevelGameplayState.h"
#include "match3/model/ports/SceneCarrierPort.h"

namespace platform {
class SignalBus;
}

namespace ombrix::gameplay::integration {
class GravityHintsManager;
}

namespace ombrix::gameplay::loop {

using FieldDataCarrier = match3::DataCarrier<GameLoopFieldData>;

// Starts the play of the current board in one step, announces it on the scene's bus and starts
// the board's gravity arrows when it has any to show.
class TickStartFieldGameplay final : public TickBase {
public:
    void Construct(std::shared_ptr<FieldDataCarrier> fieldDataCarrier, std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<integration::GravityHintsManager> gravityHintsManager);
    platform::Routine Tick() override;

private:
    std::shared_ptr<FieldDataCarrier> _fieldDataCarrier;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<integration::GravityHintsManager> _gravityHintsManager;
};

// Checks every frame, from the first, whether the board's goals are complete; then announces
// it and queues the level-complete task at the head of the board's tasks.
class TickWaitGoalsReached final : public TickBase {
public:
    platform::Routine Tick() override;
};

// Ends once the current board has stayed stable for more than `duration` seconds on end.
class TickWaitUntilBoardStableForDuration final : public TickBase, public ITickSettings {
public:
    float duration = 0.0f;
    void Construct(std::shared_ptr<FieldDataCarrier> fieldDataCarrier);
    platform::Routine Tick() override;
    void ReadSettings(const platform::Json& entry) override;

private:
    std::shared_ptr<FieldDataCarrier> _fieldDataCarrier;
};

// Ends once the flags of `state` have all been set (`stateFlag` true) or not all been set
// (false) for more than `duration` seconds on end.
class TickWaitUntilStateForDuration final : public TickBase, public ITickSettings {
public:
    match3::LevelGameplayState state = match3::LevelGameplayState::Default;
    bool stateFlag = false;
    float duration = 0.0f;
    platform::Routine Tick() override;
    void ReadSettings(const platform::Json& entry) override;
};

}  // namespace ombrix::gameplay::loop
