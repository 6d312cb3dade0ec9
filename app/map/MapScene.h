#pragma once
// The map between levels, over the popups and the level button the level entry puts there: the
// top bar with the star and coin counters and the lives widget, which show the interface's copy
// of the inventory; the holder of the reward flights' targets with the start point of the
// post-level flights; the map's one bundle of flight references; the menu slider; the meta
// tutorial controller; the dialogues with their screen and step; the update announcement with its popup and step; and
// the run of the map's steps, whose lock reaches the level button. Each part is one MapRowInstaller
// (map/scene/MapRowInstaller.h) in the lowest library that sees what it builds; Build runs them in
// one ordered list, so a feature adds its part as one more row.
#include <memory>

#include "map/menu/MapTopBar.h"
#include "map/scene/MapRows.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/task/FrameTasks.h"

namespace velmora::app {

class MapScene {
public:
    static constexpr const char* TopBarName = ombrix::map::MapSceneNames::TopBarName;
    static constexpr const char* CoinCounterName = ombrix::map::MapSceneNames::CoinCounterName;
    static constexpr const char* StarCounterName = ombrix::map::MapSceneNames::StarCounterName;
    static constexpr const char* LivesName = ombrix::map::MapSceneNames::LivesName;
    static constexpr const char* LivesTimerName = ombrix::map::menu::MapTopBarNames::LivesTimerName;
    static constexpr const char* TargetHolderName = ombrix::map::menu::MapTopBarNames::TargetHolderName;
    static constexpr const char* CurrencyStartName = ombrix::map::menu::MapTopBarNames::CurrencyStartName;
    // The dialogue step's object, which the room's dialogue-and-reward list runs.
    static constexpr const char* DialogueStepName = ombrix::map::MapSceneNames::DialogueStepName;
    // The update announcement's step, for the older lists that show it.
    static constexpr const char* UpdateAnnouncementStepName = ombrix::map::MapSceneNames::UpdateAnnouncementStepName;
    // Above the map, below its popups.
    static constexpr int TopBarSortingOrder = ombrix::map::MapSceneNames::TopBarSortingOrder;
    // The top bar's share of the screen's height, from its top edge.
    static constexpr float TopBarShare = ombrix::map::menu::MapTopBarNames::TopBarShare;

    // Builds the parts into the active map scene and binds their services in its container; the
    // map's level entry (MapLevelEntry: its popup stack, opener and level button) is bound already.
    static void Build(platform::Scene& scene, platform::DiContainer& project, platform::FrameTasks& tasks,
                      platform::DiContainer& sceneContainer);
};

}  // namespace velmora::app
