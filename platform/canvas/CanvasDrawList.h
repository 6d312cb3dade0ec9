#pragma once
// What the UI canvas would draw this frame, in drawing order (later items on top), all in
// screen pixels with the origin at the lower left. A renderer needs nothing else: an image is a
// quad with a sprite name (none: a plain colour), a text is a string placed in a quad, and any
// other UI element hands over its mesh as triangles. A clipped item is drawn only inside its
// clip rectangle.
#include <array>
#include <string>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector.h"
#include "platform/canvas/TextLayout.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Sprite.h"
#include "platform/render/UIVertex.h"

namespace platform {

class GameObject;
class Graphic;

enum class CanvasDrawKind { Image, Text, Mesh };

// One laid-out line of a text item: its characters split by colour, and the box it is drawn in
// (screen pixels, origin at the lower left), placed by the label's alignment.
struct CanvasTextLine {
    std::string text;
    std::vector<RichTextRun> runs;
    Rect rect{};
};

// What a text item's lines were laid out from: they are laid out again only when it changes.
struct CanvasTextLayoutKey {
    std::string text;
    float fontSize = -1.0f;
    Vector2 box{-1.0f, -1.0f};
    bool wrap = false;
    TextOverflowModes overflow = TextOverflowModes::Overflow;
    const void* measurer = nullptr;
    float fontSizeMin = 0.0f;
    float fontSizeMax = 0.0f;

    bool operator==(const CanvasTextLayoutKey&) const = default;
};

struct CanvasDrawItem {
    CanvasDrawKind kind = CanvasDrawKind::Image;
    const GameObject* object = nullptr;
    const Graphic* graphic = nullptr;
    // The element's rectangle: lower-left, upper-left, upper-right, lower-right.
    std::array<Vector2, 4> corners{};
    Color color = Color::white();
    // Image: the sprite's name is empty for a plain coloured quad. A filled image's corners cover
    // only its filled share; every item's alpha carries the canvas groups above it.
    Sprite sprite;
    // Text: the string, its size in screen pixels, and its place across the rectangle
    // (vertically centred). `lines` is the string as drawn: broken, cut and placed as the label
    // lays it out; a renderer draws those lines, clipped to the label's rectangle (`textClip`,
    // within `clip` when clipped too).
    std::string text;
    float fontSize = 0.0f;
    TextAlignment alignment = TextAlignment::Center;
    std::vector<CanvasTextLine> lines;
    Rect textClip{};
    CanvasTextLayoutKey textKey;
    // Mesh: three vertices a triangle, positions in screen pixels.
    std::vector<UIVertex> triangles;
    bool clipped = false;
    Rect clip{};
    // The sorting order of the canvas layer the item belongs to.
    int sortingOrder = 0;
    bool raycastTarget = true;
};

using CanvasDrawList = std::vector<CanvasDrawItem>;

}  // namespace platform
