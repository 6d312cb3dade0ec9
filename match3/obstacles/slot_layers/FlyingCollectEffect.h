#pragma once
// The icon a collection goal flies from a collected item to the goal's widget: a pooled body
// that goes back to its pool when its flight ends, instead of being destroyed, so the next
// collected item flies the same icon.
#include <memory>

#include "match3/model/ports/ObjectPools.h"
#include "match3/runtime/space/SpaceObject.h"

namespace ombrix::gameplay::match3 {

class FlyingCollectEffect : public SpaceObject, public IPooledObject {
public:
    FlyingCollectEffect() = default;
    // A copy belongs to no pool.
    FlyingCollectEffect(const FlyingCollectEffect& other) : SpaceObject(other) {}
    std::unique_ptr<platform::Component> clone() const override { return std::make_unique<FlyingCollectEffect>(*this); }

    // The end of a flight names the icon it carried: only that icon goes.
    void DestroyFlying(const SpaceObject* landed);

    std::shared_ptr<GenericObjectPool> ParentPool() const override { return parentPool_.lock(); }
    bool IsInPool() const override { return isInPool_; }
    void SetParentPool(const std::shared_ptr<GenericObjectPool>& pool) override { parentPool_ = pool; }
    void OnReleaseToPool() override { isInPool_ = true; }
    void OnGetFromPool() override { isInPool_ = false; }

protected:
    // Back to its pool when it has one and is not there yet; an icon without a pool is destroyed.
    void OnKill() override;

private:
    std::weak_ptr<GenericObjectPool> parentPool_;
    bool isInPool_ = false;
};

}  // namespace ombrix::gameplay::match3
