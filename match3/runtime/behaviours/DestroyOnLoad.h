#pragma once
// Placed in a scene to remove its object as soon as the scene is loaded (editor-only helpers).
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

class DestroyOnLoad final : public platform::Cloneable<DestroyOnLoad> {
protected:
    void awake() override { gameObject().destroy(); }
};

}  // namespace ombrix::gameplay::match3
