#pragma once
// "LevelCommon", the scene a retry loads to play the current level again. It holds the level
// entry of the map (the popup stack with the level-entry popups, the level-play opener and the
// level button) over the map's backdrop; as soon as the load that brought it has ended it opens
// the current level's level-play popup, whose Play enters the game scene as the map's does (the
// lives checked first, the pre-level power-ups chosen there). Above the popups a Map button goes
// back to the map behind the loading cover, so a player without lives is never held there.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/di/DiContainer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"
#include "platform/task/FrameTasks.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class SceneManager;
}  // namespace platform

namespace ombrix::systems {
class SceneLoader;
}  // namespace ombrix::systems

namespace ombrix::systems::levels {
class ILevelPlayOpener;
class LoadingScreenController;
}  // namespace ombrix::systems::levels

namespace velmora::app {

// Opens the level-play popup once, when the scene loader has ended the load into this scene.
class LevelCommonEntry final : public platform::Cloneable<LevelCommonEntry> {
public:
    LevelCommonEntry() = default;
    LevelCommonEntry(const LevelCommonEntry&) : platform::Cloneable<LevelCommonEntry>() {}
    void Construct(std::shared_ptr<ombrix::systems::SceneLoader> sceneLoader,
                   std::shared_ptr<ombrix::systems::levels::ILevelPlayOpener> opener);
    bool opened() const { return opened_; }

protected:
    void update() override;

private:
    std::shared_ptr<ombrix::systems::SceneLoader> sceneLoader_;
    std::shared_ptr<ombrix::systems::levels::ILevelPlayOpener> opener_;
    bool opened_ = false;
};

// Back to the map behind the loading cover; a button loads once.
class LevelCommonMapButtonListener final
    : public platform::Cloneable<LevelCommonMapButtonListener, ombrix::ui::AbstractButtonListener> {
public:
    void Construct(std::shared_ptr<ombrix::systems::SceneLoader> sceneLoader,
                   ombrix::systems::levels::LoadingScreenController* loadingScreen);
    void OnClickListener() override;

private:
    std::shared_ptr<ombrix::systems::SceneLoader> sceneLoader_;
    ombrix::systems::levels::LoadingScreenController* loadingScreen_ = nullptr;
    bool loading_ = false;
};

class LevelCommonScene {
public:
    static constexpr const char* SceneName = "LevelCommon";
    static constexpr const char* MapButtonName = "LevelCommonMap";
    // Above the level-entry popups.
    static constexpr int MapButtonSortingOrder = 1100;

    static void Build(platform::Scene& scene, platform::DiContainer& project, platform::FrameTasks& tasks,
                      platform::DiContainer& sceneContainer);
};

// What a player does there, for the headless game: waits for the level-play popup and taps its
// Play, stepping frames until the game scene is active; false when the bound came first.
bool EnterLevelFromLevelCommon(platform::SceneManager& scenes, const std::function<void()>& frame, int64_t maxFrames);

}  // namespace velmora::app
