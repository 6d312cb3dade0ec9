#pragma once
// What the level flow asks of the interaction watch, which lives with the level session's game
// state: whether a named group of board interactions (power-ups spawning, goals collecting...) is
// still running.
#include "gameplay/integration/InteractionManager.h"

namespace ombrix::gameplay::loop {

using InteractionGroups = integration::InteractionManager;

}  // namespace ombrix::gameplay::loop
