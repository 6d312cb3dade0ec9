#pragma once
// Material state as data: the shader it names, its colour, the offsets and scales of its
// textures by property name ("_MainTex") and its float properties ("_SubTexAlpha"). Copies are
// made with instantiate so one object can change its own material without touching the shared
// one. A shader declares its range properties once (the floats a designer slides from 0 to 1),
// so code can reset every one of them.
#include <map>
#include <memory>
#include <string>
#include <vector>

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
    // A layered material draws these sprites over one another instead of the renderer's sprite:
    // layer v (from 1) at the opacity "_Blend<v>" times "_SubTexAlpha" (a decoration item's
    // variations). Empty for a plain material.
    std::vector<std::string> layerTextures;
    // The opacity of layer v (from 1) by the rule above.
    float LayerAlpha(size_t layer) const;

    std::shared_ptr<Material> instantiate() const;

    Vector2 getTextureOffset(const std::string& property) const;
    void setTextureOffset(const std::string& property, Vector2 offset) { offsets_[property] = offset; }
    Vector2 getTextureScale(const std::string& property) const;
    void setTextureScale(const std::string& property, Vector2 scale) { scales_[property] = scale; }

    // A float property; 0 when it was never set.
    float GetFloat(const std::string& property) const;
    void SetFloat(const std::string& property, float value) { floats_[property] = value; }
    bool HasFloat(const std::string& property) const { return floats_.count(property) != 0; }

    // The range properties the shader of this name declares, in declaration order.
    static void DeclareShaderRanges(const std::string& shaderName, std::vector<std::string> properties);
    static std::vector<std::string> ShaderRangeProperties(const std::string& shaderName);

private:
    std::map<std::string, float> floats_;
    std::map<std::string, Vector2> offsets_;
    std::map<std::string, Vector2> scales_;
};

}  // namespace platform
