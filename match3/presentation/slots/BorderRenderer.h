#pragma once
// The textured frame of a board: a strip along every cell side with no neighbour and a square
// at every outer and inner corner, each drawn from a rectangle of one atlas. A small table of
// parts says which rectangle serves which side or corner kind, and which way its picture faces,
// so one picture can serve several sides turned. The slot body hands it the board's cells.
#include <optional>
#include <unordered_set>
#include <vector>

#include "core/geometry/Side.h"
#include "core/geometry/int2.h"
#include "match3/presentation/slots/RoundedSlotMesh.h"
#include "match3/runtime/anim/IClipComponent.h"
#include "match3/runtime/anim/Repaint.h"
#include "match3/runtime/mesh/Shape2DBehaviour.h"
#include "platform/base/Rect.h"

namespace ombrix::gameplay::match3 {

// Which sides and corners a part serves. A straight flag is its side's value, an inner corner
// its diagonal's value, an outer corner that value times 16.
enum class PartType : int32_t {
    None = 0,
    Right = 1,
    Left = 2,
    Top = 4,
    Bottom = 8,
    InnerTopRight = 16,
    InnerTopLeft = 32,
    InnerBottomRight = 64,
    InnerBottomLeft = 128,
    OuterTopRight = 256,
    OuterTopLeft = 512,
    OuterBottomRight = 1024,
    OuterBottomLeft = 2048,
    Side = 15,
    Inner = 240,
    Outer = 3840,
};

class BorderRenderer : public platform::Cloneable<BorderRenderer, Shape2DBehaviour>,
                       public IOnAnimateHandler,
                       public IRepaint32Target {
public:
    // One row of the designer's part table.
    struct Part {
        PartType partType = PartType::None;
        // The direction in the picture drawn facing away from the board; Null for none.
        match3::Side textureSide = match3::Side::Null;
        platform::Rect rect;
        float offset = 0.0f;
        float scale = 1.0f;

        // A straight side asks its own flag; a diagonal asks its inner or outer corner flag.
        bool Overlaps(match3::Side side, bool inner) const;
    };

    // A part resolved for one side and corner kind; rotation in steps of 45 degrees.
    struct PartData {
        match3::Side side = match3::Side::Null;
        bool inner = false;
        platform::Rect uv;
        int32_t rotation = 0;
        float scale = 0.0f;
        float offset = 0.0f;
    };

    // Marks "no hash recorded".
    static constexpr int32_t NoHash = -1;

    platform::Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<Part> parts;
    std::optional<std::vector<PartData>> partData;
    float m_Offset = 0.0f;
    float m_BorderSize = 0.1f;
    float m_InnerCornerSize = 0.1f;
    float m_InnerCornerOffset = 0.0f;
    float m_OuterCornerSize = 0.1f;
    float m_OuterCornerOffset = 0.0f;
    bool fromSlotCenter = false;
    MeshOptimization optimizeMesh = MeshOptimization::None;
    int32_t pointsHash = NoHash;
    std::vector<int2> points;
    std::unordered_set<int32_t> slotHash;

    // Replaces the cells; marks the shape dirty only when they hash differently from the
    // cells last drawn, so handing the same cells again costs nothing.
    void Rebuild(const std::vector<int2>& coordinates);
    // Replaces the cells and draws them now.
    void RebuildImmediate(const std::vector<int2>& coordinates);
    using Shape2DBehaviour::RebuildImmediate;
    void ClearPoints() { points.clear(); }
    void AddPoints(const std::vector<int2>* coordinates);
    const std::vector<int2>& GetSlots() const { return points; }
    bool IsThereSlot(int2 c) const;
    bool IsThereSlot(int32_t x, int32_t y) const { return IsThereSlot(int2(x, y)); }
    match3::Side GetFillAtPoint(int2 c) const;
    int32_t GetHash() const;
    platform::Vector2 CoordToVector(int2 c) const;

    void CalcPartData();
    bool GetPartData(match3::Side side, bool inner, PartData& data) const;

    // The designer changed the part table or the settings: resolve the parts and draw anew.
    void OnValidate() override;
    void OnAnimate() override { RebuildImmediate(); }

    platform::Color32 Color() const override { return platform::Color32::FromColor(m_Color); }
    void Color(const platform::Color32& color) override;
    float Offset() const { return m_Offset; }
    void Offset(float value) { Change(m_Offset, value); }
    float BorderSize() const { return m_BorderSize; }
    void BorderSize(float value) { Change(m_BorderSize, value); }
    float InnerCornerSize() const { return m_InnerCornerSize; }
    void InnerCornerSize(float value) { Change(m_InnerCornerSize, value); }
    float InnerCornerOffset() const { return m_InnerCornerOffset; }
    void InnerCornerOffset(float value) { Change(m_InnerCornerOffset, value); }
    float OuterCornerSize() const { return m_OuterCornerSize; }
    void OuterCornerSize(float value) { Change(m_OuterCornerSize, value); }
    float OuterCornerOffset() const { return m_OuterCornerOffset; }
    void OuterCornerOffset(float value) { Change(m_OuterCornerOffset, value); }

    void TestShape() { Rebuild(RoundedSlotMesh::TestShapeSlots()); }
    void TestLine() { Rebuild(RoundedSlotMesh::TestLineSlots()); }

protected:
    void OnSetDirty() override { pointsHash = NoHash; }
    bool IsCached() const override;
    void FillMesh(MeshBuilder& builder) override;
};

}  // namespace ombrix::gameplay::match3
