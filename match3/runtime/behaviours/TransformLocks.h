#pragma once
// Components that hold an object's world scale or world rotation whatever its parents do.
#include "match3/runtime/behaviours/BaseBehaviour.h"
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

class LockScale : public platform::Cloneable<LockScale, BaseBehaviour> {
public:
    // Take the world scale to hold from the object when it is created.
    bool initialScale = true;
    platform::Vector3 scale{1.0f, 1.0f, 1.0f};

    // Puts the world scale back to `scale` when it drifted.
    void Hold();

protected:
    void awake() override;
    void update() override { Hold(); }
};

class LockRotation : public platform::Cloneable<LockRotation, BaseBehaviour> {
protected:
    void update() override;
};

}  // namespace ombrix::gameplay::match3
