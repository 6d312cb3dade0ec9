#pragma once
// The rounded outline of a set of board cells, as the slot background and the tutorial mask both
// draw it: one quad per cell whose corners neighbouring cells share, pulled in on every open
// side, a border strip outside each open side, and a fan at every convex and concave corner.
// The two shapes differ only in how far the open sides are pulled in: the background keeps its
// outline inside the cells by the offset, the mask grows past them by the border.
#include <cstdint>
#include <unordered_set>
#include <vector>

#include "core/geometry/Side.h"
#include "core/geometry/int2.h"
#include "match3/runtime/mesh/MeshBuilder.h"
#include "match3/runtime/mesh/MeshOptimization.h"
#include "platform/base/Color.h"

namespace ombrix::gameplay::match3 {

struct RoundedSlotMeshSettings {
    // Background: an open side goes in by offset + border. Mask: by the offset alone, or by
    // the second offset where the neighbour is an excluded cell.
    enum class Inset : int32_t { OffsetAndBorder, OffsetOnly };

    Inset inset = Inset::OffsetAndBorder;
    float offset = 0.0f;
    float excludedOffset = 0.0f;
    float outerCornerRadius = 0.1f;
    float innerCornerRadius = 0.1f;
    int32_t outerCornerDetails = 5;
    int32_t innerCornerDetails = 5;
    bool fromSlotCenter = false;
    platform::Color32 color{255, 255, 255, 255};
    MeshOptimization optimizeMesh = MeshOptimization::None;
};

class RoundedSlotMesh {
public:
    // Cell pitch of the board.
    static constexpr float SlotSize = 0.7f;

    // What a fill settled on: the radii after clamping and the border they give.
    struct Fitted {
        float outerCornerRadius = 0.0f;
        float innerCornerRadius = 0.0f;
        float borderSize = 0.0f;
    };

    // The key of a cell in the lookup set of a fill.
    static int32_t Key(int2 c) { return c._x * 10000 + c._y; }
    // The grid corner below and left of cell (x, y).
    static platform::Vector2 CoordToVector(int2 c, bool fromSlotCenter);
    // The eight-side flags of the neighbours of c found in cells.
    static Side FillAt(const std::unordered_set<int32_t>& cells, int2 c);

    // Fills the builder (cleared by the caller) and rebuilds the lookup set from points.
    static Fitted Fill(MeshBuilder& builder, const std::vector<int2>& points, const std::vector<int2>& excluded,
                       const RoundedSlotMeshSettings& settings, std::unordered_set<int32_t>& slotHash);

    // Developer shapes the board meshes draw on request: a 4 x 3 block with a hole at (1, 1)
    // and one cell on top, and a row of five.
    static const std::vector<int2>& TestShapeSlots();
    static const std::vector<int2>& TestLineSlots();

    // Adds the vertex q and an arc of radius rho about c from alpha to beta degrees in steps
    // vertices, then the triangles that fan out of q.
    static void AddFan(MeshBuilder& builder, platform::Vector2 q, platform::Vector2 c, float rho, float alpha,
                       float beta, int32_t steps, platform::Color32 color);
};

}  // namespace ombrix::gameplay::match3
