#pragma once
// The component side of a rounded cell outline (RoundedSlotMesh): the cells, the look settings
// as the designer sets and animates them, and the neighbour answers of the last fill. The slot
// background and the tutorial mask are its two kinds.
#include <unordered_set>
#include <vector>

#include "core/geometry/int2.h"
#include "match3/presentation/slots/RoundedSlotMesh.h"
#include "match3/runtime/anim/IClipComponent.h"
#include "match3/runtime/anim/Repaint.h"
#include "match3/runtime/mesh/Shape2DBehaviour.h"

namespace ombrix::gameplay::match3 {

class RoundedSlotShape : public Shape2DBehaviour, public IOnAnimateHandler, public IRepaint32Target {
public:
    platform::Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    float m_Offset = 0.0f;
    float m_OuterCornerRadius = 0.1f;
    float m_InnerCornerRadius = 0.1f;
    int32_t m_OuterCornerDetails = 5;
    int32_t m_InnerCornerDetails = 5;
    // Recomputed by every fill from the radii.
    float borderSize = 0.0f;
    bool fromSlotCenter = false;
    MeshOptimization optimizeMesh = MeshOptimization::None;

    std::vector<int2> points;
    std::unordered_set<int32_t> slotHash;

    // Replaces the cells and draws them now.
    void RebuildImmediate(const std::vector<int2>& coordinates);
    using Shape2DBehaviour::RebuildImmediate;
    // Appends the cells not held yet, in order; drawn next frame.
    void AddPoints(const std::vector<int2>& coordinates);
    const std::vector<int2>& GetSlots() const { return points; }
    // As of the last fill.
    bool IsThereSlot(int2 c) const { return slotHash.contains(RoundedSlotMesh::Key(c)); }
    bool IsThereSlot(int32_t x, int32_t y) const { return IsThereSlot(int2(x, y)); }
    Side GetFillAtPoint(int2 c) const { return RoundedSlotMesh::FillAt(slotHash, c); }
    platform::Vector2 CoordToVector(int2 c) const { return RoundedSlotMesh::CoordToVector(c, fromSlotCenter); }

    platform::Color32 Color() const override { return platform::Color32::FromColor(m_Color); }
    void Color(const platform::Color32& color) override;
    float Offset() const { return m_Offset; }
    void Offset(float value) { Change(m_Offset, value); }
    float OuterCornerRadius() const { return m_OuterCornerRadius; }
    void OuterCornerRadius(float value) { Change(m_OuterCornerRadius, value); }
    float InnerCornerRadius() const { return m_InnerCornerRadius; }
    void InnerCornerRadius(float value) { Change(m_InnerCornerRadius, value); }
    int32_t OuterCornerDetails() const { return m_OuterCornerDetails; }
    void OuterCornerDetails(int32_t value) { Change(m_OuterCornerDetails, value); }
    int32_t InnerCornerDetails() const { return m_InnerCornerDetails; }
    void InnerCornerDetails(int32_t value) { Change(m_InnerCornerDetails, value); }

    void OnAnimate() override { RebuildImmediate(); }

protected:
    // The common settings; a kind adds how it pulls its open sides in.
    RoundedSlotMeshSettings CommonSettings() const;
    // Fills with those settings and keeps what the fill clamped.
    void FillWith(MeshBuilder& builder, const RoundedSlotMeshSettings& settings, const std::vector<int2>& excluded);
};

}  // namespace ombrix::gameplay::match3
