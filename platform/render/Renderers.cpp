#include "platform/render/Renderers.h"

namespace platform {

std::shared_ptr<Material> Renderer::material() {
    if (!instance_) {
        instance_ = sharedMaterial ? sharedMaterial->instantiate() : std::make_shared<Material>("Sprites/Default");
        sharedMaterial = instance_;
    }
    return instance_;
}

}  // namespace platform
