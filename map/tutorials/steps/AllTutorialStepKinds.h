#pragma once
// Every step kind the game's tutorial records may name: the board's, the generic ones, the
// shared match-3 signal steps and the map's feature steps, under one step base.
#include <memory>

#include "map/tutorials/TutorialAssets.h"

namespace ombrix::map::tutorials {

void RegisterAllTutorialSteps(TutorialStepKinds& kinds);
std::shared_ptr<TutorialStepKinds> AllTutorialStepKinds();

}  // namespace ombrix::map::tutorials
