#pragma once
// A developer's search for the sprite renderers that draw with a material: each renderer whose
// shared material is the target itself counts by reference, one whose material only bears the
// target's name (a copy) counts by name, and every match lists the renderer's object (an object
// with two matching renderers stands twice). The count goes to the log as "Found {0} (ref:{1} +
// name:{2}) results.".
//
// The engine keeps every loaded object in the open scene (pooled and inactive ones included), so
// a search of the project and of the scene look at the same renderers.
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class Material;
class SpriteRenderer;
}  // namespace platform

namespace ombrix::devtools {

class SpriteRendererMaterialFinder final : public platform::Cloneable<SpriteRendererMaterialFinder> {
public:
    void FindInProject();
    void FindInScene();
    void FindInSpriteRenderers(const std::vector<platform::SpriteRenderer*>& renderers);
    // The material of the first renderer of the scene (in hierarchy order) whose material bears
    // the name becomes the target; false, with the target left, when none does.
    bool TargetMaterialNamed(const std::string& name);

    std::shared_ptr<platform::Material> targetMaterial;
    std::vector<platform::Ref<platform::GameObject>> searchResult;

private:
    std::vector<platform::SpriteRenderer*> SceneRenderers() const;
};

}  // namespace ombrix::devtools
