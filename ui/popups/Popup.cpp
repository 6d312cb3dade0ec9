#include "ui/popups/Popup.h"

#include "platform/scene/Transform.h"

namespace ombrix::ui::popups {

platform::Transform* Popup::PopupTransformInScene() const {
    platform::GameObject* window = ObjectInScene.get();
    if (!window || window->childCount() == 0) return nullptr;
    return &window->child(window->childCount() - 1).transform();
}

float Popup::PlayPopInAnimation(platform::Transform& popupTransform) {
    return popInAnimation ? popInAnimation->PlayAnimation(popupTransform) : 0.0f;
}

float Popup::PlayPopOutAnimation(platform::Transform& popupTransform) {
    return popOutAnimation ? popOutAnimation->PlayAnimation(popupTransform) : 0.0f;
}

}  // namespace ombrix::ui::popups
