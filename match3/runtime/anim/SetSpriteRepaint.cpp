#include "match3/runtime/anim/SetSpriteRepaint.h"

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
    return {};
}

void SetSpriteRepaint::SetColor(int32_t colorID) {
    if (platform::SpriteRenderer* shown = spriteRenderer()) shown->sprite = GetSprite(colorID);
}

void SetSpriteRepaint::SetMaterialTex(int32_t colorID) {
    platform::SpriteRenderer* shown = spriteRenderer();
    if (!shown || !shown->sharedMaterial) return;
    shown->sharedMaterial->mainTexture = GetSprite(colorID).name;
}

void SetSpriteRepaint::SetSpriteRendererSprite(int32_t colorID) { SetColor(colorID); }

}  // namespace ombrix::gameplay::match3
