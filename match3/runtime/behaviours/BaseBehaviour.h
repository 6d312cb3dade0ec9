#pragma once
// Base of the game's scene components: the object's own active flag, and sibling components
// looked up once and looked up again only when the cached one has died.
#include <typeindex>
#include <unordered_map>

#include "platform/anim/Animation.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace ombrix::gameplay::match3 {

class BaseBehaviour : public platform::Component {
public:
    BaseBehaviour() = default;
    // A copy caches nothing of the original's object.
    BaseBehaviour(const BaseBehaviour& other) : platform::Component(other) {}

    bool active() const { return gameObject().activeSelf(); }
    void setActive(bool value) { gameObject().setActive(value); }

    // The sibling component of type T, cached (renderer, animation, mesh filter and the like).
    template <class T>
    T* cached() {
        platform::Ref<platform::Component>& slot = cache_[std::type_index(typeid(T))];
        if (!slot) slot = platform::Ref<platform::Component>(gameObject().getComponent<T>());
        return static_cast<T*>(slot.get());
    }

    platform::Animation* animation() { return cached<platform::Animation>(); }
    platform::Renderer* renderer() { return cached<platform::Renderer>(); }
    platform::SpriteRenderer* spriteRenderer() { return cached<platform::SpriteRenderer>(); }
    platform::MeshFilter* meshFilter() { return cached<platform::MeshFilter>(); }
    // Not cached on its own: the renderer when it is a mesh renderer.
    platform::MeshRenderer* meshRenderer() { return dynamic_cast<platform::MeshRenderer*>(renderer()); }
    platform::ParticleSystem* particleSystem() { return cached<platform::ParticleSystem>(); }
    // The object's layout rectangle, or null outside UI; looked up on every read.
    platform::RectTransform* rectTransform() const { return gameObject().getComponent<platform::RectTransform>(); }

private:
    std::unordered_map<std::type_index, platform::Ref<platform::Component>> cache_;
};

}  // namespace ombrix::gameplay::match3
