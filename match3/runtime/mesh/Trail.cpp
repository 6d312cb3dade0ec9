/*
 * Each frame extends a list of world positions up to the object, trims its old end and redraws the
 * line from it. The line is emptied, refilled in the object's local space and rebuilt within the
 * same step. Disabling and enabling the component starts a new trail.
 */
#include "match3/runtime/mesh/Trail.h"

#include <algorithm>

#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

using platform::Vector2;

void Trail::update() {
    const platform::Vector3 p = transform().position();
    Step({p.x, p.y});
}

void Trail::Step(Vector2 current) {
    // A distance of zero would keep the loop below from ever reaching the object.
    vertexDistance = std::max(vertexDistance, kMinVertexDistance);
    const float tolerance = vertexDistance / 10.0f;
    if (points.empty()) {
        points.push_back(current);
    } else {
        // A fast object leaves several evenly spaced points in one frame. With a distance of 1 and
        // tolerance 0.1, a move of 2.5 adds two points and leaves a gap of 0.5.
        while (Vector2::Distance(points.back(), current) - tolerance > vertexDistance) {
            points.push_back(Vector2::MoveTowards(points.back(), current, vertexDistance));
        }
    }
    Trim(current);

    if (!line) line = gameObject().getComponent<QLine2D>();
    if (!line) return;
    line->Clear();
    const auto local = [this](Vector2 world) {
        const platform::Vector3 p = transform().InverseTransformPoint({world.x, world.y, 0.0f});
        return Vector2(p.x, p.y);
    };
    if (!points.empty()) {
        // The object's own position heads the ribbon unless the newest point is almost there,
        // which would make a tiny segment.
        if (Vector2::Distance(current, points.back()) > tolerance) line->AddPoint(local(current));
        for (auto it = points.rbegin(); it != points.rend(); ++it) line->AddPoint(local(*it));
    }
    // Also clears the dirty mark set by the edits above, so the line's own update need not build
    // again.
    line->RebuildImmediate();
}

// Shortens from the oldest end, counting the stretch from the newest point to the object. With
// maxDistance 3, a length of 4.25 and segments of 1, the first pass removes the oldest point and
// the second moves the next one forward by 0.25.
void Trail::Trim(Vector2 current) {
    const auto length = [&] {
        float total = points.empty() ? 0.0f : Vector2::Distance(current, points.back());
        for (size_t i = 1; i < points.size(); ++i) total += Vector2::Distance(points[i - 1], points[i]);
        return total;
    };
    for (float total = length(); total > maxDistance && !points.empty(); total = length()) {
        const float excess = total - maxDistance;
        const Vector2 successor = points.size() > 1 ? points[1] : current;
        const float segment = Vector2::Distance(points.front(), successor);
        if (excess >= segment) {
            points.erase(points.begin());
        } else {
            points.front() = Vector2::MoveTowards(points.front(), successor, excess);
            break;
        }
    }
}

}  // namespace ombrix::gameplay::match3
