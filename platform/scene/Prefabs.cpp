/*
 * Stores detached object trees by name and has a scene clone them on request. Storing under a name
 * already taken frees the earlier tree, so pointers and references to it die.
 */
#include "platform/scene/Prefabs.h"

#include "platform/scene/Scene.h"

namespace platform {

GameObject& Prefabs::define(const std::string& name, const std::function<void(GameObject&)>& build) {
    std::unique_ptr<GameObject> root = GameObject::createDetached(name);
    if (build) build(*root);
    GameObject& added = *root;
    // Stored only once build has returned, so a build that throws leaves an earlier template of
    // this name in place.
    templates_[name] = std::move(root);
    return added;
}

void Prefabs::add(std::unique_ptr<GameObject> root) {
    if (!root) throw std::invalid_argument("root");
    if (root->scene()) throw std::invalid_argument("root: a template belongs to no scene");
    const std::string name = root->name();
    templates_[name] = std::move(root);
}

const GameObject* Prefabs::find(const std::string& name) const {
    const auto found = templates_.find(name);
    return found == templates_.end() ? nullptr : found->second.get();
}

GameObject* Prefabs::instantiate(Scene& scene, const std::string& name, GameObject* parent) const {
    const GameObject* original = find(name);
    return original ? &scene.instantiate(*original, parent) : nullptr;
}

}  // namespace platform
