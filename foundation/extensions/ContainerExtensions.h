#pragma once
// The installers' shortcuts on the dependency-injection container: a scene object cloned from a
// template with every registered component on it injected before it wakes, an object built by
// the container with extra constructor arguments, and a binding made only when none exists yet.
#include <functional>
#include <memory>
#include <optional>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "platform/di/DiContainer.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace extentionsassembly {

// The start of a binding of T for the caller to finish, in one of the container's forms.
template <class T>
class PendingBinding {
public:
    explicit PendingBinding(platform::DiContainer& container) : container_(&container) {}

    void FromInstance(std::shared_ptr<T> instance) { container_->bindInstance<T>(std::move(instance)); }
    void FromFactory(std::function<std::shared_ptr<T>(platform::DiContainer&)> factory,
                     platform::BindOptions options = {}) {
        container_->bindFactory<T>(std::move(factory), std::move(options));
    }
    template <class Impl = T, class... Deps>
    void To(platform::BindOptions options = {}) {
        container_->bind<T, Impl, Deps...>(std::move(options));
    }

private:
    platform::DiContainer* container_;
};

class ContainerExtensions {
public:
    // Clones the template's scene object into the scene (under parent, or as a root), injects
    // `Construct` into every component on the clone and below it whose class the container's
    // instantiator knows, and only then lets the clone wake. Answers the clone's counterpart of
    // the template's component.
    template <class T>
    static T& InstantiatePrefab(platform::DiContainer& container, const T& prefab, platform::Scene& scene,
                                platform::GameObject* parent = nullptr) {
        static_assert(std::is_base_of_v<platform::Component, T>, "a prefab is named by one of its components");
        const platform::GameObject& original = prefab.gameObject();
        const size_t index = componentIndex(original, prefab);
        platform::GameObject& clone = instantiateInjected(container, original, scene, parent);
        return static_cast<T&>(clone.component(index));
    }

    // The same from an instantiator alone (a holder of the instantiator, not of its container):
    // answers the clone of the template object.
    static platform::GameObject& InstantiateInjected(platform::Instantiator& instantiator,
                                                     const platform::GameObject& original, platform::Scene& scene,
                                                     platform::GameObject* parent = nullptr);

    // A T built by the container's instantiator through its constructor of exactly these
    // argument types, with `Construct` injected from the container.
    template <class T, class... Args>
    static std::shared_ptr<T> Instantiate(platform::DiContainer& container, Args&&... args) {
        return container.instantiator().instantiate<T>(std::forward<Args>(args)...);
    }

    // None when T is bound already (here or in an ancestor, so a scene never shadows the
    // application's binding); else the start of its binding.
    template <class T>
    static std::optional<PendingBinding<T>> BindIfNotBound(platform::DiContainer& container) {
        if (container.hasBinding<T>()) return std::nullopt;
        return PendingBinding<T>(container);
    }

private:
    static size_t componentIndex(const platform::GameObject& object, const platform::Component& component);
    static platform::GameObject& instantiateInjected(platform::DiContainer& container,
                                                     const platform::GameObject& original, platform::Scene& scene,
                                                     platform::GameObject* parent);
    static void injectTree(platform::Instantiator& instantiator, platform::GameObject& object);
};

}  // namespace extentionsassembly
