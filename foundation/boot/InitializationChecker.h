#pragma once
// The boot scene's start-up checker. When the scene starts it, it starts every service bound
// under the start-up contract without an id (those bound with an id start on their own and are
// awaited only by what needs them), waits until all have ended and a minimum delay has passed,
// and then loads the next scene. With no such service it loads the next scene in the same frame,
// without the delay. The services run together; list order only decides who is called first.
//
// A service that breaks its contract cannot hold the boot: a start that fails or is cancelled
// counts as ended, with an error line naming the service, and a watchdog names every service
// still running when its limit passes and lets the boot go on without them. The limit is far
// above the time limits the services set on their own starts, so it only catches the broken.
//
// Three variants: the plain checker loads the next scene through the engine, the first-session
// checker first seeds the level-win counter and loads through the game's scene loader, and the
// editor-test checker waits like the others and then loads nothing.
#include <memory>
#include <string>
#include <vector>

#include "foundation/async/IInitializeAsync.h"
#include "platform/scene/Component.h"
#include "platform/task/Task.h"

namespace platform {
class DiContainer;
class FrameTasks;
class SceneManager;
}  // namespace platform

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::systems {
class SceneLoader;
}  // namespace ombrix::systems

namespace ombrix::utilities::common {

class InitializationChecker : public platform::Cloneable<InitializationChecker> {
public:
    // Seconds past the start after which the boot stops waiting for a service.
    static constexpr double DefaultWatchdogSeconds = 15.0;

    InitializationChecker(platform::FrameTasks& tasks, platform::SceneManager& scenes, std::string loadScene);
    // A copy has not started: it runs its own routine when its scene starts it.
    InitializationChecker(const InitializationChecker& other);

    // Seconds the boot lasts at least, 0 or more (scene data).
    float minDelay = 1.0f;
    double watchdogSeconds = DefaultWatchdogSeconds;
    std::vector<std::shared_ptr<IInitializeAsync>> systems;

    // Takes every start-up service bound without an id here and in every ancestor.
    void Construct(platform::DiContainer& container);

    // The routine has loaded the next scene (or, in the editor variant, would have).
    bool Finished() const { return finished_; }

protected:
    void start() override;
    void onDestroy() override { *alive_ = false; }
    virtual void LoadNextScene();

    platform::FrameTasks& tasks_;
    platform::SceneManager& scenes_;
    std::string _loadScene;

private:
    platform::Task<> StartUpRoutine();
    platform::Task<> WaitForSystems(std::vector<platform::Task<>> started, std::vector<std::string> names) const;

    // Cleared when the component goes, so a routine still waiting then ends where it waits.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    platform::Task<> routine_;
    bool finished_ = false;
};

class FirstSessionInitializationChecker final
    : public platform::Cloneable<FirstSessionInitializationChecker, InitializationChecker> {
public:
    // The level-win counter of the level-design analytics.
    static constexpr const char* LevelWinCounterKey = "Quillet_Int";

    FirstSessionInitializationChecker(platform::FrameTasks& tasks, platform::SceneManager& scenes,
                                      std::string loadScene, std::shared_ptr<const data::CoreDataModel> coreDataModel,
                                      std::shared_ptr<systems::SceneLoader> sceneLoader);

protected:
    void LoadNextScene() override;

private:
    std::shared_ptr<const data::CoreDataModel> _coreDataModel;
    std::shared_ptr<systems::SceneLoader> _sceneLoader;
};

class EditorTestInitializationChecker final
    : public platform::Cloneable<EditorTestInitializationChecker, InitializationChecker> {
public:
    using Cloneable::Cloneable;

protected:
    void LoadNextScene() override {}
};

// Chooses the scene after the boot by the player's level when it is made: the first-session
// scene while the current level is 1, the default one otherwise.
class FirstLoadingSceneFromMenuController final : public platform::Cloneable<FirstLoadingSceneFromMenuController> {
public:
    FirstLoadingSceneFromMenuController(platform::SceneManager& scenes,
                                        std::shared_ptr<const data::CoreDataModel> coreDataModel,
                                        std::string firstSessionNextScene, std::string defaultNextScene);

protected:
    void awake() override;

private:
    platform::SceneManager& scenes_;
    std::shared_ptr<const data::CoreDataModel> _coreDataModel;
    std::string _firstSessionNextScene;
    std::string _defaultNextScene;
};

}  // namespace ombrix::utilities::common
