#pragma once
// Material state as data: the shader it names, its colour and the offsets and scales of its
// textures by property name ("_MainTex"). Copies are made with instantiate so one object can
// change its own material without touching the shared one.
#include <map>
#include <memory>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"

namespace platform {

class Material {
public:
    explicit Material(std::string shaderName, std::string name = {})
        : name(std::move(name)), shaderName(std::move(shaderName)) {}

    std::string name;
    std::string shaderName;
    Color color = Color::white();
    // Name of the texture (a sprite-atlas entry) drawn as the main texture; empty for none.
    std::string mainTexture;

    std::shared_ptr<Material> instantiate() const;

    Vector2 getTextureOffset(const std::string& property) const;
    void setTextureOffset(const std::string& property, Vector2 offset) { offsets_[property] = offset; }
    Vector2 getTextureScale(const std::string& property) const;
    void setTextureScale(const std::string& property, Vector2 scale) { scales_[property] = scale; }

private:
    std::map<std::string, Vector2> offsets_;
    std::map<std::string, Vector2> scales_;
};

}  // namespace platform
