#pragma once
// The map's canvas with its level button, made by the map's level entry before the map's rows:
// the map's page under its buttons (it takes the touches that no button takes), the play button
// with the current level on it and the tutorial's arrow over it, its listener bound in the
// scene's container as the map's `OpenLevelPlayPopupButtonListener`. The level entry's opener is
// bound already.
namespace platform {
class DiContainer;
class GameObject;
class Scene;
}  // namespace platform

namespace ombrix::map {

struct MapLevelButton {
    static constexpr const char* LevelLabelName = "LevelLabel";

    // The canvas, for the rows that add to it.
    static platform::GameObject& Build(platform::Scene& scene, platform::DiContainer& project,
                                       platform::DiContainer& sceneContainer);
};

}  // namespace ombrix::map
