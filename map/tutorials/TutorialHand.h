#pragma once
// The pointing hand of the board's tutorials in the game scene: a sprite named after its template
// over the board's pieces, with an animator of the five hand triggers (swipe up, down, left,
// right and tap), made where the step asks and destroyed when the step is done.
#include <memory>

namespace platform {
class DiContainer;
class Scene;
}  // namespace platform

namespace ombrix::map::tutorials {

void BindTutorialHand(platform::DiContainer& sceneContainer, const std::shared_ptr<platform::Scene>& scene);

}  // namespace ombrix::map::tutorials
