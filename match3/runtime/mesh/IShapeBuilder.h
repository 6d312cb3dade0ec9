#pragma once
// What a shape routine draws into: a world-space mesh builder or a UI vertex stream alike.
#include "platform/base/Color.h"
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

class IShapeBuilder {
public:
    virtual ~IShapeBuilder() = default;
    // Vertices added so far; the next vertex gets this index.
    virtual int currentVertCount() const = 0;
    virtual void AddVert(platform::Vector2 position, platform::Color32 color, platform::Vector2 uv0,
                         platform::Vector2 uv1, platform::Vector3 normal, platform::Vector4 tangent) = 0;
    // Stores (idx0, idx2, idx1) when flip is set.
    virtual void AddTriangle(int idx0, int idx1, int idx2, bool flip = false) = 0;
    // One screen pixel in the shape's units; 0 when nothing on screen tells.
    virtual float GetPointSize() = 0;
};

}  // namespace ombrix::gameplay::match3
