#pragma once
// Storage of a procedural 2D mesh while a shape is gathered: vertices and triangles in the order
// they were added, welding of coincident vertices and texture-coordinate generation.
#include <functional>
#include <vector>

#include "match3/runtime/mesh/BoundDetector.h"
#include "match3/runtime/mesh/IShapeBuilder.h"
#include "match3/runtime/mesh/MeshOptimization.h"
#include "match3/runtime/mesh/Vertex.h"
#include "platform/base/Rect.h"

namespace ombrix::gameplay::match3 {

class MeshBuilderBase : public IShapeBuilder {
public:
    MeshBuilderBase() = default;
    ~MeshBuilderBase() override = default;

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
    // Half-size of the square the square-fit UVs span; 0 or less measures the shape instead.
    float sizeForUVGeneration = 0.0f;

    int currentVertCount() const override;
    void AddVert(platform::Vector2 position, platform::Color32 color, platform::Vector2 uv0, platform::Vector2 uv1,
                 platform::Vector3 normal, platform::Vector4 tangent) override;
    void AddVert(platform::Vector2 position, platform::Color32 color);
    void AddTriangle(int idx0, int idx1, int idx2, bool flip = false) override;
    float GetPointSize() override { return 0.0f; }

    virtual void Dispose();
    virtual void Clear();

    void Optimize(MeshOptimization flags);
    void GenerateUV(UVGenerator generator);
    void GenerateUV(const std::function<platform::Vector2(const platform::Rect&, platform::Vector2)>& function);
    void GenerateUVBurst();

protected:
    // Throws once the builder has been disposed.
    void CheckAlive() const;

private:
    void WeldVertices();
    platform::Rect PositionBounds() const;

    bool disposed_ = false;
};

}  // namespace ombrix::gameplay::match3
