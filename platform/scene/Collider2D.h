#pragma once
// 2D colliders and the one query the game asks of them: every collider under a world point.
// A box collider is an axis-aligned rectangle around its transform's world position (plus its
// offset), sized by its size times the transform's world scale. Colliders join the world in the
// order they wake and leave it when destroyed; a point query answers the colliders that take part
// in the frame and hold the point, in that order, as the engine's all-hits cast does.
#include <vector>

#include "platform/base/Vector.h"
#include "platform/scene/Component.h"

namespace platform {

class BoxCollider2D final : public Cloneable<BoxCollider2D> {
public:
    BoxCollider2D() = default;
    BoxCollider2D(const BoxCollider2D& other)
        : Cloneable<BoxCollider2D>(other), size(other.size), offset(other.offset) {}
    ~BoxCollider2D() override;

    Vector2 size = Vector2::one();
    Vector2 offset = Vector2::zero();

    bool OverlapPoint(Vector2 point) const;

protected:
    void awake() override;
    void onDestroy() override;

private:
    bool registered_ = false;
};

class Physics2D {
public:
    // The colliders holding `point`, in the order they joined.
    static std::vector<BoxCollider2D*> OverlapPointAll(Vector2 point);
    // The engine's cast with a zero direction is this point query; a cast with a direction
    // is not needed by the game.
    static std::vector<BoxCollider2D*> RaycastAll(Vector2 origin) { return OverlapPointAll(origin); }
    // Colliders in the world now.
    static size_t ColliderCount();
};

}  // namespace platform
