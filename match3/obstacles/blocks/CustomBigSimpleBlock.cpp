/*
 * Takes facing and size from the level's variable and rebuilds the rectangle from them, once after
 * each variable and again on entry into play.
 */
#include "match3/obstacles/blocks/CustomBigSimpleBlock.h"

#include <algorithm>

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/field/Field.h"
#include "match3/model/level/Level.h"
#include "match3/obstacles/blocks/RectBigShape.h"

namespace ombrix::gameplay::match3 {

void CustomBigSimpleBlock::SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) {
    BigSimpleBlock::SetupVariable(variable);
    if (auto sized = std::dynamic_pointer_cast<CustomBigSimpleBlockVariable>(variable)) {
        SetIsFacingDown(sized->IsFacingDown);
        SetIsFacingLeft(sized->IsFacingLeft);
        SetCustomBigBlockXSize(sized->CustomBigBlockXSize);
        SetCustomBigBlockYSize(sized->CustomBigBlockYSize);
    }
    // Must follow the setters, or the shape would be built from the previous sizes.
    shape = CurrentShape();
}

void CustomBigSimpleBlock::OnAddToSpace(Space& joined) {
    BigSimpleBlock::OnAddToSpace(joined);
    shape = CurrentShape();
}

std::shared_ptr<BigShape> CustomBigSimpleBlock::CurrentShape() const {
    // The virtual readers are used rather than the fields, so a kind that overrides them keeps its
    // own size.
    int2 size(CustomBigBlockXSize(), CustomBigBlockYSize());
    const auto board = field.lock();
    // A 12 by 3 block on a 9 by 9 board becomes 9 by 3.
    if (board && board->level)
        size = int2(std::min(size._x, board->level->width()), std::min(size._y, board->level->height()));
    return std::make_shared<RectBigShape>(size);
}

}  // namespace ombrix::gameplay::match3
