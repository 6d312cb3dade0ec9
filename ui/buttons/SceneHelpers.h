#pragma once
// Small scene aids of the UI library: the empty behaviour base of objects that offer the scene
// drop-down, the child switcher that shows one of several sibling panels, and the editor's list
// of scene names (empty at run time: it is filled only inside the editor).
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}

namespace ombrix::ui {

class SceneDropdownHelper {
public:
    static std::vector<std::string> GetAllScenes() { return {}; }
};

// Marks a text field whose value designers pick from the scene names.
struct SceneDropDownAttribute {};

class OmbBehaviour : public platform::Component {
public:
    std::vector<std::string> Scenes() const { return SceneDropdownHelper::GetAllScenes(); }
};

class ParentTransform final : public platform::Cloneable<ParentTransform> {
public:
    // Deactivates every direct child in order, then activates `child`.
    void EnableSingleChild(platform::GameObject& child);
};

}  // namespace ombrix::ui
