#pragma once
// Points an item renderer's four texture slots at four sprites that may lie in different atlas
// textures, so that a texture coordinate addressing the first sprite's rectangle addresses the
// same place in each other sprite's: "_TextureA".."_TextureD" name the textures, and
// "_TextureB_ST".."_TextureD_ST" give each other sprite's tiling and offset relative to the first
// (x, y: tiling; z, w: offset). The first gets no vector. "UVRotation" and "UVScale" go along.
#include "platform/render/Renderers.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ombrix::decoration {

class QuestMaterialPropertyBlocker final : public platform::Cloneable<QuestMaterialPropertyBlocker> {
public:
    float UVRotation = 0.0f;
    float UVScale = 1.0f;
    platform::Sprite Texture1, Texture2, Texture3, Texture4;

    // Computes the block and applies it to the object's renderer (none: nothing happens).
    void SetProperties();
    const platform::MaterialPropertyBlock& Block() const { return _materialPropertyBlock; }

protected:
    void start() override;

private:
    platform::MaterialPropertyBlock _materialPropertyBlock;
    platform::Ref<platform::Renderer> _renderer;
};

}  // namespace ombrix::decoration
