/*
 * Offers stateless helpers that take vectors and rectangles by value and return new ones, so the
 * caller's own value stays as it was. The length helpers written out here take the direction from
 * FastNormalized and multiply it by the wanted length, and the size helpers all pass through the
 * Resize that takes a vector.
 */
#pragma once
// Small operations over the engine's vectors and rectangles. Angles are degrees, counter-
// clockwise from the x axis, y up.
#include <functional>

#include "core/FloatRange.h"
#include "match3/runtime/Asix3D.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

struct ExtensionsUnityEngine {
    using Vector2 = platform::Vector2;
    using Vector3 = platform::Vector3;
    using Rect = platform::Rect;

    static Vector2 To2D(Vector3 v, Asix3D plane = Asix3D::XY, bool inverse = false);
    static Vector3 To3D(Vector2 v, float depth = 0.0f, Asix3D plane = Asix3D::XY, bool inverse = false);

    static Vector3 Scale(Vector3 v, float x, float y, float z) { return {v.x * x, v.y * y, v.z * z}; }
    static Vector2 Scale(Vector2 v, float x, float y) { return {v.x * x, v.y * y}; }
    static Vector3 Multiply(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // A zero in b gives an infinity, or not-a-number when a is zero there too; IsNaN reports just
    // the second.
    static Vector3 Divide(Vector3 a, Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }

    static float FastMagnitude(Vector2 v);
    static float FastMagnitude(Vector3 v);
    static Vector2 FastNormalized(Vector2 v);
    // No zero guard: the zero vector gives non-finite components.
    static Vector3 FastNormalized(Vector3 v);
    static Vector2 WithMagnitude(Vector2 v, float magnitude) { return FastNormalized(v) * magnitude; }
    // The callback receives the present length and returns the wanted one; a negative result turns
    // the vector round.
    static Vector2 ChangeMagnitude(Vector2 v, const std::function<float(float)>& change) {
        return FastNormalized(v) * change(FastMagnitude(v));
    }
    static Vector2 ClampMagnitude(Vector2 v, float min, float max);
    static Vector2 ClampMagnitude(Vector2 v, const FloatRange& range) {
        return FastNormalized(v) * range.Clamp(FastMagnitude(v));
    }

    static Vector2 Rotate(Vector2 v, float degrees);
    // 0..180 from the x axis; with `full`, 360 minus that below the x axis.
    static float Angle(Vector2 v, bool full = false);
    // With y up, (1, 0) becomes (0, -1) clockwise and (0, 1) otherwise; the length is unchanged.
    static Vector2 Perpendicular(Vector2 v, bool clockwise) {
        return clockwise ? Vector2(v.y, -v.x) : Vector2(-v.y, v.x);
    }
    // The perpendicular on the side of `up`.
    static Vector2 Perpendicular(Vector2 v, Vector2 up) {
        // A negative value means the counter-clockwise perpendicular points along up: v (1, 0)
        // with up (0, 1) gives -1, so (0, 1) is taken. When up is parallel to v the value is 0 and
        // the clockwise one is returned.
        return v.y * up.x - v.x * up.y < 0.0f ? Vector2(-v.y, v.x) : Vector2(v.y, -v.x);
    }
    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    // The comparison is exact: a rounding remainder such as 0.000001 already counts as not empty.
    static bool IsEmpty(Vector2 v) { return v.x == 0.0f && v.y == 0.0f; }
    static bool IsEmpty(Vector3 v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }
    // True when any component is not a number.
    static bool IsNaN(float v);
    static bool IsNaN(Vector2 v) { return IsNaN(v.x) || IsNaN(v.y); }
    static bool IsNaN(Vector3 v) { return IsNaN(v.x) || IsNaN(v.y) || IsNaN(v.z); }

    static Vector2 ChangeX(Vector2 v, float x) { return {x, v.y}; }
    static Vector2 ChangeY(Vector2 v, float y) { return {v.x, y}; }
    static Vector3 ChangeX(Vector3 v, float x) { return {x, v.y, v.z}; }
    static Vector3 ChangeY(Vector3 v, float y) { return {v.x, y, v.z}; }
    static Vector3 ChangeZ(Vector3 v, float z) { return {v.x, v.y, z}; }

    // The same centre, a new size.
    static Rect Resize(Rect rect, Vector2 size);
    static Rect Resize(Rect rect, float width, float height) { return Resize(rect, Vector2(width, height)); }
    static Rect Resize(Rect rect, float side) { return Resize(rect, Vector2(side, side)); }
    // The delta is the total change, split evenly as the centre stays: width 4 with delta 2
    // becomes 6, one unit more on each side. A negative delta shrinks.
    static Rect GrowSize(Rect rect, Vector2 delta) {
        return Resize(rect, Vector2(rect.width + delta.x, rect.height + delta.y));
    }
    static Rect GrowSize(Rect rect, float dw, float dh) { return GrowSize(rect, Vector2(dw, dh)); }
    static Rect GrowSize(Rect rect, float offset) { return GrowSize(rect, Vector2(offset, offset)); }
};

}  // namespace ombrix::gameplay::match3
