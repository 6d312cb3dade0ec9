#pragma once
// Which way a multi-slot obstacle faces, for the kinds whose look or action has a side (the
// drill collector turns towards it). A level gives the flags with the block's size.
namespace ombrix::gameplay::match3 {

class IBigHorizontalSlotContent {
public:
    virtual ~IBigHorizontalSlotContent() = default;
    virtual bool IsFacingDown() const = 0;
    virtual void SetIsFacingDown(bool value) = 0;
};

class IBigVerticalSlotContent {
public:
    virtual ~IBigVerticalSlotContent() = default;
    virtual bool IsFacingLeft() const = 0;
    virtual void SetIsFacingLeft(bool value) = 0;
};

}  // namespace ombrix::gameplay::match3
