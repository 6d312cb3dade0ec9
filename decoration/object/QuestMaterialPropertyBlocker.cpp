/*
 * Computes where three sprites lie relative to a first one and hands the result to the renderer as
 * a property block, once from start and again at each later call of SetProperties.
 */
#include "decoration/object/QuestMaterialPropertyBlocker.h"

#include "platform/scene/GameObject.h"

namespace ombrix::decoration {

namespace {

struct TilingOffset {
    platform::Vector2 tiling;
    platform::Vector2 offset;
};

// The sprite's place in its texture with the first sprite's size as the unit. A texture of no
// size (a sprite never packed) counts as one pixel, so nothing divides by zero.
TilingOffset Relative(const platform::Sprite& sprite, platform::Vector2 reference) {
    const float width = sprite.textureSize.x > 0.0f ? sprite.textureSize.x : 1.0f;
    const float height = sprite.textureSize.y > 0.0f ? sprite.textureSize.y : 1.0f;
    return {{reference.x / width, reference.y / height},
            {sprite.textureRectPosition.x / width, sprite.textureRectPosition.y / height}};
}

}  // namespace

void QuestMaterialPropertyBlocker::start() {
    _renderer = gameObject().getComponent<platform::Renderer>();
    _materialPropertyBlock = platform::MaterialPropertyBlock();
    SetProperties();
}

// Changing a sprite or a UV value does not reach the renderer by itself; call this again
// afterwards. Before start there is no renderer yet, so only the block is filled.
void QuestMaterialPropertyBlocker::SetProperties() {
    _materialPropertyBlock.SetTexture("_TextureA", Texture1.texture);
    _materialPropertyBlock.SetTexture("_TextureB", Texture2.texture);
    _materialPropertyBlock.SetTexture("_TextureC", Texture3.texture);
    _materialPropertyBlock.SetTexture("_TextureD", Texture4.texture);
    const platform::Vector2 reference = Texture1.textureSize;
    const TilingOffset first = Relative(Texture1, reference);
    const platform::Sprite* others[] = {&Texture2, &Texture3, &Texture4};
    const char* names[] = {"_TextureB_ST", "_TextureC_ST", "_TextureD_ST"};
    for (int k = 0; k < 3; ++k) {
        const TilingOffset t = Relative(*others[k], reference);
        // Example for x: the first sprite lies at 256 in a 1024 texture (offset 0.25), the other
        // at 512 in a 2048 one. Tiling is 1024 / 2048 = 0.5 and the offset 0.25 - 0.5 * 0.25 =
        // 0.125, so coordinate 0.25 maps to 0.25, which is pixel 512.
        _materialPropertyBlock.SetVector(names[k], {t.tiling.x, t.tiling.y, t.offset.x - t.tiling.x * first.offset.x,
                                                    t.offset.y - t.tiling.y * first.offset.y});
    }
    _materialPropertyBlock.SetFloat("UVRotation", UVRotation);
    _materialPropertyBlock.SetFloat("UVScale", UVScale);
    if (_renderer) _renderer->SetPropertyBlock(_materialPropertyBlock);
}

}  // namespace ombrix::decoration
