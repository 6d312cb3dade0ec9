/*
 * Plays the close and open animations by setting an animator trigger and waiting for the matching
 * clip's length. The wait follows the clip and not the animator, so the clip must match what the
 * trigger starts.
 */
#include "level_entry/screens/LoadingScreenController.h"

#include "foundation/scenes/SceneLoader.h"
#include "platform/anim/AnimationClip.h"
#include "platform/scene/GameObject.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::systems::levels {

void LoadingScreenController::Construct(std::shared_ptr<SceneLoader> sceneLoader, platform::FrameTasks& tasks) {
    _sceneLoader = std::move(sceneLoader);
    tasks_ = &tasks;
}

void LoadingScreenController::awake() { gameObject().dontDestroyOnLoad(); }

platform::Task<> LoadingScreenController::CloseAnimationAsync() { return PlayAsync(_closeHash, closeAnimationClip); }

platform::Task<> LoadingScreenController::OpenAnimationAsync() { return PlayAsync(_openHash, openAnimationClip); }

platform::Task<> LoadingScreenController::PlayAsync(int32_t trigger,
                                                    std::shared_ptr<const platform::AnimationClip> clip) {
    if (auto* playing = animator.get()) playing->SetTrigger(trigger);
    const float length = clip ? clip->length : 0.0f;
    // Without a clip or a task runner the trigger is still set, but the caller does not wait.
    if (!tasks_ || length <= 0.0f) return platform::completedTask();
    return tasks_->delay(length);
}

// The name is taken by value because the coroutine may suspend and outlive the caller's string.
platform::Task<> LoadingScreenController::TestSceneLoad(std::string scene) {
    if (_sceneLoader) co_await _sceneLoader->LoadSceneAsync(scene);
    co_await OpenAnimationAsync();
}

}  // namespace ombrix::systems::levels
