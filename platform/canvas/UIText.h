#pragma once
// A UI text label as data: the text, its size and where it sits in its rectangle. The window
// draws it with its font; headless code reads what would be drawn.
#include <string>

#include "platform/canvas/LayoutElement.h"
#include "platform/canvas/TextLayout.h"
#include "platform/render/Graphic.h"

namespace platform {

enum class TextAlignment { Left, Center, Right };

class UIText final : public Cloneable<UIText, Graphic>, public ILayoutElement {
public:
    std::string text;
    // In canvas units (screen pixels at a scale factor of 1).
    float fontSize = 36.0f;
    TextAlignment alignment = TextAlignment::Center;
    // With wrapping on, lines break between words to stay inside the rectangle's width.
    bool enableWordWrapping = false;
    // What becomes of the text that does not fit its rectangle (glyphs outside it are clipped).
    TextOverflowModes overflowMode = TextOverflowModes::Overflow;
    // With automatic sizing on, a mesh update sets fontSize to the largest size within
    // [fontSizeMin, fontSizeMax] at which the text, laid out as it is drawn (wrapped when
    // wrapping is on, no word broken), fits its rectangle.
    bool enableAutoSizing = false;
    float fontSizeMin = 18.0f;
    float fontSizeMax = 72.0f;
    // How many characters of the visible text are shown (the rest are cut); negative: all.
    int maxVisibleCharacters = -1;

    // The text without its rich-text tags ("<b>ab</b>" is "ab").
    std::string GetParsedText() const;
    // What is drawn: the parsed text cut to maxVisibleCharacters.
    std::string VisibleText() const;
    // Brings the font size up to date now (automatic sizing fits it to the rectangle). The text is
    // measured whether or not it is active.
    void ForceMeshUpdate(bool ignoreActiveState = false);
    // Automatic sizing fitted to `room` (canvas units): the rectangle as drawn, where a scale
    // above the label squeezes one axis more than the other.
    void FitToRoom(Vector2 room);

    // The lines as drawn at fontSize inside the rectangle (canvas units).
    TextLayoutResult Layout() const;

    // Measured at fontSize on the installed measurer (the height of the wrapped lines when
    // wrapping is on); the smallest size is none.
    float minSize(int) const override { return 0.0f; }
    float preferredSize(int axis) const override;

protected:
    // A text's mesh is the font's business; the canvas hands the text itself to the renderer.
    void OnPopulateMesh(VertexHelper& vh) override { vh.clear(); }
};

}  // namespace platform
