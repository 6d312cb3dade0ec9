#pragma once
// The colour family of state modifiers: the graphic switches at once between its normal colour
// and a disabled colour. The normal colour is the colour the graphic had when the modifier was
// created (its scene data), not the designer's field.
#include "platform/base/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class Image;
class SpriteRenderer;
class UIText;
}  // namespace platform

namespace ombrix::utilities::common::ui::statemodifiers {

class ChangeColorBase : public platform::Component {
public:
    ChangeColorBase() = default;
    ChangeColorBase(const ChangeColorBase& other)
        : platform::Component(other), normalColor(other.normalColor), disabledColor(other.disabledColor) {}

    platform::Color normalColor = platform::Color::white();
    platform::Color disabledColor{0.5f, 0.5f, 0.5f, 1.0f};

    void OnChangeToNormalColor() { ChangeToColor(normalColor); }
    void OnChangeToDisabledColor() { ChangeToColor(disabledColor); }

protected:
    // Fetches the graphic, takes its colour as the normal one, then subscribes.
    void awake() override;
    void onDestroy() override { UnsubscribeFromEvents(); }
    virtual void FetchGraphic() = 0;
    virtual platform::Color GraphicColor() const = 0;
    virtual void ChangeToColor(platform::Color color) = 0;
    virtual void SubscribeToEvents() = 0;
    virtual void UnsubscribeFromEvents() = 0;
};

class ChangeImageColorBase : public ChangeColorBase {
protected:
    void FetchGraphic() override;
    platform::Color GraphicColor() const override;
    void ChangeToColor(platform::Color color) override;

    platform::Ref<platform::Image> _image;
};

class ChangeSpriteColorBase : public ChangeColorBase {
protected:
    void FetchGraphic() override;
    platform::Color GraphicColor() const override;
    void ChangeToColor(platform::Color color) override;

    platform::Ref<platform::SpriteRenderer> _spriteRenderer;
};

class ChangeTextColorBase : public ChangeColorBase {
protected:
    void FetchGraphic() override;
    platform::Color GraphicColor() const override;
    void ChangeToColor(platform::Color color) override;

    platform::Ref<platform::UIText> _text;
};

// The button-state family: a button's interactable flag is switched.
class ChangeButtonInteractableBase : public platform::Component {
public:
    void OnChangeToInteractableTrue() { ChangeToState(true); }
    void OnChangeToInteractableFalse() { ChangeToState(false); }
    void ChangeToState(bool isInteractable);

protected:
    void awake() override;
    void onDestroy() override { UnsubscribeFromEvents(); }
    virtual void SubscribeToEvents() = 0;
    virtual void UnsubscribeFromEvents() = 0;

    platform::Ref<platform::Button> button;
};

}  // namespace ombrix::utilities::common::ui::statemodifiers
