#pragma once
// A piece that a disco may be swapped with only on its own say: an ordinary chip agrees, other
// single-hit pieces refuse.
namespace ombrix::gameplay::match3 {

class ISwipeableWithDisco {
public:
    virtual ~ISwipeableWithDisco() = default;
    virtual bool CanSwipeableWithDisco() const = 0;
};

}  // namespace ombrix::gameplay::match3
