#pragma once
// Makes one animated text from its template: cloned under its parent through the container (so
// its components get their services) and answered by its component T. Without a template, a
// parent in a scene or the component, the failure is logged under the caller's name, nothing is
// left behind and the answer is null.
#include <string>

#include "foundation/extensions/ContainerExtensions.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace ombrix::ui::texts {

template <class T>
T* InstantiateText(platform::DiContainer& container, const platform::GameObject* textTemplate,
                   platform::Transform* parent, const std::string& caller) {
    if (!textTemplate || !parent || !parent->gameObject().scene()) {
        platform::Log::error(caller + " | no text template or parent to show it under.");
        return nullptr;
    }
    platform::Transform& made = extentionsassembly::ContainerExtensions::InstantiatePrefab(
        container, textTemplate->transform(), *parent->gameObject().scene(), &parent->gameObject());
    T* component = made.gameObject().getComponent<T>();
    if (!component) {
        platform::Log::error(caller + " | the text template lacks its component.");
        made.gameObject().destroy();
    }
    return component;
}

}  // namespace ombrix::ui::texts
