#pragma once
// What the win-screen ticks ask of the game's features that live above the game loop: the top
// bar's reward display, the pre-win screen's component, and the play-attempt count of the
// gameplay data (the game integration's own). Each feature implements its part; the scene's container hands them to the
// ticks.
#include <cstdint>

#include "gameplay/integration/GameplayData.h"
#include "platform/scene/Component.h"

namespace ombrix::gameplay::loop {

// The level's top bar at a win.
class GameTopBarLevelWinController {
public:
    virtual ~GameTopBarLevelWinController() = default;
    // Hides the goals group of the top bar and shows its reward group.
    virtual void OpenRewardBar() = 0;
};

// The component the pre-win screen's template carries: it plays the screen's animation.
class PreWinScreenUI : public platform::Component {
public:
    // The length in seconds of the animator's current state.
    virtual float GetAnimLength() const = 0;
};

// The per-level model, whose play-attempt number is shared by every level of the run.
using GameplayDataModel = integration::GameplayDataModel;

}  // namespace ombrix::gameplay::loop
