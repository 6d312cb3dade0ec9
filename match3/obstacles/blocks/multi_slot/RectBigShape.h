#pragma once
// The footprint of a rectangular multi-slot obstacle: width by height slots, the anchor slot at
// its lower left. The covered slots go column by column from the anchor, and the shape's centre
// lies half a slot step in from the anchor's centre for every slot beyond the first.
#include <vector>

#include "core/geometry/int2.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

class RectBigShape final : public BigShape {
public:
    // Width, then height, in slots.
    explicit RectBigShape(int2 size) : size(size) {}

    // (x, y) for x from 0 to width - 1 and, within each x, y from 0 to height - 1.
    std::vector<int2> GetCoords() const override;
    platform::Vector2 GetCenterPosition() const override;

    const int2 size;
};

}  // namespace ombrix::gameplay::match3
