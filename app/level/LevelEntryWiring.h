#pragma once
// Level entry in the game of this build, until the map and the scene installers are built:
// - LevelEntryInstaller (application context): the transition animation and the level cover on
//   objects that outlive the scenes, the level gate when the weekly schedule is not bound (every
//   level the content holds is open), the
//   unchanged difficulty, a crown whose tutorial counts as shown, no hard levels, and the level
//   loader, made on first use from the level records the game binds (ILevelRecordSource). The
//   game scene's first-time list ends by playing the open animation and firing OnFadeOut
//   (TickOpenLeaves); on the map the load-screen step of the map's run fires it.
// - MapPlaceholder::Build (the "Map" scene): a popup stack with the level-entry popups, the
//   level-play opener, and the play button with the current level on it.
// - EnterLevelFromMap: what a player does on the placeholder map, for the headless game: tap
//   the play button, wait for the level-play popup, tap its play button.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/base/Color.h"
#include "platform/di/Installer.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Component.h"

namespace platform {
class FrameTasks;
class Scene;
class SceneManager;
}  // namespace platform

namespace velmora::app {

class LevelEntryInstaller final : public platform::Installer {
public:
    static constexpr float TransitionClipSeconds = 0.3f;
    // The house background's colour (the game has no pictures of its own).
    static constexpr platform::Color HouseCoverColor{0.16f, 0.12f, 0.2f, 1.0f};

    LevelEntryInstaller(platform::Scene& persistent, platform::FrameTasks& tasks)
        : persistent_(persistent), tasks_(tasks) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    platform::Scene& persistent_;
    platform::FrameTasks& tasks_;
};

class MapPlaceholder {
public:
    static constexpr const char* PlayButtonName = "PlayButton";
    static constexpr const char* LevelLabelName = "LevelLabel";
    static constexpr int PopupSortingOrder = 1000;

    // With the map scene's container, binds the scene's popup stack and level-play opener there.
    static void Build(platform::Scene& scene, platform::DiContainer& project, platform::FrameTasks& tasks,
                      platform::DiContainer* sceneContainer = nullptr);
};

// Steps frames until the game scene is active, tapping the map's play button once the map's
// loading screen has lifted and then the level-play popup's; false when the bound came first.
bool EnterLevelFromMap(platform::SceneManager& scenes, const std::function<void()>& frame, int64_t maxFrames);

}  // namespace velmora::app
