/*
 * Plain float value types for points, directions and rotations, with the arithmetic defined
 * inline. Operators return new values, except the compound assignments, which change the object in
 * place. Vector2 and Vector3 convert into each other: widening is implicit, narrowing must be
 * spelled out. Quaternion builds rotations from degrees, joins them, applies them to a Vector3 and
 * reads the angles back. Its formulas expect unit length, and nothing here renormalises a
 * quaternion.
 */
#pragma once
// The engine's vector and rotation value types. Equality is the engine's: two vectors are equal
// when the squared length of their difference is below 1e-10 (so a tiny float error still
// compares equal); use exact component tests where exactness matters.
#include <cmath>

#include "platform/base/Mathf.h"

namespace platform {

// Declared ahead because Vector2 has a constructor that takes one.
struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Explicit because z is lost. The body stands after Vector3, whose members it reads.
    explicit Vector2(const Vector3& v);

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // (3, 4) has length 5 and gives (0.6, 0.8). A vector of length 1e-05 or less gives zero, so
    // callers must not count on a unit result.
    Vector2 normalized() const {
        const float m = magnitude();
        return m > 1e-05f ? Vector2(x / m, y / m) : zero();
    }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return Vector2(a.x - b.x, a.y - b.y).magnitude(); }
    static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = Mathf::Clamp01(t);
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // A t outside 0..1 runs past the ends: from 0 to 10, a t of 1.5 gives 15.
    static Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    }
    // Takes one step along the line to the target and never overshoots it. From (0, 0) to (3, 4)
    // with maxDistance 2 the distance is 5, so the result is (1.2, 1.6). A negative maxDistance
    // moves away from the target.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
        const Vector2 d(target.x - current.x, target.y - current.y);
        const float sq = d.sqrMagnitude();
        // The zero test prevents a division by zero below. The sign test is needed because
        // squaring would make a negative maxDistance look like a positive one.
        if (sq == 0.0f || (maxDistance >= 0.0f && sq <= maxDistance * maxDistance)) return target;
        const float m = std::sqrt(sq);
        return {current.x + d.x / m * maxDistance, current.y + d.y / m * maxDistance};
    }
    static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static Vector2 Min(Vector2 a, Vector2 b) { return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)}; }
    static Vector2 Max(Vector2 a, Vector2 b) { return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)}; }
    // Unsigned angle in degrees.
    static float Angle(Vector2 from, Vector2 to) {
        const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
        // A vector of zero length has no direction; the angle is then 0 instead of the NaN that 0
        // / 0 would give.
        if (denominator < 1e-15f) return 0.0f;
        // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns
        // NaN.
        const float dot = Mathf::Clamp(Dot(from, to) / denominator, -1.0f, 1.0f);
        return std::acos(dot) * Mathf::Rad2Deg;
    }
    // The sign comes from the z part of the cross product: positive when the turn is
    // counterclockwise with x right and y up. From right() to up() it is 1 * 1 - 0 * 0 = 1, hence
    // +90.
    static float SignedAngle(Vector2 from, Vector2 to) {
        const float sign = Mathf::Sign(from.x * to.y - from.y * to.x);
        return Angle(from, to) * sign;
    }

    Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    Vector2 operator-() const { return {-x, -y}; }
    Vector2 operator*(float s) const { return {x * s, y * s}; }
    Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // A difference of 0.000005 in x squares to 2.5e-11 and counts as equal; 0.00002 squares to
    // 4e-10 and does not. Such equality is not transitive, so it does not suit hash keys or sorted
    // sets.
    bool operator==(Vector2 o) const {
        const float dx = x - o.x, dy = y - o.y;
        return dx * dx + dy * dy < 9.99999944e-11f;
    }
    bool operator!=(Vector2 o) const { return !(*this == o); }
};

inline Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Lets a Vector2 be passed wherever a Vector3 is expected, placed on the plane z = 0.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit as in the engine

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // The same cut-off as in Vector2: a length of 1e-05 or less yields zero.
    Vector3 normalized() const {
        const float m = magnitude();
        return m > 1e-05f ? Vector3(x / m, y / m, z / m) : zero();
    }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, as swapping the arguments flips the sign. right() and up() give forward().
    static Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
    static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
    // The same steps and the same treatment of a negative maxDistance as in Vector2, with z
    // included.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
        const Vector3 d = target - current;
        const float sq = d.sqrMagnitude();
        if (sq == 0.0f || (maxDistance >= 0.0f && sq <= maxDistance * maxDistance)) return target;
        const float m = std::sqrt(sq);
        return current + d / m * maxDistance;
    }
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }

    Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vector3 operator-() const { return {-x, -y, -z}; }
    Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    bool operator==(Vector3 o) const {
        const float dx = x - o.x, dy = y - o.y, dz = z - o.z;
        return dx * dx + dy * dy + dz * dz < 9.99999944e-11f;
    }
    bool operator!=(Vector3 o) const { return !(*this == o); }
};

