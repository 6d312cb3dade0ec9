#pragma once
// An orthographic camera looking along +z from its transform. Screen points are pixels with the
// origin at the lower left of the screen record; their z is the distance in front of the camera.
#include "platform/base/Vector.h"
#include "platform/scene/Component.h"

namespace platform {

class Camera final : public Cloneable<Camera> {
public:
    // Half the visible height in world units.
    float orthographicSize() const { return orthographicSize_; }
    void setOrthographicSize(float size) { orthographicSize_ = size; }
    // Width over height of the screen record.
    float aspect() const;

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    // The point as fractions of the camera's view: (0, 0) its lower left, (1, 1) its upper right.
    Vector3 WorldToViewportPoint(Vector3 world) const;

private:
    float orthographicSize_ = 5.0f;
};

}  // namespace platform
