#pragma once
// The dark mask a tutorial step or the shuffle booster lays over a board: the covered cells
// as one rounded shape grown past them by its border, with a hole wherever a cell is left
// uncovered. Sides that face a cell the tutorial points at may be pulled in by a second offset.
#include "match3/presentation/slots/RoundedSlotShape.h"

namespace ombrix::gameplay::match3 {

class TutorialMaskRenderer : public platform::Cloneable<TutorialMaskRenderer, RoundedSlotShape> {
public:
    float m_Offset2 = 0.0f;
    std::vector<int2> excludePoints;

    // Covers allSlots; sides facing excludeSlots take the second offset. Drawn next frame.
    void Rebuild(const std::vector<int2>& allSlots, const std::vector<int2>& excludeSlots);
    float Offset2() const { return m_Offset2; }
    void Offset2(float value) { Change(m_Offset2, value); }

protected:
    void FillMesh(MeshBuilder& builder) override;
};

}  // namespace ombrix::gameplay::match3