inline Vector3 operator*(float s, Vector3 v) { return v * s; }
// Placed here because Vector3 is complete only now; inline so that several source files can
// include the header.
inline Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    Vector4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
    // The same threshold as the shorter vectors, with the squares of all four differences summed.
    bool operator==(Vector4 o) const {
        const float dx = x - o.x, dy = y - o.y, dz = z - o.z, dw = w - o.w;
        return dx * dx + dy * dy + dz * dz + dw * dw < 9.99999944e-11f;
    }
    bool operator!=(Vector4 o) const { return !(*this == o); }
};

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // Makes a default-constructed quaternion the identity; all zeros would not be a rotation.
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Rotation by Euler angles in degrees, applied z, then x, then y (the engine's order).
    static Quaternion Euler(float ex, float ey, float ez) {
        // A quaternion holds the sine and cosine of half the angle. 90 degrees about z alone gives
        // (0, 0, 0.7071, 0.7071).
        const float hx = ex * Mathf::Deg2Rad * 0.5f;
        const float hy = ey * Mathf::Deg2Rad * 0.5f;
        const float hz = ez * Mathf::Deg2Rad * 0.5f;
        const float cx = std::cos(hx), sx = std::sin(hx);
        const float cy = std::cos(hy), sy = std::sin(hy);
        const float cz = std::cos(hz), sz = std::sin(hz);
        // The product qy * qx * qz written out, where the rightmost factor turns first.
        // eulerAngles inverts exactly this order, so the two must change together.
        return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
                cy * cx * cz + sy * sx * sz};
    }
    static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
    // The axis may have any length, since it is normalised first. An axis too short for that
    // becomes zero, and the result then leaves vectors unturned.
    static Quaternion AngleAxis(float degrees, Vector3 axis) {
        const Vector3 n = axis.normalized();
        const float h = degrees * Mathf::Deg2Rad * 0.5f;
        const float s = std::sin(h);
        return {n.x * s, n.y * s, n.z * s, std::cos(h)};
    }

    // a * b turns by b first and then by a, so the operands cannot be swapped.
    Quaternion operator*(const Quaternion& r) const {
        return {w * r.x + x * r.w + y * r.z - z * r.y, w * r.y + y * r.w + z * r.x - x * r.z,
                w * r.z + z * r.w + x * r.y - y * r.x, w * r.w - x * r.x - y * r.y - z * r.z};
    }
    // Expands the quaternion into its rotation matrix and multiplies p by it. For 90 degrees about
    // z, zz and wz are both 1, so right() becomes up().
    Vector3 operator*(Vector3 p) const {
        const float x2 = x * 2.0f, y2 = y * 2.0f, z2 = z * 2.0f;
        const float xx = x * x2, yy = y * y2, zz = z * z2;
        const float xy = x * y2, xz = x * z2, yz = y * z2;
        const float wx = w * x2, wy = w * y2, wz = w * z2;
        return {(1.0f - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
                (xy + wz) * p.x + (1.0f - (xx + zz)) * p.y + (yz - wx) * p.z,
                (xz - wy) * p.x + (yz + wx) * p.y + (1.0f - (xx + yy)) * p.z};
    }
    // Degrees about the z axis, 0..360, for rotations made about z alone (2D boards).
    float zAngle() const {
        // atan2 gives half the angle, so doubling it spans -360 to 360 and one added turn is
        // enough. With z = -0.7071 and w = 0.7071 this is -90, returned as 270.
        const float a = 2.0f * std::atan2(z, w) * Mathf::Rad2Deg;
        return a < 0.0f ? a + 360.0f : a;
    }
    // Euler angles in degrees (each 0..360) in the order Euler builds them: z, then x, then y.
    Vector3 eulerAngles() const {
        // The entry in the second row and third column of the rotation matrix, which equals minus
        // the sine of the x angle.
        const float m12 = 2.0f * (y * z - w * x);
        // Brings an angle into 0..360: -30 becomes 330.
        const auto wrap = [](float degrees) {
            const float a = std::fmod(degrees, 360.0f);
            return a < 0.0f ? a + 360.0f : a;
        };
        float ex = 0.0f, ey = 0.0f, ez = 0.0f;
        // True up to about 89.7 degrees of x. Nearer to 90 both arguments of each atan2 below
        // approach zero, and rounding could carry m12 outside asin's domain.
        if (std::fabs(m12) < 0.99999f) {
            // asin yields only -90..90, so other x angles come back as an equivalent set: (120, 0,
            // 0) reads as (60, 180, 180).
            ex = std::asin(-m12);
            ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y));
            ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z));
        } else {
            // Looking straight up or down: z and y turn about one axis, y takes all of it.
            ex = m12 < 0.0f ? Mathf::PI * 0.5f : -Mathf::PI * 0.5f;
            // ez stays 0. Euler(90, 30, 10) is read back as (90, 20, 0), which is the same
            // rotation.
            ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z));
        }
        return {wrap(ex * Mathf::Rad2Deg), wrap(ey * Mathf::Rad2Deg), wrap(ez * Mathf::Rad2Deg)};
    }
    // For unit quaternions the dot product is the cosine of half the angle between them, so
    // rotations less than about 0.16 degrees apart compare equal.
    bool operator==(const Quaternion& o) const { return x * o.x + y * o.y + z * o.z + w * o.w > 0.999999f; }
    bool operator!=(const Quaternion& o) const { return !(*this == o); }
};

}  // namespace platform
