#include "match3/runtime/behaviours/TransformLocks.h"

#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3 {

void LockScale::awake() {
    if (initialScale) scale = transform().lossyScale();
}

void LockScale::Hold() {
    auto& own = transform();
    const platform::Vector3 d = own.lossyScale() - scale;
    if (d.sqrMagnitude() < 1e-10f) return;
    // A root object has no parent to undo: its local scale is its world scale.
    const platform::Transform* parent = own.parent();
    own.setLocalScale(parent ? parent->InverseTransformVector(scale) : scale);
}

void LockRotation::update() { transform().setRotation(platform::Quaternion::identity()); }

}  // namespace ombrix::gameplay::match3
