#pragma once
// A block that may refuse the goal items an under-collect emitter throws into its cell: the
// emitter asks the cell's current content before it places one there.
namespace ombrix::gameplay::match3 {

class IUnderCollectBlocker {
public:
    virtual ~IUnderCollectBlocker() = default;
    // Whether an under-collect item may be placed in this block's cell.
    virtual bool CanUnderCollectAddable() const = 0;
};

}  // namespace ombrix::gameplay::match3
