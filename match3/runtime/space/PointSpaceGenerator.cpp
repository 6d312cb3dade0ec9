/*
 * Grows a point set outward from seed points, and refits existing sets by scaling or turning them.
 * Growth repeatedly picks a parent among the points with few children, tries random spots around
 * it and keeps the first that is far enough from the points already placed. The two refitting
 * functions work on copies and keep the order of the points.
 */
#include "match3/runtime/space/PointSpaceGenerator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "core/random/QRandomExtensions.h"
#include "core/random/QRandomExtensionsForUnity.h"
#include "platform/base/Mathf.h"

namespace ombrix::gameplay::match3 {

using brintel::utilities::QRandom;
using platform::Mathf;
using platform::Vector2;

namespace {

// Turns counter-clockwise: (0, r) by 90 degrees becomes (-r, 0).
Vector2 Rotate(Vector2 v, float degrees) {
    if (degrees == 0.0f) return v;
    const float a = degrees * Mathf::Deg2Rad;
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}

// Widens the unsigned angle to a full turn by the sign of y: (0, -1) is 90 degrees from the right
// axis and gives 270.
float FullAngle(Vector2 v) {
    const float angle = Vector2::Angle(Vector2::right(), v);
    return v.y < 0.0f ? 360.0f - angle : angle;
}

void RequirePoints(const std::vector<Vector2>& points) {
    if (points.empty()) throw std::invalid_argument("points");
}

}  // namespace

std::vector<Vector2> PointSpaceGenerator::GeneratePoints(const std::vector<Vector2>& existed, int count, int relax,
                                                         int inheriting, const FloatRange& distanceRange,
                                                         QRandom* random, QRandom::Key key) {
    QRandom child = (random ? *random : QRandom::main()).NewRandom(key);
    std::vector<Point> points;
    if (!existed.empty()) {
        // Seeds beyond `count` are dropped; with no seeds, growth starts from a single point at
        // the origin.
        for (size_t i = 0; i < existed.size() && static_cast<int>(i) < count; ++i) points.push_back({existed[i], 0});
    } else {
        points.push_back({Vector2::zero(), 0});
    }
    if (static_cast<int>(points.size()) < count) {
        // Splits the growth into periods after which child counts are levelled. With count 10 and
        // relax 1 the period is 5, so levelling comes after five placed points; with relax 0 the
        // step is 0 and the countdown never runs out.
        const int period = count / (relax + 1);
        const int step = relax > 0 ? 1 : 0;
        int countdown = -1;
        while (static_cast<int>(points.size()) < count) {
            if (countdown == 0) {
                // Setting all counts to 1 lets old, well-used points become parents again, while
                // points added later start at 0 and are preferred.
                for (auto& p : points) p.childs = 1;
            }
            if (countdown <= 0) countdown = period;
            int minChilds = points.front().childs;
            for (const auto& p : points) minChilds = std::min(minChilds, p.childs);

            std::vector<size_t> eligible;
            for (size_t i = 0; i < points.size(); ++i) {
                // `inheriting` is the allowed lead over the least-used point: with 0 only points
                // with the fewest children qualify, with 2 a point may have up to two more.
                if (points[i].childs - minChilds <= inheriting) eligible.push_back(i);
            }
            bool placed = false;
            for (int attempt = 0; attempt < kMaxAttempts && !placed; ++attempt) {
                const size_t parent = brintel::utilities::QRandomExtensions::GetRandom(eligible, &child);
                const float r = brintel::utilities::QRandomExtensionsForUnity::Range(child, distanceRange);
                const float angle = child.Range(0.0f, 360.0f);
                const Vector2 candidate = points[parent].position + Rotate(Vector2(0.0f, r), angle);
                const bool crowded = std::any_of(points.begin(), points.end(), [&](const Point& p) {
                    return Vector2::Distance(p.position, candidate) < distanceRange.min;
                });
                if (crowded) continue;
                // The parent is kept as an index because this push may reallocate the vector,
                // which would invalidate a reference to it.
                points.push_back({candidate, 0});
                points[parent].childs += 1;
                countdown -= step;
                placed = true;
            }
            if (!placed) break;
        }
    }
    std::vector<Vector2> result;
    result.reserve(points.size());
    for (const auto& p : points) result.push_back(p.position);
    return result;
}

std::vector<Vector2> PointSpaceGenerator::PutIntoRect(const std::vector<Vector2>& points, const platform::Rect& rect) {
    RequirePoints(points);
    Vector2 min = points.front(), max = points.front();
    for (const auto& p : points) {
        min = Vector2::Min(min, p);
        max = Vector2::Max(max, p);
    }
    // Each axis is only ever shrunk, never stretched, so a small set keeps its size and is just
    // centred. For x from 0 to 20 and a width of 10, x = 5 gives tx 0.25 and lands 2.5 left of the
    // centre.
    const float scaleX = std::min(max.x - min.x, rect.width);
    const float scaleY = std::min(max.y - min.y, rect.height);
    const Vector2 centre = rect.center();
    std::vector<Vector2> result;
    for (const auto& p : points) {
        // An axis without extent would divide by zero; its scale is 0 as well, so the points fall
        // on the centre line.
        const float tx = max.x > min.x ? (p.x - min.x) / (max.x - min.x) : 0.0f;
        const float ty = max.y > min.y ? (p.y - min.y) / (max.y - min.y) : 0.0f;
        result.push_back(centre + Vector2(scaleX * (tx - 0.5f), scaleY * (ty - 0.5f)));
    }
    return result;
}

std::vector<Vector2> PointSpaceGenerator::AlignToVector(const std::vector<Vector2>& points, Vector2 vector) {
    // A zero vector has no direction, so the set is returned as it is, even an empty one, before
    // the check that throws.
    if (vector.x == 0.0f && vector.y == 0.0f) return points;
    RequirePoints(points);
    Vector2 centre;
    for (const auto& p : points) centre += p;
    centre = centre / static_cast<float>(points.size());
    Vector2 far = points.front();
    for (const auto& p : points) {
        if (Vector2::Distance(p, centre) > Vector2::Distance(far, centre)) far = p;
    }
    const float rotation = FullAngle(vector) - FullAngle(far);
    std::vector<Vector2> result;
    for (const auto& p : points) result.push_back(centre + Rotate(p - centre, rotation));
    return result;
}

}  // namespace ombrix::gameplay::match3
