#pragma once
// The board the in-level boosters act on. A board that is shown becomes it; the boosters read
// it when the player uses one.
#include <memory>

namespace ombrix::gameplay::match3 {

class Field;

struct GPBoosterField {
    static inline std::weak_ptr<Field> CurrentField;
};

}  // namespace ombrix::gameplay::match3
