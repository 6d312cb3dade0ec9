#pragma once
// What the level initializer asks of the game-loop manager, which lives above it: choose the
// template of a loop type, build its lists, prepare their ticks and start the first list. The
// game loop implements it; the scene's container hands it to the initializer.
#include <cstdint>

namespace ombrix::gameplay::integration {

// The loop types the initializers ask for, by their stored values.
enum class LevelLoopType : int32_t { Default = 100, GameLite = 101 };

class IGameLooperManager {
public:
    virtual ~IGameLooperManager() = default;
    // Replaces the current template by the one registered for `type`.
    virtual void SetGameLoop(LevelLoopType type) = 0;
    // Clears the seven lists and fills them from the current template.
    virtual void BuildGameLoop() = 0;
    virtual void InitAllTicks() = 0;
    virtual void StartFirstTimeActions() = 0;
};

}  // namespace ombrix::gameplay::integration
