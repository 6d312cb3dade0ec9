#pragma once
// The colouring of the tap and chain modes. Those modes clear groups rather than lines, so a
// layout only has to differ from its straight neighbours once, in the first pass; the odd and
// even passes then take any allowed colour, and where none is left they repeat a neighbour's,
// which on these boards simply makes a group to tap.
#include <cstdint>
#include <vector>

#include "match3/rules/colors/ColorBake.h"

namespace ombrix::gameplay::match3 {

class LazyColorBake final : public ColorBake {
public:
    // AllUnkonwn: the possible colours no straight neighbour matches. EvenSlots and OddSlots: one
    // random possible colour, or with none one random distinct neighbour colour when it is a
    // known one (else nothing). EvenFinal and any other pass: nothing.
    std::vector<int32_t> ColorGeneration(const std::vector<int32_t>& possibleColors, const Nears& nears,
                                         GenerationType generation) override;
};

}  // namespace ombrix::gameplay::match3
