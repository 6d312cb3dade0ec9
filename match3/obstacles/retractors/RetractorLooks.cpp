/*
 * Turns the steps of a chain's path into sides, and sides into angles, track images and corner
 * offsets. The functions of RetractorLooks keep no state: a step or a pair of steps gives a side,
 * and that side then picks the angle or the offset.
 */
#include "match3/obstacles/retractors/RetractorLooks.h"

#include <cmath>

#include "platform/base/EulerAngles.h"
#include "platform/scene/Scene.h"

namespace ombrix::gameplay::match3 {

// A further call adds another copy and leaves the earlier one in place.
platform::GameObject* RetractorUnderlayImages::SetLayer(int32_t value) {
    const auto image = underlayItemImageDic.find(value);
    if (image == underlayItemImageDic.end() || !image->second) return nullptr;
    platform::GameObject& own = gameObject();
    if (own.scene() == nullptr) return nullptr;
    return &own.scene()->instantiate(*image->second, &own);
}

Side RetractorLooks::CheckCandyRotation(int2 d) {
    if (d.Y() > 0) return Side::Top;
    if (d.Y() < 0) return Side::Bottom;
    if (d.X() > 0) return Side::Right;
    if (d.X() < 0) return Side::Left;
    return Side::Null;
}

std::optional<float> RetractorLooks::AngleOf(Side side) {
    switch (side) {
        case Side::Right: return 0.0f;
        case Side::Left: return 180.0f;
        case Side::Top: return 90.0f;
        case Side::Bottom: return 270.0f;
        default: return std::nullopt;
    }
}

void RetractorLooks::RotateObject(Side side, platform::Transform& transform) {
    const auto angle = AngleOf(side);
    if (!angle) return;
    const platform::Vector3 kept = platform::EulerAngles(transform.localRotation());
    transform.setLocalEulerAngles({kept.x, kept.y, *angle});
}

// A path that comes in going right, P = (1, 0), and leaves upwards, N = (0, 1), gives BottomRight,
// which UnderlayAngle turns to 270. A zero N keeps the straight side of P; a path that doubles
// back gives Null.
Side RetractorLooks::UnderlaySide(int2 P, int2 N) {
    if (P.X() > 0) {
        if (N.Y() > 0) return Side::BottomRight;
        if (N.Y() < 0) return Side::TopRight;
        return N.X() >= 0 ? Side::Right : Side::Null;
    }
    if (P.X() < 0) {
        if (N.Y() > 0) return Side::BottomLeft;
        if (N.Y() < 0) return Side::TopLeft;
        return N.X() <= 0 ? Side::Left : Side::Null;
    }
    if (P.Y() > 0) {
        if (N.X() > 0) return Side::TopLeft;
        if (N.X() < 0) return Side::TopRight;
        return N.Y() >= 0 ? Side::Top : Side::Null;
    }
    if (P.Y() < 0) {
        if (N.X() > 0) return Side::BottomLeft;
        if (N.X() < 0) return Side::BottomRight;
        return N.Y() <= 0 ? Side::Bottom : Side::Null;
    }
    return Side::Null;
}

std::optional<float> RetractorLooks::UnderlayAngle(Side side) {
    switch (side) {
        case Side::Right:
        case Side::BottomRight: return 270.0f;
        case Side::Left:
        case Side::TopLeft: return 90.0f;
        case Side::Bottom:
        case Side::BottomLeft: return 180.0f;
        default: return std::nullopt;
    }
}

platform::Vector3 RetractorLooks::CornerOffset(Side side) {
    switch (side) {
        case Side::TopLeft: return {0.143f, -0.138f, 0.0f};
        case Side::BottomRight: return {-0.143f, 0.138f, 0.0f};
        case Side::BottomLeft: return {0.138f, 0.143f, 0.0f};
        // This is the TopRight corner's offset, and straight sides would get it too, so it only
        // means something for corners.
        default: return {-0.138f, -0.143f, 0.0f};
    }
}

float RetractorLooks::TurnAngle(float from, float to, float t) {
    // From 270 to 0 the difference is -270, which becomes +90: halfway the angle is 315 and the
    // end is 360, since the result is not wrapped.
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return from + delta * t;
}

}  // namespace ombrix::gameplay::match3
