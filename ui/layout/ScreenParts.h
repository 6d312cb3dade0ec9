#pragma once
// The ways the code-built screens place a part: a rectangle at a point of its parent (canvas
// units from the parent's centre, or from one anchor of it) with a size, or one spanning a share
// of its parent between two anchors; a named child so placed in one call; their one kind of
// label, which fits its rectangle and lets touches through to what lies under it; and their plain
// button, one colour under its caption.
#include <string>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "ui/layout/ScreenPalette.h"

namespace ombrix::ui {

inline platform::RectTransform& PlaceScreenPart(platform::GameObject& object, platform::Vector2 at,
                                                platform::Vector2 size) {
    auto& rect = object.addComponent<platform::RectTransform>();
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return rect;
}

// A new child of `parent` named `name`, placed at `at` with `size`.
inline platform::GameObject& ScreenPart(platform::GameObject& parent, const std::string& name, platform::Vector2 at,
                                        platform::Vector2 size) {
    platform::GameObject& part = parent.createChild(name);
    PlaceScreenPart(part, at, size);
    return part;
}

// A rectangle at a point measured from one anchor of its parent (a corner, an edge's middle)
// rather than from its centre.
inline platform::RectTransform& PinScreenPart(platform::GameObject& object, platform::Vector2 anchor,
                                              platform::Vector2 at, platform::Vector2 size) {
    auto& rect = PlaceScreenPart(object, at, size);
    rect.anchorMin = anchor;
    rect.anchorMax = anchor;
    return rect;
}

inline platform::RectTransform& AnchorScreenPart(platform::GameObject& object, platform::Vector2 anchorMin,
                                                 platform::Vector2 anchorMax) {
    auto& rect = object.addComponent<platform::RectTransform>();
    rect.anchorMin = anchorMin;
    rect.anchorMax = anchorMax;
    rect.sizeDelta = {0.0f, 0.0f};
    return rect;
}

// A new child of `parent` named `name` that fills the share of its parent between the anchors.
inline platform::GameObject& AnchoredScreenPart(platform::GameObject& parent, const std::string& name,
                                                platform::Vector2 anchorMin, platform::Vector2 anchorMax) {
    platform::GameObject& part = parent.createChild(name);
    AnchorScreenPart(part, anchorMin, anchorMax);
    return part;
}

// The label wraps inside its rectangle and shrinks from `size` (to half of it at the most) when
// its lines would not fit; a label that must keep one line turns wrapping off and may cut its end.
inline platform::UIText& ScreenLabel(platform::GameObject& object, const std::string& text, float size,
                                     platform::Color colour) {
    auto& label = object.addComponent<platform::UIText>();
    label.text = text;
    label.fontSize = size;
    label.enableWordWrapping = true;
    label.enableAutoSizing = true;
    label.fontSizeMax = size;
    label.fontSizeMin = size * 0.5f;
    label.setColor(colour);
    label.raycastTarget = false;
    return label;
}

// A placed part made a button: its rectangle, drawn in `colour`, takes the clicks, and a white
// label named "Label" across it shows `caption`.
inline platform::GameObject& ScreenButton(platform::GameObject& button, platform::Color colour,
                                          const std::string& caption, float size) {
    button.addComponent<platform::Image>().setColor(colour);
    button.addComponent<platform::Button>();
    ScreenLabel(AnchoredScreenPart(button, "Label", {0.0f, 0.0f}, {1.0f, 1.0f}), caption, size,
                platform::Color::white());
    return button;
}

// A new button named `name` that fills the share of its parent between the anchors.
inline platform::GameObject& AnchoredScreenButton(platform::GameObject& parent, const std::string& name,
                                                  platform::Vector2 anchorMin, platform::Vector2 anchorMax,
                                                  platform::Color colour, const std::string& caption, float size) {
    return ScreenButton(AnchoredScreenPart(parent, name, anchorMin, anchorMax), colour, caption, size);
}

// A label over a part that draws its own picture or colour: a part of its own, filling it, since
// an object draws one graphic and a label beside a picture on the same object is never seen.
inline platform::UIText& ScreenCaption(platform::GameObject& part, const std::string& text, float size,
                                       platform::Color colour) {
    return ScreenLabel(AnchoredScreenPart(part, "Caption", {0.0f, 0.0f}, {1.0f, 1.0f}), text, size, colour);
}

// A close drawn as the one close every screen shares: the cross, in its own shape wherever the
// close stands and however it is sized. A caption on it would only repeat the cross, so it goes.
inline platform::Image& CloseCross(platform::GameObject& close) {
    auto* image = close.getComponent<platform::Image>();
    if (!image) image = &close.addComponent<platform::Image>();
    image->sprite.name = palette::CloseCrossSprite;
    image->preserveAspect = true;
    image->setColor(platform::Color::white());
    for (platform::UIText* caption : close.getComponentsInChildren<platform::UIText>(true)) {
        if (&caption->gameObject() == &close)
            caption->setEnabled(false);
        else
            caption->gameObject().setActive(false);
    }
    return *image;
}

}  // namespace ombrix::ui
