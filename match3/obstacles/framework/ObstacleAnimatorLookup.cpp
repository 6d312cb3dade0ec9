/*
 * Tries the remembered animator, then the current layer's trigger, then the body, and writes the
 * result back into the caller's `remembered`.
 */
#include "match3/obstacles/framework/ObstacleAnimatorLookup.h"

#include "match3/obstacles/framework/LayerTriggers.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

platform::Animator* ObstacleAnimatorLookup::LayeredKind(platform::Ref<platform::Animator>& remembered,
                                                        const std::vector<platform::Ref<LayerTrigger>>& triggers,
                                                        int32_t layer, const SpaceObject* body) {
    if (remembered && remembered->gameObject().activeInHierarchy()) return remembered.get();
    platform::Animator* found = nullptr;
    // Layers count from 1, places from 0: with three triggers, layer 2 reads place 1, while layer
    // 0 or 4 falls through to the body.
    if (layer >= 1 && static_cast<size_t>(layer) <= triggers.size())
        if (auto* child = dynamic_cast<ChildObjectLayerTrigger*>(triggers[static_cast<size_t>(layer) - 1].get()))
            found = child->Animator.get();
    if (found == nullptr && body) found = body->gameObject().getComponentInChildren<platform::Animator>();
    // Stored even when null, so a hidden animator of an earlier layer is dropped.
    remembered = found;
    return found;
}

}  // namespace ombrix::gameplay::match3
