/*
 * Shows one child by first switching off all direct children, since that loop may include the
 * chosen one.
 */
#include "ui/buttons/SceneHelpers.h"

#include "platform/scene/GameObject.h"

namespace ombrix::ui {

void ParentTransform::EnableSingleChild(platform::GameObject& child) {
    platform::GameObject& self = gameObject();
    for (size_t i = 0; i < self.childCount(); ++i) self.child(i).setActive(false);
    child.setActive(true);
}

}  // namespace ombrix::ui
