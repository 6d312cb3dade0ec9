#pragma once
// Copies the gathered lists into a UI element's vertex stream, so a shape routine can draw a
// UI element unchanged; VertexHelperBuilder writes into the stream directly instead.
#include <memory>

#include "match3/runtime/mesh/MeshBuilderBase.h"
#include "platform/render/Canvas.h"
#include "platform/render/VertexHelper.h"

namespace ombrix::gameplay::match3 {

class MeshUIBuilder : public MeshBuilderBase {
public:
    std::shared_ptr<const platform::Canvas> canvas;

    void Build(platform::VertexHelper& vh) const;
    float GetPointSize() override;
};

class VertexHelperBuilder : public IShapeBuilder {
public:
    VertexHelperBuilder(platform::VertexHelper& vh, std::shared_ptr<const platform::Canvas> canvas)
        : vh(vh), canvas(std::move(canvas)) {}

    platform::VertexHelper& vh;
    std::shared_ptr<const platform::Canvas> canvas;

    int currentVertCount() const override { return vh.currentVertCount(); }
    void AddVert(platform::Vector2 position, platform::Color32 color, platform::Vector2 uv0, platform::Vector2 uv1,
                 platform::Vector3 normal, platform::Vector4 tangent) override;
    void AddTriangle(int idx0, int idx1, int idx2, bool flip = false) override;
    // Needs a canvas: without one it raises std::logic_error.
    float GetPointSize() override;
    void Clear() { vh.clear(); }
};

// The UI vertex a shape vertex becomes: position (x, y, 0), the two UV sets, empty further sets.
platform::UIVertex ToUIVertex(platform::Vector2 position, platform::Color32 color, platform::Vector2 uv0,
                              platform::Vector2 uv1, platform::Vector3 normal, platform::Vector4 tangent);

}  // namespace ombrix::gameplay::match3
