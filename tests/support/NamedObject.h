#pragma once
// Finds a canvas or scene object by its name in a tree, as the screens' tests reach a part (a
// button, a field) that the screen names but does not hand out.
#include <cstddef>
#include <string_view>

#include "platform/scene/GameObject.h"

namespace velmora_test {

// The first object of the name in the tree, depth first and the root itself first, active or
// not; none when the tree holds no such object.
inline platform::GameObject* FindNamedObject(platform::GameObject& root, std::string_view name) {
    if (root.name() == name) return &root;
    for (std::size_t i = 0; i < root.childCount(); ++i)
        if (auto* found = FindNamedObject(root.child(i), name)) return found;
    return nullptr;
}

}  // namespace velmora_test
