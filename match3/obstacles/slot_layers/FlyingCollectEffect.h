#pragma once
// The icon a collection goal flies from a collected item to the goal's widget: a pooled body
// that goes back to its pool when its flight ends, instead of being destroyed, so the next
// collected item flies the same icon.
#include <memory>

#include "match3/model/contents/PooledBody.h"
#include "match3/runtime/space/SpaceObject.h"

namespace ombrix::gameplay::match3 {

class FlyingCollectEffect : public SpaceObject, public PooledBody {
public:
    FlyingCollectEffect() = default;
    // A copy belongs to no pool.
    FlyingCollectEffect(const FlyingCollectEffect& other) : SpaceObject(other) {}
    std::unique_ptr<platform::Component> clone() const override { return std::make_unique<FlyingCollectEffect>(*this); }

    // The end of a flight names the icon it carried: only that icon goes.
    void DestroyFlying(const SpaceObject* landed);

protected:
    // Back to its pool when it has one and is not there yet; an icon without a pool is destroyed.
    void OnKill() override;
};

}  // namespace ombrix::gameplay::match3
