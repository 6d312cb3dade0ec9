/*
 * Supplies the colour choice for ColorBake::Bake on boards where straight neighbours may share a
 * colour. The first generation filters the options, and the odd and even ones draw from what Bake
 * hands in.
 */
#include "match3/rules/colors/LazyColorBake.h"

#include <algorithm>

#include "core/random/QRandomExtensions.h"

namespace ombrix::gameplay::match3 {

namespace {

// The neighbours' colours, each once, in the order of the sides.
std::vector<ItemColorInfo> DistinctColours(const ColorBake::Nears& nears) {
    // Each colour counts once, so with neighbours 2, 2, 2 and 5 a draw is even between 2 and 5.
    std::vector<ItemColorInfo> colours;
    for (const auto& [side, colour] : nears)
        if (std::find(colours.begin(), colours.end(), colour) == colours.end()) colours.push_back(colour);
    return colours;
}

}  // namespace

std::vector<int32_t> LazyColorBake::ColorGeneration(const std::vector<int32_t>& possibleColors, const Nears& nears,
                                                    GenerationType generation) {
    using brintel::utilities::QRandomExtensions;
    switch (generation) {
        case GenerationType::AllUnkonwn: return FreeOfStraightNeighbours(possibleColors, nears);
        case GenerationType::EvenSlots:
        case GenerationType::OddSlots: {
            if (!possibleColors.empty()) return {QRandomExtensions::GetRandom(possibleColors, &random)};
            const auto colours = DistinctColours(nears);
            if (colours.empty()) return {};
            const ItemColorInfo chosen = QRandomExtensions::GetRandom(colours, &random);
            if (!chosen.IsKnown()) return {};
            return {chosen.ID};
        }
        // The empty answer makes Bake draw the odd cells' last colour from all possible indices,
        // whatever their neighbours show.
        case GenerationType::EvenFinal: break;
    }
    return {};
}

}  // namespace ombrix::gameplay::match3
