#pragma once
// Renderer components as data: which material and sorting they draw with and what they draw
// (a mesh, a sprite, a trail). Headless tests read them; the SDL backend draws them.
#include <memory>

#include "platform/base/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

namespace platform {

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

private:
    std::shared_ptr<Material> instance_;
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
