#include "match3/obstacles/slot_layers/FlyingCollectEffect.h"

namespace ombrix::gameplay::match3 {

void FlyingCollectEffect::DestroyFlying(const SpaceObject* landed) {
    if (landed == this) Kill();
}

void FlyingCollectEffect::OnKill() {
    // Unlike a content's body, an icon whose pool is gone is destroyed even if it lay in it.
    if (!ParentPool()) {
        SpaceObject::OnKill();
        return;
    }
    ReleaseToParentPool(*this);
}

}  // namespace ombrix::gameplay::match3
