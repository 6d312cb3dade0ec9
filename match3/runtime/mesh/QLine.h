#pragma once
// A path of points turned into a ribbon mesh: one mitred band (Thread), a quad per segment
// (Chain) or a quad for every other segment (Brick), with optional curve smoothing and texture
// coordinates that run along the line's length.
#include <vector>

#include "match3/runtime/mesh/IShapeBuilder.h"
#include "match3/runtime/mesh/Vertex.h"
#include "platform/base/Color.h"
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

class QLine {
public:
    enum class ConnectionType { Thread = 0, Chain = 1, Brick = 2 };

    struct Order {
        ConnectionType type = ConnectionType::Thread;
        platform::Color32 color{255, 255, 255, 255};
        bool directionNormals = false;
        // The points actually built; the builder fills them.
        std::vector<platform::Vector2> points;
        bool loop = false;
        float thickness = 1.0f;
        float tileY = 1.0f;
        float smooth = 0.0f;
        float smoothPower = 0.33f;
    };

    // A corner sharper than this ratio of width to thickness is cut at it; a line that turns
    // straight back would otherwise be infinitely wide there.
    static constexpr float kMiterLimit = 10.0f;

    std::vector<platform::Vector2> points;
    std::vector<platform::Vector2> vertices;
    std::vector<platform::Vector3> normals;
    std::vector<platform::Vector2> uv;
    std::vector<Triangle> triangles;

    void AddPoint(platform::Vector2 p) { points.push_back(p); }
    void SetPoints(std::vector<platform::Vector2> newPoints) { points = std::move(newPoints); }
    void ChangePoint(int id, platform::Vector2 p);
    int PointsCount() const { return static_cast<int>(points.size()); }
    void Clear() { points.clear(); }
    // The closing segment of a loop is not counted.
    float GetLength() const;

    void FillMesh(IShapeBuilder& builder, Order& order);

private:
    platform::Vector2 GetPoint(const Order& order, int i) const;
    std::vector<platform::Vector2> Smoothed(const Order& order) const;
    void BuildThread(const Order& order);
    void BuildBricks(const Order& order);
};

}  // namespace ombrix::gameplay::match3
