#pragma once
// The transition animation that closes over the screen before a scene load and opens again
// afterwards. It survives scene changes; each animation is its animator trigger, and its task
// ends after the clip's length in game time.
#include <memory>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/task/Task.h"

namespace platform {
class AnimationClip;
class FrameTasks;
}  // namespace platform

namespace ombrix::systems {
class SceneLoader;
}  // namespace ombrix::systems

namespace ombrix::systems::levels {

class LoadingScreenController final : public platform::Cloneable<LoadingScreenController> {
public:
    static constexpr const char* CloseTrigger = "Close";
    static constexpr const char* OpenTrigger = "Open";

    void Construct(std::shared_ptr<SceneLoader> sceneLoader, platform::FrameTasks& tasks);

    platform::Task<> CloseAnimationAsync();
    platform::Task<> OpenAnimationAsync();
    // Loads the scene through the scene loader, then plays the open animation.
    platform::Task<> TestSceneLoad(std::string scene);

    platform::Ref<platform::Animator> animator;
    std::shared_ptr<const platform::AnimationClip> openAnimationClip;
    std::shared_ptr<const platform::AnimationClip> closeAnimationClip;

protected:
    void awake() override;

private:
    platform::Task<> PlayAsync(int32_t trigger, std::shared_ptr<const platform::AnimationClip> clip);

    std::shared_ptr<SceneLoader> _sceneLoader;
    platform::FrameTasks* tasks_ = nullptr;
    int32_t _closeHash = platform::Animator::StringToHash(CloseTrigger);
    int32_t _openHash = platform::Animator::StringToHash(OpenTrigger);
};

}  // namespace ombrix::systems::levels
