#pragma once
// Starts a clip of the object's animator when the object is created or when it is enabled, as
// the designer chose.
#include <string>

#include "match3/runtime/anim/ContentAnimator.h"
#include "match3/runtime/behaviours/BaseBehaviour.h"

namespace ombrix::gameplay::match3 {

class ContentAnimatorAutoplay : public platform::Cloneable<ContentAnimatorAutoplay, BaseBehaviour> {
public:
    enum class Event { Awake = 0, Enable = 1 };

    platform::Ref<ContentAnimator> animator;
    platform::WrapMode wrapMode = platform::WrapMode::Default;
    Event eventType = Event::Awake;
    std::string clipName;
    float timeScale = 1.0f;
    // Normalised start position within the clip.
    float timeOffset = 0.0f;

protected:
    void awake() override;
    void onEnable() override;

private:
    void PlayNow();
};

}  // namespace ombrix::gameplay::match3
