#pragma once
// A variable keyed by board coordinates: the level editor tells it when a cell moves or goes, so
// that what it keeps for that cell follows the cell.
#include "core/geometry/int2.h"

namespace ombrix::gameplay::match3 {

class IFieldSensitiveVariable {
public:
    virtual ~IFieldSensitiveVariable() = default;
    // What the variable keeps for `from` now belongs to `to`, replacing what `to` had.
    virtual void MoveSlot(int2 from, int2 to) = 0;
    virtual void RemoveSlot(int2 from) = 0;
};

}  // namespace ombrix::gameplay::match3
