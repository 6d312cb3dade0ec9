#pragma once
// Marks the chips a shuffle may move: the simple chips and the power-up pieces.
namespace ombrix::gameplay::match3 {

class IShuffled {
public:
    virtual ~IShuffled() = default;
};

}  // namespace ombrix::gameplay::match3
