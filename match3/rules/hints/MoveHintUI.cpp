#include "match3/rules/hints/MoveHintUI.h"

#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3 {

void MoveHintUI::SetData(platform::Transform* parent, platform::Vector3 worldPosition, float rotation) {
    auto& own = transform();
    own.setParent(parent);
    own.setPosition(worldPosition);
    const platform::Vector3 angles = own.rotation().eulerAngles();
    own.setRotation(platform::Quaternion::Euler(angles.x, angles.y, rotation));
}

void MoveHintUI::SetParentPool(const std::shared_ptr<GenericObjectPool>& pool) {
    parentPool_ = pool;
    poolRoot_ = transform().parent();
}

void MoveHintUI::OnReleaseToPool() {
    transform().setParent(poolRoot_.get());
    isInPool_ = true;
}

void MoveHintUI::OnKill() {
    if (isInPool_) return;
    if (const auto pool = ParentPool()) {
        pool->Release(*this);
        return;
    }
    SpaceObject::OnKill();
}

}  // namespace ombrix::gameplay::match3
