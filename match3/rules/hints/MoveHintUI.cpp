/*
 * Places a hint marker and, on its release, puts it back under the parent remembered when its pool
 * was set.
 */
#include "match3/rules/hints/MoveHintUI.h"

#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3 {

void MoveHintUI::SetData(platform::Transform* parent, platform::Vector3 worldPosition, float rotation) {
    auto& own = transform();
    own.setParent(parent);
    own.setPosition(worldPosition);
    // The current x and y angles are read back so that only the z angle changes.
    const platform::Vector3 angles = own.rotation().eulerAngles();
    own.setRotation(platform::Quaternion::Euler(angles.x, angles.y, rotation));
}

void MoveHintUI::SetParentPool(const std::shared_ptr<GenericObjectPool>& pool) {
    PooledBody::SetParentPool(pool);
    poolRoot_ = transform().parent();
}

void MoveHintUI::OnReleaseToPool() {
    transform().setParent(poolRoot_.get());
    PooledBody::OnReleaseToPool();
}

void MoveHintUI::OnKill() {
    // The base kill runs only when no pool takes the marker back.
    if (ReleaseToParentPool(*this)) return;
    SpaceObject::OnKill();
}

}  // namespace ombrix::gameplay::match3
