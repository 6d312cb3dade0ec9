#pragma once
// A scene's popup stack for tests: the UI scene, a popup layer with the shared background, the
// runner of the stack's routines and a catalog to which a test adds plain popups by name.
#include <memory>
#include <string>

#include "foundation/common/CoroutineRunner.h"
#include "platform/di/DiContainer.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "tests/ui/UiScene.h"
#include "ui/popups/PopupAssets.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {

struct PopupStack {
    PopupStack() {
        runnerObject.addComponent<ombrix::utilities::common::CoroutineRunner>();
        background.addComponent<platform::Image>();
        manager = std::make_shared<ombrix::ui::popups::PopupManager>(
            layer.transform(), &background.transform(),
            *runnerObject.getComponent<ombrix::utilities::common::CoroutineRunner>(), container, catalog);
    }
    // A popup's template or open window may hold the stack its buttons act on; the scenes forget
    // their open popups and clear their catalogue when they end, and so does the stack here.
    ~PopupStack() {
        manager->ForgetStack();
        catalog->Clear();
    }
    PopupStack(const PopupStack&) = delete;
    PopupStack& operator=(const PopupStack&) = delete;

    // A popup without animations, whose content is one rectangle.
    std::shared_ptr<ombrix::ui::popups::Popup> Add(const std::string& name) {
        auto popup = std::make_shared<ombrix::ui::popups::Popup>(name);
        std::shared_ptr<platform::GameObject> content = platform::GameObject::createDetached("Content_" + name);
        content->addComponent<platform::RectTransform>();
        popup->SetContentTemplate(content);
        catalog->Add(popup);
        return popup;
    }
    bool InStack(const std::string& name) const { return manager->IsPopupInStack(catalog->LoadPopup(name)); }
    // Bottom first, by name.
    std::string Names() const {
        std::string names;
        for (const auto& popup : manager->PopupStack()) names += (names.empty() ? "" : " ") + popup->name();
        return names;
    }

    UiScene ui;
    platform::GameObject& runnerObject = ui.scene.createGameObject("Runner");
    platform::GameObject& layer = ui.Rect("Popups");
    platform::GameObject& background = ui.Rect("Background", &layer);
    platform::DiContainer container;
    std::shared_ptr<ombrix::ui::popups::PopupCatalog> catalog = std::make_shared<ombrix::ui::popups::PopupCatalog>();
    std::shared_ptr<ombrix::ui::popups::PopupManager> manager;
};

}  // namespace velmora_test
