#pragma once
// A sack as the sack controller sees it: something it can tell to go once the goal of its kind
// is full.
namespace ombrix::gameplay::match3 {

class ISack {
public:
    virtual ~ISack() = default;
    // Leaves the board (or stops taking hits); a second call does nothing.
    virtual void Destroy() = 0;
};

}  // namespace ombrix::gameplay::match3
