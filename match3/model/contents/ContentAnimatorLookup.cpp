#include "match3/model/contents/ContentAnimatorLookup.h"

#include "match3/runtime/anim/AnimatorHolder.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

platform::Animator* ContentAnimatorLookup::SimpleKind(platform::Ref<platform::Animator>& remembered,
                                                      const SpaceObject* body) {
    if (remembered) return remembered.get();
    if (!body) return nullptr;
    const platform::GameObject& object = body->gameObject();
    platform::Animator* found = nullptr;
    if (const auto* holder = object.getComponent<AnimatorHolder>()) found = holder->GetAnimator();
    if (!found) found = object.getComponent<platform::Animator>();
    if (!found) found = object.getComponentInChildren<platform::Animator>();
    remembered = found;
    return found;
}

}  // namespace ombrix::gameplay::match3
