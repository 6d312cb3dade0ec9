#pragma once
// Position, rotation and scale of a GameObject, local to its parent. Every GameObject has one
// as its first component; the hierarchy itself lives in the GameObject. It has no per-frame
// hook, and the scene's passes leave it out: a hook overridden here would never be called.
#include <cstdint>

#include "platform/base/Vector.h"
#include "platform/scene/Component.h"

namespace platform {

// Told of every setting of a transform's local place or rotation, from anywhere: code that copies
// places to many transforms every frame can learn which of them someone else wrote, instead of
// asking each one.
class PlaceWatcher {
public:
    virtual void OnPlaceWritten() = 0;

protected:
    ~PlaceWatcher() = default;
};

class Transform final : public Cloneable<Transform> {
public:
    Vector3 localPosition() const { return localPosition_; }
    Quaternion localRotation() const { return localRotation_; }
    Vector3 localScale() const { return localScale_; }
    void setLocalPosition(Vector3 value) {
        localPosition_ = value;
        countPlaceWrite();
    }
    void setLocalRotation(Quaternion value) {
        localRotation_ = value;
        countPlaceWrite();
    }
    void setLocalScale(Vector3 value) { localScale_ = value; }
    // Euler angles in degrees; the z angle reads back normalised to 0..360.
    void setLocalEulerAngles(Vector3 degrees) {
        localRotation_ = Quaternion::Euler(degrees);
        countPlaceWrite();
    }

    Vector3 position() const;
    Quaternion rotation() const;
    // Component-wise product of the scales up the chain (rotated, sheared scales not modelled).
    Vector3 lossyScale() const;
    void setPosition(Vector3 world);
    void setRotation(Quaternion world);

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    // A direction and length in world space seen from this transform (no position).
    Vector3 InverseTransformVector(Vector3 world) const;

    Transform* parent() const;

    // How many times a place or a rotation was set on this thread, on any transform (scene
    // objects live on the main thread): code that copies places to transforms every frame can
    // tell that no one set one since its last copy, and leave the next copy out.
    static uint64_t placeWrites() { return placeWrites_; }
    // How many times this transform's local place or rotation was set, even to the value it
    // held: code that wrote both can tell by one count that no one wrote them since.
    uint64_t ownPlaceWrites() const { return ownPlaceWrites_; }
    // One watcher at most, told after each count of a place write; null for none. A copy of the
    // transform has none: the watcher watches this one.
    PlaceWatcher* placeWatcher() const { return watcher_.watcher; }
    void setPlaceWatcher(PlaceWatcher* watcher) { watcher_.watcher = watcher; }
    // Keeps the world position and rotation when worldPositionStays, else the local values.
    void setParent(Transform* parent, bool worldPositionStays = true);

private:
    void countPlaceWrite() {
        ++ownPlaceWrites_;
        ++placeWrites_;
        if (watcher_.watcher) watcher_.watcher->OnPlaceWritten();
    }

    // Left behind by a copy.
    struct WatcherSlot {
        WatcherSlot() = default;
        WatcherSlot(const WatcherSlot&) {}
        WatcherSlot& operator=(const WatcherSlot&) { return *this; }
        PlaceWatcher* watcher = nullptr;
    };

    Vector3 localPosition_;
    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    uint64_t ownPlaceWrites_ = 0;
    WatcherSlot watcher_;
    static inline thread_local uint64_t placeWrites_ = 0;
};

Quaternion inverseRotation(Quaternion q);

}  // namespace platform
