#pragma once
// Finds a canvas or scene object by its name in a tree or a scene, as the screens' tests reach a
// part (a button, a field) that the screen names but does not hand out: any object of the name,
// or only one the player can see (active with all its parents), for a screen whose hidden
// templates and closed panels carry the same names as the parts shown.
#include <cstddef>
#include <string_view>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace velmora_test {

// The first object of the name in the tree, depth first and the root itself first, active or
// not; none when the tree holds no such object.
inline platform::GameObject* FindNamedObject(platform::GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (std::size_t i = 0; i < root.childCount(); ++i)
        if (auto* found = FindNamedObject(root.child(i), name)) return found;
    return nullptr;
}

// The first object of the name that is active in the hierarchy, in the same order; a hidden
// object's whole subtree is passed over, as nothing in it can be active.
inline platform::GameObject* FindActiveNamedObject(platform::GameObject& root, std::string_view name) {
    if (!root.activeInHierarchy()) return nullptr;
    if (root.name() == name) return &root;
    for (std::size_t i = 0; i < root.childCount(); ++i)
        if (auto* found = FindActiveNamedObject(root.child(i), name)) return found;
    return nullptr;
}

// The same over a scene's roots, in their order.
inline platform::GameObject* FindNamedObject(const platform::Scene& scene, std::string_view name) {
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        if (auto* found = FindNamedObject(scene.root(i), name)) return found;
    return nullptr;
}

inline platform::GameObject* FindActiveNamedObject(const platform::Scene& scene, std::string_view name) {
    for (std::size_t i = 0; i < scene.rootCount(); ++i)
        if (auto* found = FindActiveNamedObject(scene.root(i), name)) return found;
    return nullptr;
}

}  // namespace velmora_test
