/*
 * Builds the ribbon in two stages: FillMesh first computes vertices, texture coordinates and
 * triangles into the line's own lists, then copies them to the builder. The Thread type runs
 * through BuildThread, optionally on a smoothed copy of the points, and the other types through
 * BuildBricks. Both take neighbouring points from GetPoint, which also answers for indices just
 * past either end. The lists are scratch space that each FillMesh call starts afresh, while the
 * input points stay as they were.
 */
#include "match3/runtime/mesh/QLine.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Mathf.h"

namespace ombrix::gameplay::match3 {

using platform::Mathf;
using platform::Vector2;
using platform::Vector3;

namespace {

Vector2 TurnCounterClockwise(Vector2 v) { return {-v.y, v.x}; }

// Vectors no longer than 0.00001 become zero, so coincident points yield no direction instead of a
// division by almost nothing.
Vector2 Normalised(Vector2 v) {
    const float length = v.magnitude();
    return length > 0.00001f ? v / length : Vector2::zero();
}

// The z component carries an angle in radians, not a unit length: a direction along +x gives 0 +
// 90 degrees, about 1.571.
Vector3 DirectionNormal(Vector2 direction) {
    const float angle = Vector2::Angle(Vector2::right(), direction);
    return {0.0f, 0.0f, (angle + 90.0f) * Mathf::Deg2Rad};
}

// Evaluates the cubic curve by repeated interpolation, three points to two to one; t = 0 gives p0
// and t = 1 gives p1.
Vector2 Bezier(Vector2 p0, Vector2 c1, Vector2 c2, Vector2 p1, float t) {
    const Vector2 a = Vector2::LerpUnclamped(p0, c1, t);
    const Vector2 b = Vector2::LerpUnclamped(c1, c2, t);
    const Vector2 c = Vector2::LerpUnclamped(c2, p1, t);
    return Vector2::LerpUnclamped(Vector2::LerpUnclamped(a, b, t), Vector2::LerpUnclamped(b, c, t), t);
}

}  // namespace

// An id outside the list is ignored.
void QLine::ChangePoint(int id, Vector2 p) {
    if (id >= 0 && id < PointsCount()) points[static_cast<size_t>(id)] = p;
}

float QLine::GetLength() const {
    float length = 0.0f;
    for (size_t i = 1; i < points.size(); ++i) length += Vector2::Distance(points[i - 1], points[i]);
    return length;
}

// Gives every built point a neighbour on both sides. A loop wraps round; an open line is extended
// straight on by mirroring, so points (0, 0) and (1, 0) give (-1, 0) for index -1 and the band
// ends square. The list size comes from order.points, which may be the smoothed copy.
Vector2 QLine::GetPoint(const Order& order, int i) const {
    const auto& p = order.points;
    const int n = static_cast<int>(p.size());
    if (n == 0) return Vector2::zero();
    if (n == 1) return p[0];
    if (i < 0) return order.loop ? p[static_cast<size_t>(n - 1)] : p[0] * 2.0f - p[1];
    if (i >= n) {
        return order.loop ? p[0] : p[static_cast<size_t>(n - 1)] * 2.0f - p[static_cast<size_t>(n - 2)];
    }
    return p[static_cast<size_t>(i)];
}

// Needs at least one point, since the last one is read unconditionally; FillMesh asks for it only
// with three or more. Each inner point gets a tangent at right angles to its corner's bisector,
// which both adjoining curves share, so they meet without a kink. The two end points keep a zero
// tangent, even in a loop.
std::vector<Vector2> QLine::Smoothed(const Order& order) const {
    const size_t n = points.size();
    std::vector<Vector2> tangents(n, Vector2::zero());
    for (size_t i = 1; i + 1 < n; ++i) {
        const Vector2 d1 = Normalised(points[i - 1] - points[i]);
        const Vector2 d2 = Normalised(points[i + 1] - points[i]);
        const Vector2 b = Normalised(d1 + d2);
        Vector2 t(b.y, -b.x);
        // A perpendicular has two directions; the one leading toward the next point is wanted, or
        // the curve would double back at the corner.
        if (Vector2::Angle(t, points[i + 1] - points[i]) > 90.0f) t = -t;
        tangents[i] = t;
    }
    std::vector<Vector2> smoothed;
    for (size_t i = 0; i + 1 < n; ++i) {
        smoothed.push_back(points[i]);
        const float d = Vector2::Distance(points[i], points[i + 1]) * order.smoothPower;
        const Vector2 c1 = points[i] + tangents[i] * d;
        const Vector2 c2 = points[i + 1] - tangents[i + 1] * d;
        // The end point is left out because the next segment, or the final push, adds it. With
        // smooth at 4, k runs 1 to 3 for t = 0.25, 0.5 and 0.75, so three input points become
        // nine.
        for (int k = 1; static_cast<float>(k) < order.smooth; ++k) {
            const float t = Mathf::Clamp01(static_cast<float>(k) / order.smooth);
            smoothed.push_back(Bezier(points[i], c1, c2, points[i + 1], t));
        }
    }
    smoothed.push_back(points[n - 1]);
    return smoothed;
}

// Overwrites order.points. The lists are emptied before the early return, so a line that is too
// short or has no thickness adds nothing. Triangle indices count from 0, so the builder is
// expected to be empty.
void QLine::FillMesh(IShapeBuilder& builder, Order& order) {
    vertices.clear();
    normals.clear();
    uv.clear();
    triangles.clear();
    if (points.size() < 2 || order.thickness <= 0.0f) return;

    if (order.type == ConnectionType::Thread) {
        // Below 2 no point would be inserted, and with only two points there is no corner to
        // round.
        const bool smoothing = order.smooth >= 2.0f && points.size() >= 3;
        order.points = smoothing ? Smoothed(order) : points;
        BuildThread(order);
    } else {
        order.points = points;
        BuildBricks(order);
    }

    const platform::Vector4 tangent(1.0f, 0.0f, 0.0f, -1.0f);
    for (size_t i = 0; i < vertices.size(); ++i) {
        // Chain and brick builds have no direction normals; they keep the flat normal.
        const bool hasNormal = order.directionNormals && i < normals.size();
        builder.AddVert(vertices[i], order.color, uv[i], Vector2::zero(),
                        hasNormal ? normals[i] : Vector3(0.0f, 0.0f, -1.0f), tangent);
    }
    for (const auto& t : triangles) builder.AddTriangle(t.idx0, t.idx1, t.idx2, false);
}

// Each point adds a pair of vertices, one on each edge of the band, and each pair after the first
// closes a quad with the pair before it. Expects order.points to be filled and the lists to be
// empty.
void QLine::BuildThread(const Order& order) {
    const auto& p = order.points;
    const int n = static_cast<int>(p.size());
    int v = 0;
    float length = 0.0f;
    // v is the first vertex of the quad and moves on by two, because neighbouring quads share a
    // pair: the first quad uses vertices 0 to 3, the second 2 to 5.
    auto addQuad = [&] {
        triangles.push_back({v + 2, v + 1, v});
        triangles.push_back({v + 1, v + 2, v + 3});
        v += 2;
    };
    for (int i = 0; i < n; ++i) {
        const Vector2 prev = GetPoint(order, i - 1);
        const Vector2 cur = p[static_cast<size_t>(i)];
        const Vector2 next = GetPoint(order, i + 1);
        const Vector2 d1 = Normalised(prev - cur);
        const Vector2 d2 = Normalised(next - cur);

        Vector2 m = (d1 + d2) / 2.0f;
        // On a straight run the two directions cancel and leave no bisector, so the perpendicular
        // of the incoming segment replaces it.
        if (m.sqrMagnitude() < 1e-10f) m = TurnCounterClockwise(d1);
        const Vector2 bisector = Normalised(m);
        const float angle = Vector2::Angle(d1, d2);
        // Equals the sine of half the corner angle, by which the width is divided to keep the
        // band's thickness through the corner. A straight run (180 degrees) gives 1, a right angle
        // about 0.707 and so a width of 1.41 times the thickness. The lower bound of 0.1 caps the
        // width at ten times.
        const float s = std::max(std::cos((90.0f - angle / 2.0f) * Mathf::Deg2Rad), 1.0f / kMiterLimit);

        const Vector2 perpendicular = TurnCounterClockwise(d1);
        // The sign tells on which side of the incoming segment the bisector lies. Multiplying by
        // it keeps each vertex of the pair on its own edge; otherwise the band would cross over
        // itself where left and right turns alternate.
        const float along = Vector2::Dot(bisector, perpendicular);
        // A line turning straight back has no side to its bisector: the band then stands
        // square across the incoming segment.
        const Vector2 side = along == 0.0f ? perpendicular : bisector * Mathf::Sign(along);

        const Vector2 offset = side * (order.thickness / s) / 2.0f;
        vertices.push_back(cur - offset);
        vertices.push_back(cur + offset);
        if (i > 0) length += Vector2::Distance(p[static_cast<size_t>(i - 1)], cur);
        uv.emplace_back(1.0f, length);
        uv.emplace_back(0.0f, length);
        if (order.directionNormals) {
            const Vector3 normal = DirectionNormal(d2 - d1);
            normals.push_back(normal);
            normals.push_back(normal);
        }
        if (vertices.size() >= 4) addQuad();
    }
    if (order.loop) {
        // The first pair is repeated rather than reused, because here its texture coordinate must
        // be the full length and not 0.
        vertices.push_back(vertices[0]);
        vertices.push_back(vertices[1]);
        addQuad();
        length += Vector2::Distance(p[static_cast<size_t>(n - 1)], p[0]);
        uv.emplace_back(1.0f, length);
        uv.emplace_back(0.0f, length);
        if (order.directionNormals) {
            const Vector3 normal = DirectionNormal(p[0] - p[static_cast<size_t>(n - 1)]);
            normals.push_back(normal);
            normals.push_back(normal);
        }
    }
    // A line whose points all coincide has no length to spread the texture over.
    if (length > 0.0f) {
        // Scales the running length so that it ends at tileY: a length of 6 with tileY 2 is
        // divided by 3, and the last coordinate is 2.
        for (auto& coordinate : uv) coordinate.y /= length / order.tileY;
    }
}

// Step i draws the segment from point i - 1 to point i as a separate quad with four vertices of
// its own, so corners are not joined. The texture covers each quad once, whatever tileY says.
void QLine::BuildBricks(const Order& order) {
    int v = 0;
    const int n = static_cast<int>(points.size());
    for (int i = 0; i < n; ++i) {
        // Segment 0 runs from the last point to the first and exists only in a loop; in an open
        // chain its start would be the mirrored point.
        if (order.type == ConnectionType::Chain && i == 0 && !order.loop) continue;
        // Only odd steps draw: five points give the segments 0 to 1 and 2 to 3. The closing
        // segment is step 0, so it is left out even in a loop.
        if (order.type == ConnectionType::Brick && i % 2 == 0) continue;
        const Vector2 a = GetPoint(order, i - 1);
        const Vector2 b = GetPoint(order, i);
        const Vector2 h = TurnCounterClockwise(Normalised(b - a)) * (order.thickness / 2.0f);
        vertices.push_back(a + h);
        vertices.push_back(a - h);
        vertices.push_back(b + h);
        vertices.push_back(b - h);
        uv.emplace_back(0.0f, 0.0f);
        uv.emplace_back(1.0f, 0.0f);
        uv.emplace_back(0.0f, 1.0f);
        uv.emplace_back(1.0f, 1.0f);
        triangles.push_back({v + 2, v + 1, v});
        triangles.push_back({v + 1, v + 2, v + 3});
        v += 4;
    }
}

}  // namespace ombrix::gameplay::match3
