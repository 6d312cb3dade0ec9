#include "foundation/extensions/ContainerExtensions.h"

#include <stdexcept>

namespace extentionsassembly {

size_t ContainerExtensions::componentIndex(const platform::GameObject& object, const platform::Component& component) {
    for (size_t i = 0; i < object.componentCount(); ++i)
        if (&object.component(i) == &component) return i;
    throw std::invalid_argument("prefab: the component is not on its own object");
}

platform::GameObject& ContainerExtensions::instantiateInjected(platform::DiContainer& container,
                                                               const platform::GameObject& original,
                                                               platform::Scene& scene, platform::GameObject* parent) {
    return InstantiateInjected(container.instantiator(), original, scene, parent);
}

platform::GameObject& ContainerExtensions::InstantiateInjected(platform::Instantiator& instantiator,
                                                               const platform::GameObject& original,
                                                               platform::Scene& scene, platform::GameObject* parent) {
    // The clone is made under an inactive holder, so nothing on it wakes before its services are
    // in; moving it to its place then wakes it as a plain instantiation would.
    platform::GameObject& holder = scene.createGameObject("PrefabInjectionHolder");
    holder.setActive(false);
    platform::GameObject& clone = scene.instantiate(original, &holder);
    try {
        injectTree(instantiator, clone);
    } catch (...) {
        scene.destroyImmediate(holder);
        throw;
    }
    clone.setParent(parent, false);
    scene.destroyImmediate(holder);
    return clone;
}

void ContainerExtensions::injectTree(platform::Instantiator& instantiator, platform::GameObject& object) {
    for (size_t i = 0; i < object.componentCount(); ++i) {
        platform::Component& component = object.component(i);
        const std::type_index type(typeid(component));
        // The whole object of the component's own class, which the injection steps expect.
        if (instantiator.isRegistered(type)) instantiator.inject(type, dynamic_cast<void*>(&component));
    }
    for (size_t i = 0; i < object.childCount(); ++i) injectTree(instantiator, object.child(i));
}

}  // namespace extentionsassembly
