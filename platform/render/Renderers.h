#pragma once
// Renderer components as data: which material and sorting they draw with and what they draw
// (a mesh, a sprite, a trail). Headless tests read them; the SDL backend draws them.
#include <map>
#include <memory>
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace platform {

// Per-renderer overrides of material properties, applied to one renderer without a material copy:
// textures and four-float vectors by name.
class MaterialPropertyBlock {
public:
    void SetTexture(const std::string& name, std::string texture) { textures_[name] = std::move(texture); }
    void SetVector(const std::string& name, Vector4 value) { vectors_[name] = value; }
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    // Empty, zero or 0 when the block holds nothing of that name.
    std::string GetTexture(const std::string& name) const;
    Vector4 GetVector(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    bool HasVector(const std::string& name) const { return vectors_.count(name) != 0; }
    bool isEmpty() const { return textures_.empty() && vectors_.empty() && floats_.empty(); }

private:
    std::map<std::string, std::string> textures_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, float> floats_;
};

class Renderer : public Component {
public:
    std::shared_ptr<Material> sharedMaterial;
    int sortingLayerID = 0;
    int sortingOrder = 0;
    bool castShadows = true;
    bool receiveShadows = true;
    bool useProbes = true;
    // Made by code at run time: hidden from editing and never saved with the scene.
    bool hideAndDontSave = false;

    // The renderer's own copy of its material, made on first use.
    std::shared_ptr<Material> material();

    void SetPropertyBlock(const MaterialPropertyBlock& block) { propertyBlock_ = block; }
    const MaterialPropertyBlock& GetPropertyBlock() const { return propertyBlock_; }

private:
    std::shared_ptr<Material> instance_;
    MaterialPropertyBlock propertyBlock_;
};

class MeshRenderer final : public Cloneable<MeshRenderer, Renderer> {};

class MeshFilter final : public Cloneable<MeshFilter> {
public:
    std::shared_ptr<Mesh> mesh;
    bool hideAndDontSave = false;
};

class SpriteRenderer final : public Cloneable<SpriteRenderer, Renderer> {
public:
    Sprite sprite;
    Color color = Color::white();
};

// Masks what other renderers draw by the shape of its sprite.
class SpriteMask final : public Cloneable<SpriteMask, Renderer> {
public:
    Sprite sprite;
};

class TrailRenderer final : public Cloneable<TrailRenderer, Renderer> {
public:
    Color startColor = Color::white();
    Color endColor = Color::white();
    float time = 5.0f;
};

}  // namespace platform
