#pragma once
// What the map scene's rows share while the scene is built: the scene, the two containers, the
// interface's copy of the inventory, the top bar and the map's button locks; and the names of the
// map's parts that the feature rows find. A feature that adds a part to the map writes its row as
// a MapRowInstaller (MapRowInstaller.h) in its own library, and the map scene builds it in its list.
#include <memory>

#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/task/FrameTasks.h"
#include "ui/timers/TimerPorts.h"

namespace ombrix::map {

namespace sequence {
class MapButtonsActivator;
class MapButtonDeactivator;
}  // namespace sequence

struct MapSceneNames {
    // The map's canvas, which holds its page, its level button and the features' buttons.
    static constexpr const char* MapCanvasName = "MapCanvas";
    static constexpr const char* PlayButtonName = "PlayButton";
    static constexpr const char* TopBarName = "MapTopBar";
    static constexpr const char* CoinCounterName = "CoinCounter";
    static constexpr const char* StarCounterName = "StarCounter";
    static constexpr const char* LivesName = "LivesWidget";
    // The daily event's bar, hanging from the top bar on the map's canvas.
    static constexpr const char* EventBarName = "DailyEventProgressBar";
    // The dialogue step's object, which the room's dialogue-and-reward list runs.
    static constexpr const char* DialogueStepName = "DialogueSequenceElement";
    // The update announcement's step, for the older lists that show it.
    static constexpr const char* UpdateAnnouncementStepName = "NewCorvUpdateSequenceController";
    // Above the map, below its popups.
    static constexpr int TopBarSortingOrder = 500;
    // The map's own page under its level button, which the pages' swipes and the room share.
    static constexpr const char* PageName = "Backdrop";
    // The close button of the map's plain popups, which the map menu's wiring gives its popup.
    static constexpr const char* MenuCloseButtonName = "Close";
};

struct MapRows {
    platform::Scene& scene;
    platform::DiContainer& project;
    platform::FrameTasks& tasks;
    platform::DiContainer& sceneContainer;
    std::shared_ptr<ombrix::ui::timers::UIPlayerData> uiCopy;
    platform::GameObject* bar = nullptr;
    platform::GameObject* canvas = nullptr;
    sequence::MapButtonsActivator* buttonsActivator = nullptr;
    sequence::MapButtonDeactivator* buttonDeactivator = nullptr;
};

}  // namespace ombrix::map
