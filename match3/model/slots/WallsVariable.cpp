#include "match3/model/slots/WallsVariable.h"

#include <stdexcept>

namespace ombrix::gameplay::match3 {

ContentInfoVariableData WallsVariable::SaveData() const { throw std::logic_error("not implemented"); }

void WallsVariable::LoadData(const ContentInfoVariableData&) { throw std::logic_error("not implemented"); }

void WallsVariable::MoveSlot(int2 from, int2 to) {
    const auto* walls = orientations.tryGet(from);
    // A cell moved onto itself keeps its walls rather than losing them to the removal.
    if (walls == nullptr || from == to) return;
    const auto moved = *walls;
    orientations.insert_or_assign(to, moved);
    orientations.erase(from);
}

void WallsVariable::RemoveSlot(int2 from) { orientations.erase(from); }

}  // namespace ombrix::gameplay::match3
