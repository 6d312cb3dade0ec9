#pragma once
// The builder's vertex and triangle records. A vertex's index is scratch for welding.
#include <cstdint>

#include "platform/base/Color.h"
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

struct Vertex {
    int32_t index = 0;
    platform::Vector2 position;
    platform::Color32 color;
    platform::Vector2 uv0;
    platform::Vector2 uv1;
    platform::Vector3 normal;
    platform::Vector4 tangent;
};

struct Triangle {
    int32_t idx0 = 0;
    int32_t idx1 = 0;
    int32_t idx2 = 0;

    bool IsEmpty() const { return idx0 == idx1 || idx1 == idx2 || idx0 == idx2; }
    bool operator==(const Triangle&) const = default;
};

}  // namespace ombrix::gameplay::match3
