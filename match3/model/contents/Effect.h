#pragma once
// A visual effect on the board (an explosion, a layer falling off, a highlight). The board
// presentation makes effects through the effect creator and plays them; the board model only
// hands them to the content that made them.
#include <typeindex>
#include <vector>

#include "match3/model/contents/LevelContent.h"
#include "match3/model/ports/EffectCreator.h"

namespace ombrix::gameplay::match3 {

class Effect : public LevelContent {
public:
    std::type_index GetContentBaseType() const override { return std::type_index(typeid(Effect)); }
    std::string ClassName() const override { return "Effect"; }

    EffectCreator::Callbacks callbacks;
};

}  // namespace ombrix::gameplay::match3
