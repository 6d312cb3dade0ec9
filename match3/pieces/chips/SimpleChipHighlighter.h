#pragma once
// The highlight look of a chip's icon: while the player touches or swipes a chip, its icon shows
// the lit sprite of its colour instead of the normal one.
#include <cstdint>
#include <vector>

#include "match3/runtime/behaviours/BaseBehaviour.h"
#include "platform/render/Renderers.h"
#include "platform/render/Sprite.h"

namespace ombrix::gameplay::match3 {

class SimpleChipHighlighter final : public platform::Cloneable<SimpleChipHighlighter, BaseBehaviour> {
public:
    // Indexed by colour id.
    std::vector<platform::Sprite> tapHighlightedSprites;
    std::vector<platform::Sprite> swipeHighlightedSprites;

    // A colour without a lit sprite keeps the sprite it shows.
    void ShowTapHighlight(int32_t colorID) { Show(tapHighlightedSprites, colorID); }
    void ShowSwipeHighlight(int32_t colorID) { Show(swipeHighlightedSprites, colorID); }

protected:
    void awake() override { _spriteRenderer = spriteRenderer(); }

private:
    void Show(const std::vector<platform::Sprite>& sprites, int32_t colorID);

    platform::Ref<platform::SpriteRenderer> _spriteRenderer;
};

}  // namespace ombrix::gameplay::match3
