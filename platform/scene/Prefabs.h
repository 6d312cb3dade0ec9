#pragma once
// Prefab templates by name: object trees kept outside every scene (so they run no hook) and
// cloned into a scene on request.
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/scene/GameObject.h"

namespace platform {

class Scene;

class Prefabs {
public:
    // Builds a template named `name` (its root object carries the same name); a later template
    // of the same name replaces the earlier one.
    GameObject& define(const std::string& name, const std::function<void(GameObject&)>& build);
    void add(std::unique_ptr<GameObject> root);

    bool has(const std::string& name) const { return templates_.count(name) != 0; }
    const GameObject* find(const std::string& name) const;
    // A clone of the template in the scene, or null when there is no template of that name.
    GameObject* instantiate(Scene& scene, const std::string& name, GameObject* parent = nullptr) const;

private:
    std::unordered_map<std::string, std::unique_ptr<GameObject>> templates_;
};

}  // namespace platform
