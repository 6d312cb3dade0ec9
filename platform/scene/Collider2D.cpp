/*
 * Keeps one list of woken box colliders and answers point queries by testing each in turn. Waking
 * adds a collider and destruction removes it, with its registered flag keeping the two paired. The
 * list holds bare pointers, so a collider must leave it before its memory goes.
 */
#include "platform/scene/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace platform {

namespace {

// The main thread's world: every scene's colliders, in the order they woke.
std::vector<BoxCollider2D*>& World2D() {
    static std::vector<BoxCollider2D*> colliders;
    return colliders;
}

void Leave2DWorld(BoxCollider2D* collider) {
    auto& world = World2D();
    world.erase(std::remove(world.begin(), world.end(), collider), world.end());
}

}  // namespace

BoxCollider2D::~BoxCollider2D() {
    // Covers a collider freed while still listed; after onDestroy the flag is already clear.
    if (registered_) Leave2DWorld(this);
}

void BoxCollider2D::awake() {
    if (registered_) return;
    World2D().push_back(this);
    registered_ = true;
}

void BoxCollider2D::onDestroy() {
    if (!registered_) return;
    Leave2DWorld(this);
    registered_ = false;
}

bool BoxCollider2D::OverlapPoint(Vector2 point) const {
    const Vector3 centre = transform().position();
    const Vector3 scale = transform().lossyScale();
    // A mirrored scale must not give a negative extent: size 2 at scale -3 gives a half width of
    // 3, while an offset of 1 still moves the centre by -3. Points on the edge count as inside.
    const float halfWidth = std::fabs(size.x * scale.x) * 0.5f;
    const float halfHeight = std::fabs(size.y * scale.y) * 0.5f;
    const float x = centre.x + offset.x * scale.x;
    const float y = centre.y + offset.y * scale.y;
    return point.x >= x - halfWidth && point.x <= x + halfWidth && point.y >= y - halfHeight &&
           point.y <= y + halfHeight;
}

std::vector<BoxCollider2D*> Physics2D::OverlapPointAll(Vector2 point) {
    std::vector<BoxCollider2D*> hits;
    for (auto* collider : World2D())
        if (collider->isActiveAndEnabled() && collider->OverlapPoint(point)) hits.push_back(collider);
    return hits;
}

size_t Physics2D::ColliderCount() { return World2D().size(); }

}  // namespace platform
