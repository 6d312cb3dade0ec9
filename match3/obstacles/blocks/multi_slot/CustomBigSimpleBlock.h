#pragma once
// A multi-slot block whose width, height and facing come from the level
// ("CustomBigSimpleBlockVariable"). It is two by two until a variable or its entry into play
// gives it a rectangle of its current sizes (one slot at least); a kind of fixed size answers its
// own sizes. The
// board positions it after its variables and before it enters play, so it stands at the centre
// of the rectangle the level gave it.
//
// `CustomSizedBigBlock<Base>` is that behaviour over either multi-slot base, so a layered kind of
// custom size (the three-by-three crate) stands on the same code as the plain block.
#include <algorithm>
#include <cstdint>
#include <memory>

#include <fmt/format.h>

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/field/Field.h"
#include "match3/model/level/Level.h"
#include "match3/obstacles/blocks/multi_slot/BigSimpleBlock.h"
#include "match3/obstacles/blocks/multi_slot/BigSlotFacing.h"
#include "match3/obstacles/blocks/multi_slot/RectBigShape.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

template <class Base>
class CustomSizedBigBlock : public Base,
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

    void SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) override {
        Base::SetupVariable(variable);
        if (auto sized = std::dynamic_pointer_cast<CustomBigSimpleBlockVariable>(variable)) {
            SetIsFacingDown(sized->IsFacingDown);
            SetIsFacingLeft(sized->IsFacingLeft);
            SetCustomBigBlockXSize(sized->CustomBigBlockXSize);
            SetCustomBigBlockYSize(sized->CustomBigBlockYSize);
            if (sized->CustomBigBlockXSize < 1 || sized->CustomBigBlockYSize < 1)
                platform::Log::warning(fmt::format("{0}: the level gives it {1}x{2} slots; it stands on one slot",
                                                   this->ClassName(), sized->CustomBigBlockXSize,
                                                   sized->CustomBigBlockYSize));
        }
        this->shape = CurrentShape();
    }
    void OnAddToSpace(Space& joined) override {
        Base::OnAddToSpace(joined);
        this->shape = CurrentShape();
    }

private:
    // A rectangle of the sizes the readers answer, one slot at least (a block of no slots would
    // still hold its anchor, yet stand half a slot and more away from it). On a board the sizes
    // stop at the board's own: slots beyond it are skipped anyway, and a level that names a huge
    // rectangle must not make the block list millions of offsets.
    std::shared_ptr<BigShape> CurrentShape() const {
        int2 size(std::max(1, CustomBigBlockXSize()), std::max(1, CustomBigBlockYSize()));
        const auto board = this->field.lock();
        if (board && board->level)
            size = int2(std::min(size._x, board->level->width()), std::min(size._y, board->level->height()));
        return std::make_shared<RectBigShape>(size);
    }

    bool isFacingDown_ = false;
    bool isFacingLeft_ = false;
    int32_t xSize_ = 0;
    int32_t ySize_ = 0;
};

class CustomBigSimpleBlock : public CustomSizedBigBlock<BigSimpleBlock> {
public:
    std::string ClassName() const override { return "CustomBigSimpleBlock"; }
};

}  // namespace ombrix::gameplay::match3
