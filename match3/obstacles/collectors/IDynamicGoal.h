#pragma once
// An emitter whose thrown items raise its goal's count: while it stands, the goal on its item's
// content id knows more items are to come, and each item it throws onto a cell that holds none
// of the same id makes the goal ask for one more. The level's difficulty estimate asks it where
// it would still throw.
#include <memory>
#include <vector>

namespace ombrix::gameplay::match3 {

class Slot;
class SlotContent;

class IDynamicGoal {
public:
    virtual ~IDynamicGoal() = default;

    // Whether the thrown items count for the goal as they land.
    virtual bool IsDynamic() const = 0;
    // The new piece is about to land on the slot: the item of the same id already there, which
    // the caller removes in its place (the goal does not grow), or none once the goal has been
    // told of one more item.
    virtual std::shared_ptr<SlotContent> TryIncreaseGoal(const std::shared_ptr<SlotContent>& piece,
                                                         const std::shared_ptr<Slot>& slot) = 0;
    // The slots it would throw into now, in throwing order.
    virtual std::vector<std::shared_ptr<Slot>> GetTargetChip() = 0;
};

}  // namespace ombrix::gameplay::match3
