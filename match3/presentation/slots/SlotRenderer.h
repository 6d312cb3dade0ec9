#pragma once
// The background of a set of board cells as one flat mesh with rounded outer and inner
// corners, its outline kept inside the cells by the offset. The slot body hands it the
// board's cells on every rebuild; the slot highlight and the rocket's line effect draw their
// own cells with it, and an obstacle may add its cells to a board's renderer.
#include "match3/presentation/slots/RoundedSlotShape.h"

namespace ombrix::gameplay::match3 {

class SlotRenderer : public platform::Cloneable<SlotRenderer, RoundedSlotShape> {
public:
    // Replaces the cells; the next frame draws them.
    void Rebuild(const std::vector<int2>& coordinates);

    void TestShape() { Rebuild(RoundedSlotMesh::TestShapeSlots()); }
    void TestLine() { Rebuild(RoundedSlotMesh::TestLineSlots()); }

protected:
    void FillMesh(MeshBuilder& builder) override;
};

}  // namespace ombrix::gameplay::match3
