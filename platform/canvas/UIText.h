#pragma once
// A UI text label as data: the text, its size and where it sits in its rectangle. The window
// draws it with its font; headless code reads what would be drawn.
#include <string>

#include "platform/render/Graphic.h"

namespace platform {

enum class TextAlignment { Left, Center, Right };

class UIText final : public Cloneable<UIText, Graphic> {
public:
    std::string text;
    // In canvas units (screen pixels at a scale factor of 1).
    float fontSize = 36.0f;
    TextAlignment alignment = TextAlignment::Center;

protected:
    // A text's mesh is the font's business; the canvas hands the text itself to the renderer.
    void OnPopulateMesh(VertexHelper& vh) override { vh.clear(); }
};

}  // namespace platform
