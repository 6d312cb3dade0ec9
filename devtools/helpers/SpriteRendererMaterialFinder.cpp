/*
 * Gathers the sprite renderers under the scene's roots, compares their shared materials with the
 * target and rebuilds the result list on each search. The target must be set beforehand, directly
 * or by name, or a search finds nothing.
 */
#include "devtools/helpers/SpriteRendererMaterialFinder.h"

#include "platform/base/Log.h"
#include "platform/render/Material.h"
#include "platform/render/Renderers.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace ombrix::devtools {

std::vector<platform::SpriteRenderer*> SpriteRendererMaterialFinder::SceneRenderers() const {
    std::vector<platform::SpriteRenderer*> renderers;
    const platform::Scene* scene = gameObject().scene();
    // An object outside a scene gives an empty list, so a search from it still clears the old
    // results and logs zeros.
    if (!scene) return renderers;
    for (size_t i = 0; i < scene->rootCount(); ++i)
        for (auto* renderer : scene->root(i).getComponentsInChildren<platform::SpriteRenderer>(true))
            renderers.push_back(renderer);
    return renderers;
}

void SpriteRendererMaterialFinder::FindInProject() { FindInSpriteRenderers(SceneRenderers()); }

void SpriteRendererMaterialFinder::FindInScene() { FindInSpriteRenderers(SceneRenderers()); }

void SpriteRendererMaterialFinder::FindInSpriteRenderers(const std::vector<platform::SpriteRenderer*>& renderers) {
    searchResult.clear();
    const std::string name = targetMaterial ? targetMaterial->name : std::string();
    int byReference = 0;
    int byName = 0;
    for (auto* renderer : renderers) {
        // A null entry in a caller's list is skipped like a renderer without a material.
        const auto& material = renderer ? renderer->sharedMaterial : nullptr;
        if (!material || !targetMaterial) continue;
        // Identity is tested before the name, since the target also matches its own name: two
        // renderers sharing it and one with a namesake log 3 (ref:2 + name:1).
        if (material == targetMaterial) {
            ++byReference;
        } else if (material->name == name) {
            ++byName;
        } else {
            continue;
        }
        searchResult.emplace_back(&renderer->gameObject());
    }
    platform::Log::info("Found " + std::to_string(searchResult.size()) + " (ref:" + std::to_string(byReference) +
                        " + name:" + std::to_string(byName) + ") results.");
}

bool SpriteRendererMaterialFinder::TargetMaterialNamed(const std::string& name) {
    for (auto* renderer : SceneRenderers())
        if (renderer->sharedMaterial && renderer->sharedMaterial->name == name) {
            // Shared ownership keeps the target alive even if this renderer goes away.
            targetMaterial = renderer->sharedMaterial;
            return true;
        }
    return false;
}

}  // namespace ombrix::devtools
