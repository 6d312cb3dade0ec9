/*
 * Converts points between screen pixels, fractions of the view and world space, with the
 * orthographic size fixing the visible height and the screen's aspect giving the width; world to
 * screen goes through the viewport step, while screen to world undoes both at once, so the two
 * directions must change together.
 */
#include "platform/scene/Camera.h"

#include "platform/scene/Screen.h"
#include "platform/scene/Transform.h"

namespace platform {

float Camera::aspect() const {
    const int height = Screen::height();
    // A screen without height counts as square, which avoids a division by zero.
    return height > 0 ? static_cast<float>(Screen::width()) / static_cast<float>(height) : 1.0f;
}

// The camera ignores the scale of its transform, as the engine's does.
Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    const float width = static_cast<float>(Screen::width());
    const float height = static_cast<float>(Screen::height());
    const float vx = width > 0.0f ? screen.x / width : 0.0f;
    const float vy = height > 0.0f ? screen.y / height : 0.0f;
    // With size 5 on a 1920 by 1080 screen, pixel (1920, 540) gives fractions (1, 0.5) and the
    // local point (8.89, 0), the middle of the right edge.
    const Vector3 local((vx * 2.0f - 1.0f) * orthographicSize_ * aspect(), (vy * 2.0f - 1.0f) * orthographicSize_,
                        screen.z);
    return transform().position() + transform().rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = inverseRotation(transform().rotation()) * (world - transform().position());
    const float halfWidth = orthographicSize_ * aspect();
    const float vx = halfWidth != 0.0f ? (local.x / halfWidth + 1.0f) * 0.5f : 0.0f;
    const float vy = orthographicSize_ != 0.0f ? (local.y / orthographicSize_ + 1.0f) * 0.5f : 0.0f;
    return {vx, vy, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector3 viewport = WorldToViewportPoint(world);
    return {viewport.x * static_cast<float>(Screen::width()), viewport.y * static_cast<float>(Screen::height()),
            viewport.z};
}

}  // namespace platform
