/*
 * Readies a popup's content and finds it again in the built window. Closes are crossed while the
 * content can still be changed, before it becomes the const template.
 */
#include "ui/popups/Popup.h"

#include <algorithm>
#include <cctype>

#include "platform/canvas/Button.h"
#include "platform/scene/Transform.h"
#include "ui/layout/ScreenParts.h"

namespace ombrix::ui::popups {

// The case is ignored and the word may stand anywhere, so a button named "Enclosed" counts too.
bool IsCloseButton(const platform::GameObject& object) {
    if (!object.getComponent<platform::Button>()) return false;
    std::string lower = object.name();
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("close") != std::string::npos;
}

void CrossTheCloses(platform::GameObject& content) {
    if (IsCloseButton(content)) CloseCross(content);
    for (size_t i = 0; i < content.childCount(); ++i) CrossTheCloses(content.child(i));
}

std::shared_ptr<Popup> PopupFrom(const std::string& name, std::shared_ptr<platform::GameObject> content) {
    if (content) CrossTheCloses(*content);
    // The cast to const picks the overload that makes the popup; without it this function would
    // call itself without end.
    return PopupFrom(name, std::shared_ptr<const platform::GameObject>(std::move(content)));
}

platform::Transform* Popup::PopupTransformInScene() const {
    platform::GameObject* window = ObjectInScene.get();
    if (!window || window->childCount() == 0) return nullptr;
    // The content must stay the last child: one appended after it would be taken for the content.
    return &window->child(window->childCount() - 1).transform();
}

float Popup::PlayPopInAnimation(platform::Transform& popupTransform) {
    return popInAnimation ? popInAnimation->PlayAnimation(popupTransform) : 0.0f;
}

float Popup::PlayPopOutAnimation(platform::Transform& popupTransform) {
    return popOutAnimation ? popOutAnimation->PlayAnimation(popupTransform) : 0.0f;
}

}  // namespace ombrix::ui::popups
