#pragma once
// Keeps a crowd of idle characters out of step: each time one is switched on, its idle clip gets
// a speed factor of its own, drawn between the two bounds, through a float parameter of its
// animator.
#include <string>

#include "platform/anim/Animator.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"

namespace ombrix::gameplay::match3 {

class TeddyIdleAnimationRandomizer final : public platform::Cloneable<TeddyIdleAnimationRandomizer> {
public:
    platform::Ref<platform::Animator> animator;
    float randomMin = 0.0f;
    float randomMax = 0.0f;
    // The animator's float parameter the idle clip's speed multiplies by.
    std::string animatorRandomMultiplierStr;

    void onCloned(const platform::CloneMap& map) override { animator = map.map(animator); }

protected:
    void onEnable() override;
};

}  // namespace ombrix::gameplay::match3
