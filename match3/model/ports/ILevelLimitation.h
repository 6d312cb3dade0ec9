#pragma once
// A limit on the player's moves (the move limit of the match rules), found among the items of
// the space's context.
namespace ombrix::gameplay::match3 {

class ILevelLimitation {
public:
    virtual ~ILevelLimitation() = default;
    // Whether the player may make one more move.
    virtual bool AllowToMove() = 0;
    // A move succeeded: the move limit spends one move here.
    virtual void OnBonusCreated() = 0;
};

}  // namespace ombrix::gameplay::match3
