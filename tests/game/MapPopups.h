#pragma once
// The popups of the scene the game shows, as the map's tests read them: its popup stack, the
// name of the popup on top ("" with none) and a part of that popup by name, shown or not.
#include <memory>
#include <string>

#include "app/composition/GameRoot.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {

inline std::shared_ptr<ombrix::ui::popups::PopupManager> ScenePopups(velmora::app::GameRoot& root) {
    return root.SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
}

inline std::string TopPopupName(velmora::app::GameRoot& root) {
    const auto top = ScenePopups(root)->ActivePopup();
    return top ? top->name() : std::string();
}

inline platform::GameObject* InTopPopup(velmora::app::GameRoot& root, const std::string& name) {
    auto* window = ScenePopups(root)->ActivePopupObjectInScene();
    if (!window) return nullptr;
    for (auto* rect : window->getComponentsInChildren<platform::RectTransform>(true))
        if (rect->gameObject().name() == name) return &rect->gameObject();
    return nullptr;
}

}  // namespace velmora_test
