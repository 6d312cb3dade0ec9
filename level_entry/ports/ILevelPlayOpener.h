#pragma once
// The one entry that turns the player's wish to play the current level into the level-play
// popup. It returns at once; the opening runs on by itself.
namespace ombrix::systems::levels {

class ILevelPlayOpener {
public:
    virtual ~ILevelPlayOpener() = default;
    virtual void TryOpenLevelPlay() = 0;
};

}  // namespace ombrix::systems::levels
