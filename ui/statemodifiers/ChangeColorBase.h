#pragma once
// The colour family of state modifiers: the graphic switches at once between its normal colour
// and a disabled colour. The normal colour is the colour the graphic had when the modifier was
// created (its scene data), not the designer's field.
#include "platform/base/Color.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/render/Renderers.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"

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

// How the colour bases read and paint each kind of graphic.
platform::Color ColourOf(const platform::Image& image);
platform::Color ColourOf(const platform::SpriteRenderer& sprite);
platform::Color ColourOf(const platform::UIText& text);
void Paint(platform::Image& image, platform::Color color);
void Paint(platform::SpriteRenderer& sprite, platform::Color color);
void Paint(platform::UIText& text, platform::Color color);

// The colour base over one kind of graphic on the same object, read and painted through the
// graphic's own colour.
template <class G>
class ChangeGraphicColorBase : public ChangeColorBase {
protected:
    void FetchGraphic() override { graphic_ = gameObject().template getComponent<G>(); }
    platform::Color GraphicColor() const override { return graphic_ ? ColourOf(*graphic_) : normalColor; }
    void ChangeToColor(platform::Color color) override {
        if (G* graphic = graphic_.get()) Paint(*graphic, color);
    }

    // The graphic it drives: the engine UI image, the world sprite or the UI text.
    platform::Ref<G> graphic_;
};

using ChangeImageColorBase = ChangeGraphicColorBase<platform::Image>;
using ChangeSpriteColorBase = ChangeGraphicColorBase<platform::SpriteRenderer>;
using ChangeTextColorBase = ChangeGraphicColorBase<platform::UIText>;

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
