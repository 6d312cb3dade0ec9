#pragma once
// A multi-slot block whose width, height and facing come from the level
// ("CustomBigSimpleBlockVariable"). It is two by two until a variable or its entry into play
// gives it a rectangle of its current sizes; a kind of fixed size answers its own sizes. The
// board positions it after its variables and before it enters play, so it stands at the centre
// of the rectangle the level gave it.
#include <cstdint>
#include <memory>

#include "match3/obstacles/blocks/BigSimpleBlock.h"
#include "match3/obstacles/blocks/BigSlotFacing.h"

namespace ombrix::gameplay::match3 {

class CustomBigSimpleBlock : public BigSimpleBlock,
                             public ICustomBigBlock,
                             public IBigHorizontalSlotContent,
                             public IBigVerticalSlotContent {
public:
    bool IsFacingDown() const override { return isFacingDown_; }
    void SetIsFacingDown(bool value) override { isFacingDown_ = value; }
    bool IsFacingLeft() const override { return isFacingLeft_; }
    void SetIsFacingLeft(bool value) override { isFacingLeft_ = value; }
    int32_t CustomBigBlockXSize() const override { return xSize_; }
    void SetCustomBigBlockXSize(int32_t value) override { xSize_ = value; }
    int32_t CustomBigBlockYSize() const override { return ySize_; }
    void SetCustomBigBlockYSize(int32_t value) override { ySize_ = value; }

    void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) override;
    void OnAddToSpace(Space& space) override;
    std::string ClassName() const override { return "CustomBigSimpleBlock"; }

private:
    // A rectangle of the sizes the readers answer. On a board, the sizes stop at the board's
    // own: slots beyond it are skipped anyway, and a level that names a huge rectangle must not
    // make the block list millions of offsets.
    std::shared_ptr<BigShape> CurrentShape() const;

    bool isFacingDown_ = false;
    bool isFacingLeft_ = false;
    int32_t xSize_ = 0;
    int32_t ySize_ = 0;
};

}  // namespace ombrix::gameplay::match3
