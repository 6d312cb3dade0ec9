/*
 * Derives world values by recursing through the parents on every call; nothing is cached, so the
 * cost grows with depth. The world setters convert to local values and go through the local
 * setters, which count the write and tell the watcher.
 */
#include "platform/scene/Transform.h"

#include "platform/scene/GameObject.h"

namespace platform {

namespace {

// An axis scaled to zero cannot be undone; it maps to 0 rather than to infinity.
float inverseOrZero(float f) { return f == 0.0f ? 0.0f : 1.0f / f; }

}  // namespace

// The conjugate over the squared length, so a quaternion that is not of unit length is inverted
// too; an all-zero one gives identity instead of dividing by zero.
Quaternion inverseRotation(Quaternion q) {
    const float norm = q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w;
    if (norm == 0.0f) return Quaternion::identity();
    return {-q.x / norm, -q.y / norm, -q.z / norm, q.w / norm};
}

Transform* Transform::parent() const {
    GameObject* parentObject = gameObject().parent();
    return parentObject ? &parentObject->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move: unrotated, with scale 2 and position x = 3, local x = 1
    // becomes 5 in the parent.
    const Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    const Transform* up = parent();
    return up ? up->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    const Transform* up = parent();
    // The parents are undone first, then this transform's own steps in reverse order: x = 5 goes
    // back as (5 - 3) / 2 = 1.
    const Vector3 inParent = up ? up->InverseTransformPoint(world) : world;
    const Vector3 unrotated = inverseRotation(localRotation_) * (inParent - localPosition_);
    return {unrotated.x * inverseOrZero(localScale_.x), unrotated.y * inverseOrZero(localScale_.y),
            unrotated.z * inverseOrZero(localScale_.z)};
}

Vector3 Transform::InverseTransformVector(Vector3 world) const {
    const Transform* up = parent();
    const Vector3 inParent = up ? up->InverseTransformVector(world) : world;
    const Vector3 unrotated = inverseRotation(localRotation_) * inParent;
    return {unrotated.x * inverseOrZero(localScale_.x), unrotated.y * inverseOrZero(localScale_.y),
            unrotated.z * inverseOrZero(localScale_.z)};
}

Vector3 Transform::position() const {
    const Transform* up = parent();
    return up ? up->TransformPoint(localPosition_) : localPosition_;
}

Quaternion Transform::rotation() const {
    const Transform* up = parent();
    return up ? up->rotation() * localRotation_ : localRotation_;
}

Vector3 Transform::lossyScale() const {
    const Transform* up = parent();
    return up ? Vector3::Scale(up->lossyScale(), localScale_) : localScale_;
}

void Transform::setPosition(Vector3 world) {
    const Transform* up = parent();
    setLocalPosition(up ? up->InverseTransformPoint(world) : world);
}

void Transform::setRotation(Quaternion world) {
    const Transform* up = parent();
    // World rotation is parent times local, so the parent's inverse must multiply from the left.
    setLocalRotation(up ? inverseRotation(up->rotation()) * world : world);
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    gameObject().setParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

}  // namespace platform
