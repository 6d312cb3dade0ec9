#pragma once
// One edge marker of a hint border: a pooled scene body that the board places on an edge of a
// hinted piece and gives back to its pool when the hint ends. Its pool comes to the board through
// the space's context, wrapped so that no other pool of the scene is taken for it.
#include <memory>

#include "match3/model/contents/PooledBody.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/base/Vector.h"
#include "platform/scene/Ref.h"

namespace platform {
class Transform;
}

namespace ombrix::gameplay::match3 {

class MoveHintUI : public SpaceObject, public PooledBody {
public:
    MoveHintUI() = default;
    // A copy belongs to no pool.
    MoveHintUI(const MoveHintUI& other) : SpaceObject(other) {}
    std::unique_ptr<platform::Component> clone() const override { return std::make_unique<MoveHintUI>(*this); }

    // Under the parent, at the world position, turned about the screen axis by the degrees.
    void SetData(platform::Transform* parent, platform::Vector3 worldPosition, float rotation);

    // The marker rests under the parent it has now whenever it is back in the pool.
    void SetParentPool(const std::shared_ptr<GenericObjectPool>& pool) override;
    void OnReleaseToPool() override;

    platform::Transform* poolRoot() const { return poolRoot_.get(); }

protected:
    // A killed marker goes back to its pool, once; one without a pool is destroyed.
    void OnKill() override;

private:
    platform::Ref<platform::Transform> poolRoot_;
};

// The scene's pool of edge markers, as the board's space context holds it.
struct MoveHintUIPool {
    std::shared_ptr<GenericObjectPool> pool;
};

}  // namespace ombrix::gameplay::match3
