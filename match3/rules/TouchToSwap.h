#pragma once
// The reader that follows one finger over the board: it takes the finger's latest story and
// takes one step at each report. The swap rules make it; the mode keeps one per finger.
#include <memory>

namespace ombrix::gameplay::match3 {

class TouchStory;

class TouchToSwap {
public:
    virtual ~TouchToSwap() = default;
    // One step of following the touch, at each report of its finger.
    virtual void Step() = 0;

    std::shared_ptr<TouchStory> touch;
};

}  // namespace ombrix::gameplay::match3
