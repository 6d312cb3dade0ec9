#include "match3/obstacles/slot_layers/FlyingCollectEffect.h"

namespace ombrix::gameplay::match3 {

void FlyingCollectEffect::DestroyFlying(const SpaceObject* landed) {
    if (landed == this) Kill();
}

void FlyingCollectEffect::OnKill() {
    const auto pool = ParentPool();
    if (!pool) {
        SpaceObject::OnKill();
        return;
    }
    if (!isInPool_) pool->Release(*this);
}

}  // namespace ombrix::gameplay::match3
