/*
 * Gives the colour and button modifiers their shared start-up, in which each looks up its
 * component before it subscribes, and supplies the read and paint overloads through which one
 * template drives three graphic types.
 */
#include "ui/statemodifiers/ChangeColorBase.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/render/Renderers.h"
#include "platform/scene/GameObject.h"

namespace ombrix::utilities::common::ui::statemodifiers {

void ChangeColorBase::awake() {
    FetchGraphic();
    // Needs the fetch above: without a graphic, GraphicColor returns normalColor, so the field's
    // own value stays.
    normalColor = GraphicColor();
    SubscribeToEvents();
}

platform::Color ColourOf(const platform::Image& image) { return image.color(); }
platform::Color ColourOf(const platform::SpriteRenderer& sprite) { return sprite.color; }
platform::Color ColourOf(const platform::UIText& text) { return text.color(); }
void Paint(platform::Image& image, platform::Color color) { image.setColor(color); }
void Paint(platform::SpriteRenderer& sprite, platform::Color color) { sprite.color = color; }
void Paint(platform::UIText& text, platform::Color color) { text.setColor(color); }

void ChangeButtonInteractableBase::awake() {
    button = gameObject().getComponent<platform::Button>();
    SubscribeToEvents();
}

void ChangeButtonInteractableBase::ChangeToState(bool isInteractable) {
    // With no button on the object, the signal has no effect.
    if (button) button->interactable = isInteractable;
}

}  // namespace ombrix::utilities::common::ui::statemodifiers
