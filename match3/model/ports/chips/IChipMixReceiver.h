#pragma once
// A body component that shows a combination of two swapped pieces (the mix animation of an
// effect's body): the combination hands itself over once its effect is made, and the body plays
// what that combination asks of it.
#include <memory>

namespace ombrix::gameplay::match3 {

class IChipMixReceiver {
public:
    virtual ~IChipMixReceiver() = default;
    virtual void ReceiveChipMix(std::shared_ptr<void> mix) = 0;
};

}  // namespace ombrix::gameplay::match3
