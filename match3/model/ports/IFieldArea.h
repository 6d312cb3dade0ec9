#pragma once
// The screen area a board is fitted into. The board presentation's area component implements
// it; the board reads its world rectangle and corners and listens for its changes. Without a
// window the area is a fixed world rectangle.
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

// A fixed world rectangle, always on.
class FixedFieldArea final : public IFieldArea {
public:
    explicit FixedFieldArea(platform::Rect rect) : rect_(rect) {}
    bool IsActiveAndEnabled() const override { return true; }
    platform::Rect WorldRect() const override { return rect_; }
    std::array<platform::Vector3, 4> WorldCorners() const override {
        const float left = rect_.x, bottom = rect_.y, right = rect_.x + rect_.width, top = rect_.y + rect_.height;
        return {platform::Vector3(left, bottom), platform::Vector3(left, top), platform::Vector3(right, top),
                platform::Vector3(right, bottom)};
    }

private:
    platform::Rect rect_;
};

}  // namespace ombrix::gameplay::match3
