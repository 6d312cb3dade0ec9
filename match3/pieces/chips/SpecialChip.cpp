/*
 * Joins as a simple chip first, then fixes the colour and remembers the icon's renderer with the
 * sprite it shows at that moment, which CloseHighlight later puts back.
 */
#include "match3/pieces/chips/SpecialChip.h"

#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

void SpecialChip::OnAddToSpace(Space& joined) {
    SimpleChip::OnAddToSpace(joined);
    SlotContent::SetColorInfo(ItemColorInfo::ByID(SpecialColorID));
    platform::GameObject* shown = IconObject();
    spriteRenderer = shown ? shown->getComponent<platform::SpriteRenderer>() : nullptr;
    // Without a renderer the default stays empty and CloseHighlight does nothing.
    defaultSprite = spriteRenderer ? spriteRenderer->sprite : platform::Sprite{};
}

void SpecialChip::CloseHighlight() {
    if (auto* shown = spriteRenderer.get()) shown->sprite = defaultSprite;
}

}  // namespace ombrix::gameplay::match3
