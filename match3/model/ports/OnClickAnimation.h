#pragma once
// A board content that answers the player's touch on its cell with an animation of its body:
// the touch control fires the trigger "_OnClick" on the animator the content finds for itself.
#include "platform/anim/Animator.h"

namespace ombrix::gameplay::match3 {

class IOnClickAnimation {
public:
    static constexpr int32_t OnClickTrigger = platform::Animator::StringToHash("_OnClick");

    virtual ~IOnClickAnimation() = default;
    // The content's animator, or none when its body has none.
    virtual platform::Animator* GetAnimator() = 0;
    virtual void DoOnClickAnimation() {
        if (platform::Animator* animator = GetAnimator()) animator->SetTrigger(OnClickTrigger);
    }
};

}  // namespace ombrix::gameplay::match3
