/*
 * Runs scene changes as one coroutine at a time, with _runningTask marking that a load is on.
 * LoadRoutine starts the engine's load with activation held back, runs the steps queued before it
 * under a time limit, then polls until the scene is in and runs the later steps. Success and
 * failure both pass through EndLoad, which empties the two step sequences and frees the loader.
 * Steps must therefore be queued afresh before each load.
 */
#include "foundation/scenes/SceneLoader.h"

#include <memory>

#include <fmt/format.h>

#include "foundation/async/TaskExtensions.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/SceneManager.h"

namespace ombrix::systems {

using utilities::common::extensions::async::TaskExtensions;

namespace {
// How often the wait for the engine looks at the load again, as a plain timer.
constexpr int64_t EnginePollMilliseconds = 16;
}  // namespace

SceneLoader::SceneLoader(double timeoutSeconds, platform::SceneManager& scenes, platform::FrameTasks& tasks)
    : scenes_(scenes), tasks_(tasks), _timeout(timeoutSeconds) {}

const std::string& SceneLoader::CurrentScene() {
    if (_currentScene.empty()) _currentScene = scenes_.activeSceneName();
    return _currentScene;
}

void SceneLoader::SetCurrentScene(const std::string& name) {
    // The old name must be taken before the next line overwrites it.
    _previousScene = platform::sceneNameFromPath(_currentScene);
    _currentScene = platform::sceneNameFromPath(name);
}

void SceneLoader::SetSceneToLoad(const std::string& name) { _sceneToLoad = platform::sceneNameFromPath(name); }

bool SceneLoader::RefuseWhileLoading() const {
    if (!_runningTask.valid()) return false;
    platform::Log::warning("Scene load in progress");
    return true;
}

void SceneLoader::AppendBeforeLoad(TaskFactory factory) {
    // A refused step is dropped with a warning; it is not kept for the next load.
    if (!RefuseWhileLoading()) _sequenceBeforeLoad.Append(std::move(factory));
}
void SceneLoader::JoinBeforeLoad(TaskFactory factory) {
    if (!RefuseWhileLoading()) _sequenceBeforeLoad.Join(std::move(factory));
}
void SceneLoader::AppendAfterLoad(TaskFactory factory) {
    if (!RefuseWhileLoading()) _sequenceAfterLoad.Append(std::move(factory));
}
void SceneLoader::JoinAfterLoad(TaskFactory factory) {
    if (!RefuseWhileLoading()) _sequenceAfterLoad.Join(std::move(factory));
}

platform::Task<> SceneLoader::LoadSceneAsync(const std::string& sceneName) {
    // The requested name is ignored here, even if it differs from the scene being loaded.
    if (_runningTask.valid()) return _runningTask;
    SetSceneToLoad(sceneName);
    platform::Task<> load = LoadRoutine();
    // A load that ended within the call (it failed at once) must not stay the running one.
    if (!load.isCompleted()) _runningTask = load;
    return load;
}

void SceneLoader::LoadScene(const std::string& sceneName) { TaskExtensions::FireAndForget(LoadSceneAsync(sceneName)); }

platform::Task<> SceneLoader::LoadRoutine() {
    // Shared with the timer's callback, so the source lives as long as either of them holds it.
    auto limit = std::make_shared<platform::CancellationTokenSource>();
    platform::Connection scheduledCancel =
        tasks_.schedule(_timeout, platform::DelayType::DeltaTime, [limit] { limit->cancel(); });
    // The error is kept until EndLoad has run and is then rethrown, so that whoever awaits the
    // load still sees it.
    std::exception_ptr error;
    try {
        auto operation = scenes_.loadSceneAsync(_sceneToLoad);
        operation->setAllowSceneActivation(false);
        co_await RunBeforeLoadWithLimit(limit->token());
        if (!OnSceneLoading.empty()) OnSceneLoading.raise(SceneLoadEventArgs(CurrentScene(), _sceneToLoad));
        co_await LoadSceneInternal(operation);
        co_await _sequenceAfterLoad.RunAsync();
        // By now SetCurrentScene has moved the names on. Going from "Main" to "Map", both events
        // carry Main->Map, but the first reads the current and pending names and this one the
        // previous and current.
        if (!OnSceneLoaded.empty()) OnSceneLoaded.raise(SceneLoadEventArgs(_previousScene, _currentScene));
    } catch (...) {
        error = std::current_exception();
    }
    EndLoad();
    if (error) std::rethrow_exception(error);
}

// The limit ends the wait without an error; unfinished steps may still be running.
platform::Task<> SceneLoader::RunBeforeLoadWithLimit(platform::CancellationToken limit) {
    try {
        co_await TaskExtensions::WithCancellation(_sequenceBeforeLoad.RunAsync(limit), limit);
    } catch (const platform::OperationCanceledError&) {
    }
}

platform::Task<> SceneLoader::LoadSceneInternal(std::shared_ptr<platform::SceneLoadOperation> operation) {
    const auto& time = tasks_.loop().time();
    platform::Log::info(fmt::format("Load Scene {0}, time: {1}", _sceneToLoad, time.unscaledTime()));
    while (true) {
        if (operation->isDone()) {
            SetCurrentScene(_sceneToLoad);
            _sceneToLoad.clear();
            platform::Log::info(fmt::format("Scene Loaded {0}, time: {1}", _currentScene, time.unscaledTime()));
            co_return;
        }
        // Activation is allowed only from this point, after the earlier steps and OnSceneLoading;
        // without it the held-back scene would not come in.
        if (operation->progress() >= platform::SceneManager::ReadyProgress) operation->setAllowSceneActivation(true);
        // Real time keeps the polling going while the time scale is 0.
        co_await tasks_.delayMilliseconds(EnginePollMilliseconds, platform::DelayType::Realtime);
    }
}

// Whatever ended the load, its steps are done with and the loader is free again.
void SceneLoader::EndLoad() {
    _sequenceAfterLoad.Clear();
    _sequenceBeforeLoad.Clear();
    _runningTask = {};
}

}  // namespace ombrix::systems
