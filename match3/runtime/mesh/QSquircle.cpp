/*
 * Computes a centre vertex and a ring of rim points by raising the cosine and sine of evenly
 * spaced angles to a power, then hands vertices and fan triangles to the builder. Indices count
 * from 0, so the builder is expected to be empty.
 */
#include "match3/runtime/mesh/QSquircle.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Mathf.h"

namespace ombrix::gameplay::match3 {

using platform::Mathf;
using platform::Vector2;

namespace {

float SignedPower(float v, float exponent) {
    // The sign is set aside because a fractional power of a negative number is not a number: -0.25
    // with exponent 0.5 gives -0.5.
    const float sign = v < 0.0f ? -1.0f : 1.0f;
    return sign * std::pow(std::fabs(v), exponent);
}

}  // namespace

void QSquircle::FillMesh(MeshBuilderBase& builder, const Order& order) {
    const float width = order.size.x;
    const float height = order.size.y;
    if (width <= 0.0f || height <= 0.0f) return;
    vertices.clear();

    // The longer axis's exponent is scaled down by the aspect ratio.
    const float ex = std::min(height / width, 1.0f) * order.power;
    // A size of 200 by 100 with power 0.5 gives ex = 0.25 and ey = 0.5.
    const float ey = std::min(width / height, 1.0f) * order.power;
    // The pivot lies at the origin: pivot (0, 0) with size (200, 100) puts the centre at (100,
    // 50).
    const Vector2 centre = Vector2::Scale(Vector2(0.5f, 0.5f) - order.pivot, order.size);
    vertices.push_back(centre);
    for (int i = 0; i < order.details; ++i) {
        const float a = static_cast<float>(i) * 360.0f / static_cast<float>(order.details) * Mathf::Deg2Rad;
        const float x = SignedPower(std::cos(a), ex);
        const float y = SignedPower(std::sin(a), ey);
        vertices.push_back(centre + Vector2(width * x / 2.0f, height * y / 2.0f));
    }
    for (const auto& v : vertices) builder.AddVert(v, order.color);
    if (order.details < 1) return;
    // Closes the ring between the last rim vertex and the first, wound like the rest: four details
    // give (0, 1, 4), (0, 2, 1), (0, 3, 2) and (0, 4, 3).
    builder.AddTriangle(0, 1, order.details);
    for (int k = 1; k < order.details; ++k) builder.AddTriangle(0, k + 1, k);
}

}  // namespace ombrix::gameplay::match3
