/*
 * Reads per-renderer overrides with empty or zero defaults and gives a renderer its own material
 * on demand.
 */
#include "platform/render/Renderers.h"

namespace platform {

std::string MaterialPropertyBlock::GetTexture(const std::string& name) const {
    const auto it = textures_.find(name);
    return it == textures_.end() ? std::string() : it->second;
}

Vector4 MaterialPropertyBlock::GetVector(const std::string& name) const {
    const auto it = vectors_.find(name);
    return it == vectors_.end() ? Vector4{} : it->second;
}

float MaterialPropertyBlock::GetFloat(const std::string& name) const {
    const auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

std::shared_ptr<Material> Renderer::material() {
    if (!instance_) {
        // A renderer without a material gets a fresh default one. Pointing sharedMaterial at the
        // copy makes both routes see later changes, while other renderers keep the original.
        instance_ = sharedMaterial ? sharedMaterial->instantiate() : std::make_shared<Material>("Sprites/Default");
        sharedMaterial = instance_;
    }
    return instance_;
}

}  // namespace platform
