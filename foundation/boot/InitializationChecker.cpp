/*
 * Runs the boot as one routine: the services are gathered, started together and awaited under a
 * time limit, and the next scene is loaded through a virtual method that the variants replace.
 * Errors of a service become log lines on the way, so the wait sees only tasks that end normally
 * or run too long. Construct has to fill the list before the start, since an empty list loads the
 * next scene at once.
 */
#include "foundation/boot/InitializationChecker.h"

#include <utility>

#include <fmt/format.h>

#include "foundation/async/TaskExtensions.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/scenes/SceneLoader.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/SceneManager.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::utilities::common {

namespace {

using extensions::async::TaskExtensions;

// Ends when the task has ended, never with an error: a start that failed is logged and counts
// as done, so one broken service cannot fail the boot.
platform::Task<> settled(platform::Task<> start, std::string name) {
    // The task and the name are taken by value, because this coroutine can outlive the caller's
    // list of names, which is moved on while services still run.
    try {
        co_await start;
    } catch (...) {
        platform::Log::error(fmt::format("Start-up of {} did not succeed; the boot goes on without it: {}", name,
                                         platform::describeError(std::current_exception())));
    }
}

}  // namespace

InitializationChecker::InitializationChecker(platform::FrameTasks& tasks, platform::SceneManager& scenes,
                                             std::string loadScene)
    : tasks_(tasks), scenes_(scenes), _loadScene(std::move(loadScene)) {}

// The alive flag, the routine and the finished mark are left out on purpose and get fresh values.
// With a shared alive flag, destroying one copy would also stop the other.
InitializationChecker::InitializationChecker(const InitializationChecker& other)
    : Cloneable(other),
      minDelay(other.minDelay),
      watchdogSeconds(other.watchdogSeconds),
      systems(other.systems),
      tasks_(other.tasks_),
      scenes_(other.scenes_),
      _loadScene(other._loadScene) {}

void InitializationChecker::Construct(platform::DiContainer& container) {
    systems = container.resolveAll<IInitializeAsync>();
}

void InitializationChecker::start() {
    // A second start returns here, so the services are not started twice.
    if (routine_.valid()) return;
    routine_ = StartUpRoutine();
    TaskExtensions::FireAndForget(routine_);
}

platform::Task<> InitializationChecker::StartUpRoutine() {
    if (systems.empty()) {
        LoadNextScene();
        finished_ = true;
        co_return;
    }
    // The routine keeps its own hold on the flag, since the component may be destroyed during a
    // wait and its members must not be read then.
    const std::shared_ptr<bool> alive = alive_;
    std::vector<platform::Task<>> started;
    std::vector<std::string> names;
    for (const auto& system : systems) {
        // Each pass adds one name and one task, whichever branch runs, so the two lists share
        // their indexes and the watchdog can name the right service.
        names.push_back(system->InitializationName());
        // A service whose start throws before it hands out a task is as good as a failed start.
        try {
            started.push_back(settled(system->InitializeAsync(), names.back()));
        } catch (...) {
            // Passing the error through settled gives it the same log line as a start that fails
            // later.
            started.push_back(settled(platform::Task<>::fromError(std::current_exception()), names.back()));
        }
    }
    // Created before the wait, so the delay runs beside the services: with a delay of 1 s,
    // services that take 3 s hold the boot for about 3 s, not 4. A negative delay counts as 0.
    const platform::Task<> delay = tasks_.delay(minDelay < 0.0f ? 0.0 : minDelay, platform::DelayType::Realtime);
    co_await WaitForSystems(std::move(started), std::move(names));
    co_await delay;
    // Has to come before anything that touches the component again.
    if (!*alive) co_return;
    LoadNextScene();
    finished_ = true;
}

platform::Task<> InitializationChecker::WaitForSystems(std::vector<platform::Task<>> started,
                                                       std::vector<std::string> names) const {
    // Copied before the wait, so the code after it uses only locals and parameters and not the
    // component.
    const double limit = watchdogSeconds;
    const platform::Task<> all = platform::whenAll(started);
    try {
        // The awaited tasks have their own errors and cancellations caught in settled, so the
        // cancellation caught below stands for the time limit.
        co_await TaskExtensions::WithCancellation(all, limit, tasks_);
        co_return;
    } catch (const platform::OperationCanceledError&) {
    }
    for (size_t i = 0; i < started.size(); ++i) {
        if (started[i].isCompleted()) continue;
        platform::Log::error(
            fmt::format("Start-up of {} has not ended after {} s; the boot goes on without it", names[i], limit));
    }
}

void InitializationChecker::LoadNextScene() { scenes_.loadSceneAsync(_loadScene); }

FirstSessionInitializationChecker::FirstSessionInitializationChecker(
    platform::FrameTasks& tasks, platform::SceneManager& scenes, std::string loadScene,
    std::shared_ptr<const data::CoreDataModel> coreDataModel, std::shared_ptr<systems::SceneLoader> sceneLoader)
    : Cloneable(tasks, scenes, std::move(loadScene)),
      _coreDataModel(std::move(coreDataModel)),
      _sceneLoader(std::move(sceneLoader)) {}

// Players who won levels before the counter existed start it at the levels behind them; a
// counter that exists, even at 0, is the analytics' own and stays.
void FirstSessionInitializationChecker::LoadNextScene() {
    using platform::PlayerPrefs;
    const int level = _coreDataModel ? _coreDataModel->currentLevel() : 0;
    // A player at level 5 starts with 4 wins. At level 1, or without a data model, no counter is
    // written.
    if (!PlayerPrefs::HasKey(LevelWinCounterKey) && level >= 2) PlayerPrefs::SetInt(LevelWinCounterKey, level - 1);
    if (_sceneLoader) _sceneLoader->LoadScene(_loadScene);
}

FirstLoadingSceneFromMenuController::FirstLoadingSceneFromMenuController(
    platform::SceneManager& scenes, std::shared_ptr<const data::CoreDataModel> coreDataModel,
    std::string firstSessionNextScene, std::string defaultNextScene)
    : scenes_(scenes),
      _coreDataModel(std::move(coreDataModel)),
      _firstSessionNextScene(std::move(firstSessionNextScene)),
      _defaultNextScene(std::move(defaultNextScene)) {}

void FirstLoadingSceneFromMenuController::awake() {
    // Without a data model, or at level 0, the default scene is chosen.
    const bool firstSession = _coreDataModel && _coreDataModel->currentLevel() == 1;
    scenes_.loadSceneAsync(firstSession ? _firstSessionNextScene : _defaultNextScene);
}

}  // namespace ombrix::utilities::common
