#pragma once
// What the win-screen ticks ask of the level's top bar (its reward display), of the game's
// features that live above the game loop: the pre-win screen's component, and the play-attempt count of the
// gameplay data (the game integration's own). Each feature implements its part; the scene's container hands them to the
// ticks.
#include <cstdint>

#include "gameplay/integration/GameplayData.h"
#include "gameplay/integration/topbar/GameTopBarLevelWin.h"
#include "ui/screens/GameWinScreenUI.h"

namespace ombrix::gameplay::loop {

// The level's top bar at a win (the game integration's own).
using GameTopBarLevelWinController = integration::GameTopBarLevelWinController;

// The component the pre-win screen's template carries: it plays the screen's animation.
using PreWinScreenUI = ui::screens::PreWinScreenUI;

// The per-level model, whose play-attempt number is shared by every level of the run.
using GameplayDataModel = integration::GameplayDataModel;

}  // namespace ombrix::gameplay::loop
