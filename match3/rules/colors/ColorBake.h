#pragma once
// Gives every still uncoloured layout of a board a colour when the board becomes active. It
// works on the layout records, not on the pieces: what is made from the layouts later takes
// the baked colours, already turned from colour indices into the level's colour ids.
#include <cstdint>
#include <utility>
#include <vector>

#include "core/geometry/Side.h"
#include "core/random/QRandom.h"
#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/ports/IColorBake.h"

namespace ombrix::gameplay::match3 {

class ColorBake : public IColorBake {
public:
    enum class GenerationType : int32_t { AllUnkonwn = 0, EvenSlots = 1, OddSlots = 2, EvenFinal = 3 };
    // The matchable colours around a layout, by the side they lie on.
    using Nears = std::vector<std::pair<Side, ItemColorInfo>>;

    // Seeded from the board layout's seed at the start of each bake, so a board bakes the same
    // colours for the same seed.
    brintel::utilities::QRandom random{1};

    // Reads the level record, the board layout and the colour settings from the context.
    void Bake(LiveContext& context) override;
    // Colour indices for a layout from the possible ones and its neighbours; empty for a
    // generation the bake does not know.
    virtual std::vector<int32_t> ColorGeneration(const std::vector<int32_t>& possibleColors, const Nears& nears,
                                                 GenerationType generation) = 0;

protected:
    // The possible colours, in order, that match none of the straight neighbours.
    static std::vector<int32_t> FreeOfStraightNeighbours(const std::vector<int32_t>& possibleColors,
                                                         const Nears& nears);
};

class MatchThreeColorBake final : public ColorBake {
public:
    std::vector<int32_t> ColorGeneration(const std::vector<int32_t>& possibleColors, const Nears& nears,
                                         GenerationType generation) override;
};

}  // namespace ombrix::gameplay::match3
