/*
 * Rebuild stores the cells and marks the shape dirty, and FillMesh later builds the mesh from the
 * common settings plus the second offset and the excluded cells.
 */
#include "match3/presentation/tutorial/TutorialMaskRenderer.h"

namespace ombrix::gameplay::match3 {

void TutorialMaskRenderer::Rebuild(const std::vector<int2>& allSlots, const std::vector<int2>& excludeSlots) {
    points = allSlots;
    excludePoints = excludeSlots;
    SetDirty();
}

void TutorialMaskRenderer::FillMesh(MeshBuilder& builder) {
    auto settings = CommonSettings();
    settings.inset = RoundedSlotMeshSettings::Inset::OffsetOnly;
    settings.excludedOffset = m_Offset2;
    FillWith(builder, settings, excludePoints);
}

}  // namespace ombrix::gameplay::match3
