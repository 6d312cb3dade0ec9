#pragma once
// Recolours a piece by showing the sprite listed for a colour id instead of tinting it: chips of
// each colour are drawn as sprites of their own.
#include <cstdint>
#include <vector>

#include "match3/runtime/anim/Repaint.h"
#include "platform/render/Sprite.h"

namespace ombrix::gameplay::match3 {

class SetSpriteRepaint final : public platform::Cloneable<SetSpriteRepaint, Repaint> {
public:
    struct SpriteInfo {
        int32_t colorID = 0;
        platform::Sprite sprite;
    };

    std::vector<SpriteInfo> sprites;
    // The object's sprite mask shows the sprite too (a sprite renderer's object only).
    bool setSpriteMask = false;

    // Every sprite repaint of the object and below it, inactive ones included, shows and
    // textures the colour.
    static void Repaint(platform::GameObject& object, int32_t colorID);

    // The sprite of the first entry of that colour; none (an empty name) when the colour is not
    // listed.
    platform::Sprite GetSprite(int32_t colorID) const;
    // Shows the colour's sprite on the object's sprite renderer (and its mask when asked), or
    // else on its UI image; nothing on an object with neither.
    void SetColor(int32_t colorID);
    void Repaint(int32_t colorID) { SetColor(colorID); }
    // The main texture of the renderer's shared material: every user of the material changes.
    void SetMaterialTex(int32_t colorID);
    void SetSpriteRendererSprite(int32_t colorID);

private:
    // What shows the sprite is looked up at each call rather than kept: a cloned body's copy
    // then shows it on the clone's own components.
    void SetSprite(const platform::Sprite& sprite);
};

}  // namespace ombrix::gameplay::match3
