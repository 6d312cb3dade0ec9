#pragma once
// The body component that names the animator of a body whose animator sits on some other object
// of the tree; board objects look here before searching the body themselves.
#include "match3/runtime/behaviours/BaseBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/scene/CloneMap.h"

namespace ombrix::gameplay::match3 {

class AnimatorHolder final : public platform::Cloneable<AnimatorHolder, BaseBehaviour> {
public:
    platform::Ref<platform::Animator> animator;

    platform::Animator* GetAnimator() const { return animator.get(); }

    // A cloned body names its own copy of the animator, not the template's.
    void onCloned(const platform::CloneMap& map) override { animator = map.map(animator); }
};

}  // namespace ombrix::gameplay::match3
