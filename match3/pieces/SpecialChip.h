#pragma once
// A simple chip that is always colour 4 and keeps the sprite of its own body instead of the
// colour's.
#include "match3/pieces/SimpleChip.h"

namespace ombrix::gameplay::match3 {

class SpecialChip : public SimpleChip {
public:
    static constexpr int32_t SpecialColorID = 4;

    bool IsDefault() const override { return true; }
    // Its own sprite needs no colour: nothing changes when it enters the space.
    void SetChipForColor() override {}
    std::string ClassName() const override { return "SpecialChip"; }

    void OnAddToSpace(Space& space) override;
};

}  // namespace ombrix::gameplay::match3
