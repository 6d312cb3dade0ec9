#include "match3/pieces/chips/SimpleChipHighlighter.h"

namespace ombrix::gameplay::match3 {

void SimpleChipHighlighter::Show(const std::vector<platform::Sprite>& sprites, int32_t colorID) {
    if (colorID < 0 || static_cast<size_t>(colorID) >= sprites.size()) return;
    // A highlighter that never woke (its body still a template) finds its renderer now.
    if (!_spriteRenderer) _spriteRenderer = spriteRenderer();
    if (platform::SpriteRenderer* shown = _spriteRenderer.get()) shown->sprite = sprites[static_cast<size_t>(colorID)];
}

}  // namespace ombrix::gameplay::match3
