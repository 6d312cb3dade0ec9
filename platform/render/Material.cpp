/*
 * Looks up material properties with neutral defaults, copies materials, and keeps one process-wide
 * table of range properties by shader name, guarded by a mutex.
 */
#include "platform/render/Material.h"

#include <mutex>

namespace platform {

namespace {

struct ShaderRanges {
    std::mutex mutex;
    std::map<std::string, std::vector<std::string>> byShader;
};

// A function-local static is built on first use, so declarations made during static initialisation
// find it ready.
ShaderRanges& shaderRanges() {
    static ShaderRanges ranges;
    return ranges;
}

}  // namespace

float Material::GetFloat(const std::string& property) const {
    const auto it = floats_.find(property);
    return it == floats_.end() ? 0.0f : it->second;
}

float Material::LayerAlpha(size_t layer) const {
    // An unset float reads as 0, so a layer stays invisible until both are set. With _Blend2 at
    // 0.5 and _SubTexAlpha at 0.8, layer 2 gets 0.4.
    return GetFloat("_Blend" + std::to_string(layer)) * GetFloat("_SubTexAlpha");
}

void Material::DeclareShaderRanges(const std::string& shaderName, std::vector<std::string> properties) {
    auto& ranges = shaderRanges();
    const std::lock_guard lock(ranges.mutex);
    // Declaring a shader again replaces its list rather than adding to it.
    ranges.byShader[shaderName] = std::move(properties);
}

std::vector<std::string> Material::ShaderRangeProperties(const std::string& shaderName) {
    auto& ranges = shaderRanges();
    const std::lock_guard lock(ranges.mutex);
    const auto it = ranges.byShader.find(shaderName);
    // Returned by value, since a reference would be used after the lock is released.
    return it == ranges.byShader.end() ? std::vector<std::string>() : it->second;
}

std::shared_ptr<Material> Material::instantiate() const {
    auto copy = std::make_shared<Material>(*this);
    copy->name = name + " (Instance)";
    return copy;
}

Vector2 Material::getTextureOffset(const std::string& property) const {
    const auto it = offsets_.find(property);
    return it == offsets_.end() ? Vector2::zero() : it->second;
}

Vector2 Material::getTextureScale(const std::string& property) const {
    const auto it = scales_.find(property);
    return it == scales_.end() ? Vector2::one() : it->second;
}

}  // namespace platform
