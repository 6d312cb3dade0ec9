#include "match3/obstacles/blocks/multi_slot/RectBigShape.h"

#include "match3/model/slots/Slot.h"

namespace ombrix::gameplay::match3 {

namespace {

// Half the distance between two slot centres: a shape one slot wider stands this much further
// to the right.
constexpr float HalfSlotStep = Slot::Offset / 2.0f;

}  // namespace

std::vector<int2> RectBigShape::GetCoords() const {
    const int32_t width = size._x;
    const int32_t height = size._y;
    std::vector<int2> coords;
    if (width <= 0 || height <= 0) return coords;
    coords.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int32_t x = 0; x < width; ++x)
        for (int32_t y = 0; y < height; ++y) coords.emplace_back(x, y);
    return coords;
}

platform::Vector2 RectBigShape::GetCenterPosition() const {
    return {static_cast<float>(size._x - 1) * HalfSlotStep, static_cast<float>(size._y - 1) * HalfSlotStep};
}

}  // namespace ombrix::gameplay::match3
