#pragma once
// A simple chip that is always colour 4 and keeps the sprite of its own body instead of the
// colour's: a closed highlight brings that sprite back.
#include "match3/pieces/chips/SimpleChip.h"
#include "platform/render/Renderers.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Ref.h"

namespace ombrix::gameplay::match3 {

class SpecialChip : public SimpleChip {
public:
    static constexpr int32_t SpecialColorID = 4;

    // The icon's sprite when the chip entered the space, and the icon's renderer.
    platform::Sprite defaultSprite;
    platform::Ref<platform::SpriteRenderer> spriteRenderer;

    bool IsDefault() const override { return true; }
    // Its own sprite needs no colour: nothing changes when it enters the space.
    void SetChipForColor() override {}
    void CloseHighlight() override;
    std::string ClassName() const override { return "SpecialChip"; }

    void OnAddToSpace(Space& space) override;
};

}  // namespace ombrix::gameplay::match3
