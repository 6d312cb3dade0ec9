/*
 * Holds the cells and look settings of a rounded outline and passes them to the mesh fill. Cell
 * and colour edits mark the shape dirty, while RebuildImmediate draws at once.
 */
#include "match3/presentation/slots/RoundedSlotShape.h"

#include <algorithm>

namespace ombrix::gameplay::match3 {

void RoundedSlotShape::RebuildImmediate(const std::vector<int2>& coordinates) {
    points = coordinates;
    RebuildImmediate();
}

void RoundedSlotShape::AddPoints(const std::vector<int2>& coordinates) {
    for (const int2 c : coordinates)
        if (std::find(points.begin(), points.end(), c) == points.end()) points.push_back(c);
    SetDirty();
}

void RoundedSlotShape::Color(const platform::Color32& color) {
    // Compared after conversion to Color32, so a change too small to alter that value is dropped
    // without a redraw.
    if (color == Color()) return;
    m_Color = color.ToColor();
    SetDirty();
}

RoundedSlotMeshSettings RoundedSlotShape::CommonSettings() const {
    RoundedSlotMeshSettings settings;
    settings.offset = m_Offset;
    settings.outerCornerRadius = m_OuterCornerRadius;
    settings.innerCornerRadius = m_InnerCornerRadius;
    settings.outerCornerDetails = m_OuterCornerDetails;
    settings.innerCornerDetails = m_InnerCornerDetails;
    settings.fromSlotCenter = fromSlotCenter;
    settings.color = Color();
    settings.optimizeMesh = optimizeMesh;
    return settings;
}

void RoundedSlotShape::FillWith(MeshBuilder& builder, const RoundedSlotMeshSettings& settings,
                                const std::vector<int2>& excluded) {
    const auto fitted = RoundedSlotMesh::Fill(builder, points, excluded, settings, slotHash);
    // The clamped radii replace the ones that were set, so the next CommonSettings starts from
    // them.
    m_OuterCornerRadius = fitted.outerCornerRadius;
    m_InnerCornerRadius = fitted.innerCornerRadius;
    borderSize = fitted.borderSize;
}

}  // namespace ombrix::gameplay::match3
