/*
 * Passes a clip name to each component of one live object that can play it, in component order;
 * null or dead targets and empty names are dropped, and the component overload defers to the
 * object one.
 */
#include "match3/runtime/anim/ClipComponent.h"

#include "match3/runtime/anim/IClipComponent.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

void ClipComponent::PlayClip(platform::GameObject* object, const std::string& name) {
    if (!object || !object->isAlive() || name.empty()) return;
    for (auto* component : object->getComponents<platform::Component>()) {
        if (auto* clip = dynamic_cast<IClipComponent*>(component)) clip->Play(name);
    }
}

void ClipComponent::PlayClip(platform::Component* component, const std::string& name) {
    if (component && component->isAlive()) PlayClip(&component->gameObject(), name);
}

}  // namespace ombrix::gameplay::match3
