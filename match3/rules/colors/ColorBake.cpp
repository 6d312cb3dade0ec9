/*
 * Fills in the colours a level layout leaves open. Bake narrows the colour indices to those the
 * level may use, then colours the KnownRandom cells in three checkerboard passes, reading each
 * cell's surroundings through NearsOf and leaving the choice to the subclass's ColorGeneration.
 * All draws come from the one seeded `random`, so their order shapes the board as much as the seed
 * does. Colours stay indices while they are compared and become colour ids in the last step.
 */
#include "match3/rules/colors/ColorBake.h"

#include <algorithm>
#include <memory>

#include "core/random/QRandomExtensions.h"
#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/level/Level.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/slots/SlotInfo.h"
#include "match3/rules/colors/ItemColorInfoExtensions.h"
#include "match3/rules/colors/LevelColorSettings.h"
#include "match3/runtime/context/EngineException.h"
#include "match3/runtime/context/LiveContext.h"
#include "platform/base/InsertionMap.h"

namespace ombrix::gameplay::match3 {

namespace {

using Layouts = platform::InsertionMap<int2, std::shared_ptr<SlotInfo>>;

// A straight step changes the sum by one, so straight neighbours fall in different halves: (2, 3)
// is odd and (2, 4) even.
bool IsOdd(int2 coordinate) { return ((coordinate.X() + coordinate.Y()) & 1) != 0; }

ColorBake::Nears NearsOf(const Layouts& layouts, int2 coordinate) {
    ColorBake::Nears nears;
    for (const Side side : Sides::all) {
        const auto* near = layouts.tryGet(coordinate + side);
        // A missing neighbour, or one with no matchable colour yet, gets no entry, so the answer
        // depends on when it is asked and Bake asks again for each cell.
        if (!near || !*near) continue;
        const ItemColorInfo color = (*near)->GetCurrentColor();
        if (ItemColorInfoExtensions::IsMatchableColor(color)) nears.emplace_back(side, color);
    }
    return nears;
}

// Whether colour index `color` matches the neighbour on `side`.
bool MatchesSide(const ColorBake::Nears& nears, Side side, int32_t color) {
    for (const auto& [near, info] : nears)
        if (near == side) return ItemColorInfoExtensions::IsMatchWith(info, color);
    return false;
}

// Hands the colour of every coloured content the layout places to `paint`, cell by cell.
template <class Paint>
void ForEachContentColour(const Level& layout, Paint paint) {
    for (const auto& info : layout.slots) {
        if (!info) continue;
        for (const auto& content : info->Content()) {
            const auto variable = content ? content->GetVariable<ColoredVariable>() : nullptr;
            if (variable) paint(variable->info);
        }
    }
}

}  // namespace

void ColorBake::Bake(LiveContext& context) {
    const auto record = context.GetArgument<ScriptableLevel>();
    const auto layout = context.GetArgument<Level>();
    const auto settings = LevelColorSettings::Of(context);
    if (!record || !layout || !settings) {
        LogException("ColorBake.Bake", "the board has no level record, layout or colour settings");
        return;
    }
    random = brintel::utilities::QRandom(layout->randomSeed);

    // The level's own count of colours, not the settings' count: a palette of fewer colours
    // has shortened the dictionary already.
    const size_t wanted = record->PresetColorSettingsData ? record->PresetColorSettingsData->colorIDs.size() : 0;
    std::vector<int32_t> possible = settings->dictionary.keys();
    // The smaller count wins, because resizing upwards would append zeros, that is, index 0 again.
    // Five dictionary entries and four ids in the record leave indices 0 to 3.
    possible.resize(std::min(possible.size(), wanted));

    Layouts layouts;
    for (const auto& info : layout->slots)
        if (info) layouts.tryAdd(info->coordinate, info);

    platform::InsertionMap<int2, std::vector<int32_t>> candidates;
    for (const auto& [coordinate, info] : layouts) {
        if (info->GetCurrentColor().type != ItemColor::KnownRandom) continue;
        // Worked out before the passes fill any cell, so these options exclude only colours the
        // layout already had.
        candidates.add(coordinate, ColorGeneration(possible, NearsOf(layouts, coordinate), GenerationType::AllUnkonwn));
    }

    // Odd cells first, then the even ones between them, then the odd ones again against all
    // their straight neighbours.
    for (int pass = 0; pass < 3; ++pass) {
        const bool oddPass = pass != 1;
        for (const auto& [coordinate, options] : candidates) {
            const bool odd = IsOdd(coordinate);
            if (odd != oddPass) continue;
            const Nears nears = NearsOf(layouts, coordinate);
            // Three cells in a straight line include an odd one, so an odd cell that differs from
            // all its straight neighbours cannot be part of a ready line.
            const std::vector<int32_t> choice =
                pass == 2 ? ColorGeneration(possible, nears, GenerationType::EvenFinal) : options;
            int32_t color = 0;
            if (!choice.empty()) {
                const auto single =
                    ColorGeneration(choice, nears, odd ? GenerationType::OddSlots : GenerationType::EvenSlots);
                color = single.empty() ? 0 : single.front();
            } else {
                // Reached when, say, indices 0 to 3 are possible and the four straight neighbours
                // show one each; the cell then takes any of them.
                color = brintel::utilities::QRandomExtensions::GetRandom(possible, &random);
            }
            layouts.at(coordinate)->SetCurrentColorID(color);
        }
    }

    // Two passes: a colour drawn in the first is converted by the settings in the second.
    ForEachContentColour(*layout, [&](ItemColorInfo& colour) {
        if (colour.type == ItemColor::KnownRandom)
            colour = ItemColorInfo::ByID(brintel::utilities::QRandomExtensions::GetRandom(possible, &random));
    });
    ForEachContentColour(*layout, [&](ItemColorInfo& colour) {
        // Has to come last and run once: with ids {3, 0, 5} index 1 becomes 0, and a second run
        // would read that 0 as an index and give 3. Known colours set by the level itself are
        // converted here too.
        if (colour.type == ItemColor::Known) colour = ItemColorInfo::ByID(settings->Convert(colour.ID));
    });
}

std::vector<int32_t> ColorBake::FreeOfStraightNeighbours(const std::vector<int32_t>& possibleColors,
                                                         const Nears& nears) {
    std::vector<int32_t> result;
    for (const int32_t color : possibleColors) {
        // A Universal neighbour on a straight side matches each index and so empties the result.
        const bool touches = std::any_of(Sides::straight.begin(), Sides::straight.end(),
                                         [&](Side side) { return MatchesSide(nears, side, color); });
        if (!touches) result.push_back(color);
    }
    return result;
}

std::vector<int32_t> MatchThreeColorBake::ColorGeneration(const std::vector<int32_t>& possibleColors,
                                                          const Nears& nears, GenerationType generation) {
    std::vector<int32_t> result;
    switch (generation) {
        case GenerationType::AllUnkonwn:
        case GenerationType::EvenFinal: return FreeOfStraightNeighbours(possibleColors, nears);
        case GenerationType::EvenSlots:
        case GenerationType::OddSlots: {
            std::vector<int32_t> free;
            for (const int32_t color : possibleColors) {
                // Refuses a colour that lies on two opposite sides, since this cell would complete
                // the line: between two 2s, {1, 2, 3} shrinks to {1, 3}. One neighbour of the same
                // colour is still allowed.
                const bool between = std::any_of(Sides::straight.begin(), Sides::straight.end(), [&](Side side) {
                    return MatchesSide(nears, side, color) && MatchesSide(nears, Sides::Mirror(side), color);
                });
                if (!between) free.push_back(color);
            }
            // With each colour refused the draw uses the full list, so a cell with options still
            // gets one of them.
            const auto& from = free.empty() ? possibleColors : free;
            result.push_back(brintel::utilities::QRandomExtensions::GetRandom(from, &random));
            return result;
        }
    }
    return result;
}

}  // namespace ombrix::gameplay::match3
