/*
 * Duplicates a body's scene object through the scene that holds it and finds the matching body
 * component on the copy.
 */
#include "match3/runtime/space/SpaceObject.h"

#include <typeinfo>

#include "platform/scene/Scene.h"

namespace ombrix::gameplay::match3 {

SpaceObject* SpaceObject::Clone() const {
    platform::GameObject& original = gameObject();
    platform::Scene* scene = original.scene();
    // Without a scene nothing can instantiate the copy, so callers must handle null.
    if (!scene) return nullptr;
    platform::GameObject& copy = scene->instantiate(original, original.parent());
    copy.setName(original.name());
    copy.transform().setPosition(original.transform().position());
    copy.transform().setRotation(original.transform().rotation());
    copy.transform().setLocalScale(original.transform().localScale());
    // Run-time types must be equal: a body of a base or derived class is passed over.
    for (SpaceObject* body : copy.getComponents<SpaceObject>())
        if (typeid(*body) == typeid(*this)) return body;
    return nullptr;
}

}  // namespace ombrix::gameplay::match3
