#pragma once
// The screen area a board is fitted into. The board presentation's area component implements
// it; the board reads its world rectangle and corners and listens for its changes.
#include <array>

#include "platform/base/Event.h"
#include "platform/base/Rect.h"
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

class IFieldArea {
public:
    virtual ~IFieldArea() = default;
    // An area that is switched off does not count as given.
    virtual bool IsActiveAndEnabled() const = 0;
    virtual platform::Rect WorldRect() const = 0;
    // Bottom left, top left, top right, bottom right.
    virtual std::array<platform::Vector3, 4> WorldCorners() const = 0;

    platform::Event<> onChanged;
};

}  // namespace ombrix::gameplay::match3
