#pragma once
// Reading a rotation back as Euler angles, in the order Quaternion::Euler builds them (z, then
// x, then y), each 0..360: for code that changes one angle of a rotation and keeps the others.
// At the poles of x the whole turn about the vertical is read as y, and z reads 0.
#include <algorithm>
#include <cmath>

#include "platform/base/Mathf.h"
#include "platform/base/Vector.h"

namespace platform {

inline Vector3 EulerAngles(const Quaternion& q) {
    const auto turn = [](float radians) {
        const float degrees = radians * Mathf::Rad2Deg;
        return degrees < 0.0f ? degrees + 360.0f : degrees;
    };
    const float sinX = std::clamp(-2.0f * (q.y * q.z - q.w * q.x), -1.0f, 1.0f);
    constexpr float Pole = 0.99999f;
    if (std::abs(sinX) >= Pole)
        return {turn(std::asin(sinX)),
                turn(std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z))), 0.0f};
    return {turn(std::asin(sinX)),
            turn(std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1.0f - 2.0f * (q.x * q.x + q.y * q.y))),
            turn(std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1.0f - 2.0f * (q.x * q.x + q.z * q.z)))};
}

}  // namespace platform
