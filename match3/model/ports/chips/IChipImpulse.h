#pragma once
// A chip that an explosion can push; the pieces implement it on their chips.
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

class IChipImpulse {
public:
    virtual ~IChipImpulse() = default;
    virtual void AddImpuls(platform::Vector2 impulse) = 0;
};

}  // namespace ombrix::gameplay::match3
