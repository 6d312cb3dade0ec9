#pragma once
// The game scene's haptics: the board's haptic controller, reading its patterns from the content
// store and the vibration switch from the player's settings, on a routine runner of the scene. The
// scene's haptic bridge plays every entry it raises on the device's motor.
#include <memory>

#include "gameplay/integration/haptics/GameplayHapticController.h"

namespace platform {
class ContentStore;
class DiContainer;
class Scene;
}  // namespace platform

namespace velmora::app {

struct GameplayHapticControllerInstaller {
    std::shared_ptr<ombrix::gameplay::integration::GameplayHapticController> controller;

    static GameplayHapticControllerInstaller Install(platform::Scene& scene, platform::DiContainer& project,
                                                     std::shared_ptr<const platform::ContentStore> patterns);
};

}  // namespace velmora::app
