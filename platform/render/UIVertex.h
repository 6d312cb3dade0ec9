#pragma once
// One vertex of a UI element's mesh, as the canvas draws it.
#include "platform/base/Color.h"
#include "platform/base/Vector.h"

namespace platform {

struct UIVertex {
    Vector3 position;
    Vector3 normal{0.0f, 0.0f, -1.0f};
    Vector4 tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 color{255, 255, 255, 255};
    Vector2 uv0;
    Vector2 uv1;
    Vector2 uv2;
    Vector2 uv3;
};

}  // namespace platform
