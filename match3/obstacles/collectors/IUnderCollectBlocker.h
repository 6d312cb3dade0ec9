#pragma once
// A block that may refuse the goal items an under-collect emitter throws into its slot.
namespace ombrix::gameplay::match3 {

class IUnderCollectBlocker {
public:
    virtual ~IUnderCollectBlocker() = default;
    // Whether an under-collect emitter may throw into this block's slot.
    virtual bool CanUnderCollectAddable() = 0;
};

}  // namespace ombrix::gameplay::match3
