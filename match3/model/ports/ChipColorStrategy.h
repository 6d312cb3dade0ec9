#pragma once
// The colour a new chip placed at a coordinate gets; the match rules supply the strategies and
// the field's context holds the board's one as its IChipColorStrategy argument.
#include "core/int2.h"
#include "match3/model/ItemColorInfo.h"

namespace ombrix::gameplay::match3 {

class IChipColorStrategy {
public:
    virtual ~IChipColorStrategy() = default;
    virtual ItemColorInfo GetColor(int2 coordinate, ItemColorInfo current) = 0;
};

}  // namespace ombrix::gameplay::match3
