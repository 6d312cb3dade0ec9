#pragma once
// A piece with an animation of its own for the moment the player touches it.
namespace ombrix::gameplay::match3 {

class IOnClickAnimation {
public:
    virtual ~IOnClickAnimation() = default;
    virtual void DoOnClickAnimation() = 0;
};

}  // namespace ombrix::gameplay::match3
