#pragma once
// Something that can be clicked on the board: it has a position in the clickables' coordinate
// system and says whether it takes clicks in a control mode.
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

class ICastable {
public:
    virtual ~ICastable() = default;
    virtual platform::Vector2 position() const = 0;
    virtual bool IsAvaliableForClick(int mode) = 0;
};

}  // namespace ombrix::gameplay::match3
