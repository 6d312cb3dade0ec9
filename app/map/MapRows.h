#pragma once
// What the map scene's rows share while the scene is built: the scene, the two containers, the
// interface's copy of the inventory, the top bar and the map's button locks. A feature that adds
// a part to the map writes its row as a function over MapRows in its own file and calls it from
// MapScene::Build.
#include <memory>

#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/task/FrameTasks.h"
#include "ui/timers/TimerPorts.h"

namespace ombrix::map::sequence {
class MapButtonsActivator;
class MapButtonDeactivator;
}  // namespace ombrix::map::sequence

namespace velmora::app {

struct MapRows {
    platform::Scene& scene;
    platform::DiContainer& project;
    platform::FrameTasks& tasks;
    platform::DiContainer& sceneContainer;
    std::shared_ptr<ombrix::ui::timers::UIPlayerData> uiCopy;
    platform::GameObject* bar = nullptr;
    platform::GameObject* canvas = nullptr;
    ombrix::map::sequence::MapButtonsActivator* buttonsActivator = nullptr;
    ombrix::map::sequence::MapButtonDeactivator* buttonDeactivator = nullptr;
};

}  // namespace velmora::app
