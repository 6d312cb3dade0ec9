#include "ui/statemodifiers/ChangeColorBase.h"

#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/render/Renderers.h"
#include "platform/scene/GameObject.h"

namespace ombrix::utilities::common::ui::statemodifiers {

void ChangeColorBase::awake() {
    FetchGraphic();
    normalColor = GraphicColor();
    SubscribeToEvents();
}

void ChangeImageColorBase::FetchGraphic() { _image = gameObject().getComponent<platform::Image>(); }
platform::Color ChangeImageColorBase::GraphicColor() const { return _image ? _image->color() : normalColor; }
void ChangeImageColorBase::ChangeToColor(platform::Color color) {
    if (_image) _image->setColor(color);
}

void ChangeSpriteColorBase::FetchGraphic() { _spriteRenderer = gameObject().getComponent<platform::SpriteRenderer>(); }
platform::Color ChangeSpriteColorBase::GraphicColor() const {
    return _spriteRenderer ? _spriteRenderer->color : normalColor;
}
void ChangeSpriteColorBase::ChangeToColor(platform::Color color) {
    if (_spriteRenderer) _spriteRenderer->color = color;
}

void ChangeTextColorBase::FetchGraphic() { _text = gameObject().getComponent<platform::UIText>(); }
platform::Color ChangeTextColorBase::GraphicColor() const { return _text ? _text->color() : normalColor; }
void ChangeTextColorBase::ChangeToColor(platform::Color color) {
    if (_text) _text->setColor(color);
}

void ChangeButtonInteractableBase::awake() {
    button = gameObject().getComponent<platform::Button>();
    SubscribeToEvents();
}

void ChangeButtonInteractableBase::ChangeToState(bool isInteractable) {
    if (button) button->interactable = isInteractable;
}

}  // namespace ombrix::utilities::common::ui::statemodifiers
