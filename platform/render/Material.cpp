#include "platform/render/Material.h"

namespace platform {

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
