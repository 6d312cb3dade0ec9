/*
 * Turns a colour id into a sprite from the component's list and puts it on the object's renderer
 * or image. The static Repaint does this for a whole tree, and also sets the texture of each
 * renderer's shared material.
 */
#include "match3/runtime/anim/SetSpriteRepaint.h"

#include "platform/render/Graphic.h"
#include "platform/render/Renderers.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

void SetSpriteRepaint::Repaint(platform::GameObject& object, int32_t colorID) {
    for (SetSpriteRepaint* repaint : object.getComponentsInChildren<SetSpriteRepaint>(true)) {
        repaint->SetColor(colorID);
        repaint->SetMaterialTex(colorID);
    }
}

platform::Sprite SetSpriteRepaint::GetSprite(int32_t colorID) const {
    for (const SpriteInfo& info : sprites)
        if (info.colorID == colorID) return info.sprite;
    // The callers assign this empty sprite too, so an unlisted colour replaces the previous
    // picture rather than leaving it.
    return {};
}

void SetSpriteRepaint::SetColor(int32_t colorID) { SetSprite(GetSprite(colorID)); }

void SetSpriteRepaint::SetSprite(const platform::Sprite& sprite) {
    if (platform::SpriteRenderer* shown = spriteRenderer()) {
        shown->sprite = sprite;
        if (setSpriteMask)
            if (auto* mask = gameObject().getComponent<platform::SpriteMask>()) mask->sprite = sprite;
        // A sprite renderer takes precedence: an image on the same object is left alone.
        return;
    }
    if (auto* image = gameObject().getComponent<platform::Image>()) {
        image->sprite = sprite;
        image->setVerticesDirty();
    }
}

void SetSpriteRepaint::SetMaterialTex(int32_t colorID) {
    platform::SpriteRenderer* shown = spriteRenderer();
    // Objects drawn by a UI image, or without a material, have no texture to set.
    if (!shown || !shown->sharedMaterial) return;
    shown->sharedMaterial->mainTexture = GetSprite(colorID).name;
}

void SetSpriteRepaint::SetSpriteRendererSprite(int32_t colorID) {
    if (platform::SpriteRenderer* shown = spriteRenderer()) shown->sprite = GetSprite(colorID);
}

}  // namespace ombrix::gameplay::match3
