#pragma once
// Where an obstacle's own animations (tap, hit) play. One-look kinds use the content lookup;
// layered kinds look first at the visual of their current layer, since each layer's visual
// carries its own animator.
#include <cstdint>
#include <vector>

#include "match3/model/contents/ContentAnimatorLookup.h"
#include "match3/model/ports/LayerTrigger.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class SpaceObject;

struct ObstacleAnimatorLookup {
    // The remembered animator while its object is shown; else the animator of the child-object
    // trigger at place `layer` - 1 of the triggers; else the first animator below the body.
    static platform::Animator* LayeredKind(platform::Ref<platform::Animator>& remembered,
                                           const std::vector<platform::Ref<LayerTrigger>>& triggers, int32_t layer,
                                           const SpaceObject* body);
    static platform::Animator* SimpleKind(platform::Ref<platform::Animator>& remembered, const SpaceObject* body) {
        return ContentAnimatorLookup::SimpleKind(remembered, body);
    }
};

}  // namespace ombrix::gameplay::match3
