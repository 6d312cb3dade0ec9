#pragma once
// A superellipse ("squircle") filled as a triangle fan around its centre. An exponent of 1 is
// an ellipse, smaller ones square it toward the rectangle, larger ones pinch it to a diamond.
#include <vector>

#include "match3/runtime/mesh/MeshBuilderBase.h"
#include "platform/base/Color.h"
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

class QSquircle {
public:
    struct Order {
        platform::Color32 color{255, 255, 255, 255};
        // Rim vertices; a fan needs at least 3.
        int details = 32;
        float power = 0.5f;
        platform::Vector2 size;
        // 0..1 within the size.
        platform::Vector2 pivot{0.5f, 0.5f};
    };

    std::vector<platform::Vector2> vertices;

    void FillMesh(MeshBuilderBase& builder, const Order& order);
};

}  // namespace ombrix::gameplay::match3
