#include "apps/window/DeveloperPopup.h"

#include <string>

#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"

namespace platform::sdl {

namespace {

// A light panel, a dark title and a green button with a white label.
constexpr Color panelColour{0.9f, 0.9f, 0.9f, 1.0f};
constexpr Color titleColour{0.05f, 0.05f, 0.1f, 1.0f};
constexpr Color buttonColour{0.16f, 0.67f, 0.35f, 1.0f};
constexpr Color labelColour{1.0f, 1.0f, 1.0f, 1.0f};
// Canvas units, centred on the screen: the panel, the title above its middle, the button below.
constexpr Vector2 panelSize{320, 220};
constexpr Vector2 titleAt{0, 60};
constexpr Vector2 titleSize{280, 50};
constexpr float titleFont = 34.0f;
constexpr Vector2 buttonAt{0, -50};
constexpr Vector2 buttonSize{160, 64};
constexpr float labelFont = 24.0f;

RectTransform& Place(GameObject& object, Vector2 at, Vector2 size) {
    auto& rect = object.addComponent<RectTransform>();
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return rect;
}

RectTransform& Stretch(GameObject& object) {
    auto& rect = object.addComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    return rect;
}

UIText& AddText(GameObject& object, const char* text, float size, Color colour) {
    auto& label = object.addComponent<UIText>();
    label.text = text;
    label.fontSize = size;
    label.setColor(colour);
    label.raycastTarget = false;
    return label;
}

// The popup's content: the panel with its title and its close button.
std::shared_ptr<GameObject> Content() {
    std::shared_ptr<GameObject> panel = GameObject::createDetached("Content_Developer");
    Place(*panel, {0, 0}, panelSize);
    panel->addComponent<Image>().setColor(panelColour);
    GameObject& heading = panel->createChild("Title");
    Place(heading, titleAt, titleSize);
    AddText(heading, DeveloperPopup::title, titleFont, titleColour);
    GameObject& close = panel->createChild("Close");
    Place(close, buttonAt, buttonSize);
    close.addComponent<Image>().setColor(buttonColour);
    close.addComponent<Button>();
    GameObject& label = close.createChild("Label");
    Stretch(label);
    AddText(label, DeveloperPopup::closeLabel, labelFont, labelColour);
    return panel;
}

}  // namespace

DeveloperPopup::~DeveloperPopup() { opened_.disconnect(); }

void DeveloperPopup::Build() {
    popup_ = std::make_shared<ombrix::ui::popups::Popup>(name);
    popup_->SetContentTemplate(Content());
    catalog_->Add(popup_);
    opened_ = manager_->PopupOpened.connect(
        [this](const std::shared_ptr<ombrix::ui::popups::Popup>& opened) { WireClose(opened); });
}

void DeveloperPopup::Open() {
    if (!popup_) Build();
    if (IsOpen()) return;
    manager_->OpenPopup(popup_);
}

bool DeveloperPopup::IsOpen() const { return popup_ && manager_->IsPopupInStack(popup_); }

void DeveloperPopup::WireClose(const std::shared_ptr<ombrix::ui::popups::Popup>& opened) {
    if (opened != popup_ || !popup_->ObjectInScene) return;
    // The window holds the instantiated content as its last child.
    GameObject& window = *popup_->ObjectInScene.get();
    if (window.childCount() == 0) return;
    // The stack shows a popup again when one above it closes; its button is wired once.
    if (wired_.get() == &window) return;
    wired_ = window;
    GameObject& panel = window.child(window.childCount() - 1);
    for (size_t i = 0; i < panel.childCount(); ++i) {
        auto* button = panel.child(i).getComponent<Button>();
        if (!button) continue;
        button->onClick.AddListener([this] {
            if (manager_->IsPopupActive(popup_)) manager_->ClosePopup(popup_);
        });
    }
}

}  // namespace platform::sdl
