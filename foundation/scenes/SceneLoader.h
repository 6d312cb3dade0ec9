#pragma once
// The one service through which the game changes scenes. A load holds the new scene's
// activation back while the steps queued before it run (for at most the time limit, counted in
// scaled game time, so it stands still while the time scale is 0), raises OnSceneLoading, lets
// the scene activate, runs the steps queued after it without a limit and raises OnSceneLoaded.
// One load runs at a time: a request during a load gets the running load's task, and steps
// queued during a load are refused. A load that fails still frees the loader for the next one.
#include <string>

#include "foundation/async/TaskGroupSequence.h"
#include "platform/base/Event.h"
#include "platform/task/FrameTasks.h"
#include "platform/task/Task.h"

namespace platform {
class SceneManager;
class SceneLoadOperation;
}  // namespace platform

namespace ombrix::systems {

struct SceneLoadEventArgs {
    SceneLoadEventArgs(std::string oldScene, std::string newScene)
        : OldScene(std::move(oldScene)), NewScene(std::move(newScene)) {}
    std::string OldScene;
    std::string NewScene;
    // "SceneLoadEventArgs(Old->New)"
    std::string ToString() const { return "SceneLoadEventArgs(" + OldScene + "->" + NewScene + ")"; }
};

using SceneLoadHandler = platform::Event<const SceneLoadEventArgs&>;

class SceneLoader {
public:
    using TaskFactory = utilities::common::TaskGroupSequence::TaskFactory;

    SceneLoader(double timeoutSeconds, platform::SceneManager& scenes, platform::FrameTasks& tasks);
    SceneLoader(const SceneLoader&) = delete;
    SceneLoader& operator=(const SceneLoader&) = delete;

    SceneLoadHandler OnSceneLoading;
    SceneLoadHandler OnSceneLoaded;

    const std::string& PreviousScene() const { return _previousScene; }
    // The engine's active scene when nothing is known yet.
    const std::string& CurrentScene();
    const std::string& SceneToLoad() const { return _sceneToLoad; }
    bool IsLoading() const { return _runningTask.valid(); }

    void AppendBeforeLoad(TaskFactory factory);
    void JoinBeforeLoad(TaskFactory factory);
    void AppendAfterLoad(TaskFactory factory);
    void JoinAfterLoad(TaskFactory factory);

    // Ends after OnSceneLoaded; a request during a load gets the running load's task.
    platform::Task<> LoadSceneAsync(const std::string& sceneName);
    // The same load, not awaited: a failure is logged.
    void LoadScene(const std::string& sceneName);

private:
    void SetCurrentScene(const std::string& name);
    void SetSceneToLoad(const std::string& name);
    bool RefuseWhileLoading() const;
    platform::Task<> LoadRoutine();
    platform::Task<> LoadSceneInternal(std::shared_ptr<platform::SceneLoadOperation> operation);
    platform::Task<> RunBeforeLoadWithLimit(platform::CancellationToken limit);
    void EndLoad();

    platform::SceneManager& scenes_;
    platform::FrameTasks& tasks_;
    double _timeout;
    utilities::common::TaskGroupSequence _sequenceBeforeLoad;
    utilities::common::TaskGroupSequence _sequenceAfterLoad;
    platform::Task<> _runningTask;
    std::string _previousScene;
    std::string _currentScene;
    std::string _sceneToLoad;
};

}  // namespace ombrix::systems
