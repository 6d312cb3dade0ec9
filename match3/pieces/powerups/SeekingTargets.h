#pragma once
// What the seeking pieces (the jumping bomb, the propeller and their combinations) ask of the
// board's contents: whether a content may be aimed at, how many flights its cell takes at once,
// and, for a power-up that a flight carries, the area it would hit from each cell, so that the
// flight lands where the carried blast does the most good. Obstacles answer through the same
// contract.
#include <cstdint>
#include <memory>
#include <vector>

namespace ombrix::gameplay::match3 {

class Slot;
class Slots;

class IJumpingBombTarget {
public:
    virtual ~IJumpingBombTarget() = default;
    virtual bool CanBeTargeted() const = 0;
    // False shuts the cell out as a target, whatever else stands in it.
    virtual bool CanSlotBeTargeted(const Slot& slot, int32_t& maxHitCount) const = 0;
};

// The cells a carried blast would hit when it lands on `center`.
struct RatingShape {
    std::shared_ptr<Slot> center;
    std::vector<std::shared_ptr<Slot>> slots;
};

class IRatingShapeProvider {
public:
    virtual ~IRatingShapeProvider() = default;
    virtual std::vector<RatingShape> GetSlotShapes(const Slots& slots) const = 0;
};

}  // namespace ombrix::gameplay::match3
