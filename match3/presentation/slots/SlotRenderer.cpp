/*
 * Stores new cells for the next frame and fills the mesh with no excluded cells.
 */
#include "match3/presentation/slots/SlotRenderer.h"

namespace ombrix::gameplay::match3 {

void SlotRenderer::Rebuild(const std::vector<int2>& coordinates) {
    points = coordinates;
    SetDirty();
}

void SlotRenderer::FillMesh(MeshBuilder& builder) { FillWith(builder, CommonSettings(), {}); }

}  // namespace ombrix::gameplay::match3
