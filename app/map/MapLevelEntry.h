#pragma once
// The map's level entry, bound by the map scene's installers into the scene's container (the
// retry's "LevelCommon" scene runs the same ones), in this order, each reading the ones before:
// - PopupManagerInstaller: the scene's popup stack on its own canvas above the map, with the
//   level-entry popups in its catalogue; both end with the scene.
// - LevelPlayOpenerInstaller: the level-play opener over the stack; the buttons of the
//   level-entry popups get their listeners as each window opens.
// - LevelPlayButtonInstaller: the map's page and its play button with the current level on it,
//   bound as the map's `OpenLevelPlayPopupButtonListener` (the meta installer's row).
// - LoadingToGameManagerInstaller: the level cover the level entry made once for the run, which
//   the scene's container answers as the map's.
#include "map/scene/MapLevelButton.h"
#include "map/scene/MapRows.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/Scene.h"
#include "platform/task/FrameTasks.h"

namespace velmora::app {

struct MapLevelEntry {
    static constexpr const char* CanvasName = ombrix::map::MapSceneNames::MapCanvasName;
    static constexpr const char* PageName = ombrix::map::MapSceneNames::PageName;
    static constexpr const char* PlayButtonName = ombrix::map::MapSceneNames::PlayButtonName;
    static constexpr const char* LevelLabelName = ombrix::map::MapLevelButton::LevelLabelName;
    static constexpr const char* LevelPlayPopup = "Popup_LevelPlay";
    static constexpr int PopupSortingOrder = 1000;

    static void PopupManagerInstaller(platform::Scene& scene, platform::DiContainer& project,
                                      platform::FrameTasks& tasks, platform::DiContainer& sceneContainer);
    static void LevelPlayOpenerInstaller(platform::DiContainer& project, platform::FrameTasks& tasks,
                                         platform::DiContainer& sceneContainer);
    static void LevelPlayButtonInstaller(platform::Scene& scene, platform::DiContainer& project,
                                         platform::DiContainer& sceneContainer);
    static void LoadingToGameManagerInstaller(platform::DiContainer& project, platform::DiContainer& sceneContainer);

    // The four in their order.
    static void Install(platform::Scene& scene, platform::DiContainer& project, platform::FrameTasks& tasks,
                        platform::DiContainer& sceneContainer);
};

}  // namespace velmora::app
