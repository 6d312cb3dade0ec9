/*
 * Reads the colours of the board's visible slots into a grid keyed by coordinate, then tries each
 * neighbouring pair on a copy of that grid, so a trial swap moves nothing on the board. A pair is
 * kept when either of its cells then stands in a row or column of three or more. The results are
 * the board's own slots, held by shared pointer, and the single-swap search takes the front of the
 * full list.
 */
#pragma once
// The swaps of two neighbouring chips on a board that line up three of a colour, as a person
// looking at the board finds them: the first, none when the board has none, or all of them.
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "match3/model/contents/SlotContent.h"
#include "match3/model/field/Field.h"
#include "match3/model/ports/SlotsBody.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"

namespace velmora_test {

using MatchingSlots =
    std::pair<std::shared_ptr<ombrix::gameplay::match3::Slot>, std::shared_ptr<ombrix::gameplay::match3::Slot>>;

inline std::optional<int> ChipColourOf(const ombrix::gameplay::match3::Slot& slot) {
    const auto content = slot.GetCurrentContent();
    if (!content || content->ID() != "Chip" || !content->colorInfo().IsKnown()) return std::nullopt;
    return content->colorInfo().ID;
}

// Every such swap, in the board's order of slots.
inline std::vector<MatchingSlots> MatchingSwapsOn(ombrix::gameplay::match3::Field& board) {
    std::vector<MatchingSlots> swaps;
    std::map<std::pair<int, int>, int> colours;
    for (const auto& slot : board.slots->GetAllVisible())
        if (const auto colour = ChipColourOf(*slot)) colours[{slot->coordinate.X(), slot->coordinate.Y()}] = *colour;
    const auto at = [&](const std::map<std::pair<int, int>, int>& grid, int x, int y) {
        // A cell outside the board or without a coloured chip reads as -1.
        const auto found = grid.find({x, y});
        return found == grid.end() ? -1 : found->second;
    };
    const auto lines = [&](const std::map<std::pair<int, int>, int>& grid, int x, int y) {
        const int c = at(grid, x, y);
        // Without this, -1 would match the endless empty cells beyond the board and the runs below
        // would not stop.
        if (c < 0) return false;
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
            // Counts the cell itself, then both directions: 1 1 2 1 with its last two swapped is 1
            // 1 1 2, and the third cell gets 1 + 0 + 2 = 3.
            int run = 1;
            for (int k = 1; at(grid, x + dx * k, y + dy * k) == c; ++k) ++run;
            for (int k = 1; at(grid, x - dx * k, y - dy * k) == c; ++k) ++run;
            if (run >= 3) return true;
        }
        return false;
    };
    for (const auto& slot : board.slots->GetAllVisible()) {
        // Looking only towards higher x and higher y meets each pair once.
        for (const auto& [dx, dy] : {std::pair{1, 0}, std::pair{0, 1}}) {
            const int x = slot->coordinate.X();
            const int y = slot->coordinate.Y();
            // Both cells must be in the grid, or the indexing below would insert them as colour 0.
            if (at(colours, x, y) < 0 || at(colours, x + dx, y + dy) < 0) continue;
            auto swapped = colours;
            std::swap(swapped[{x, y}], swapped[{x + dx, y + dy}]);
            if (!lines(swapped, x, y) && !lines(swapped, x + dx, y + dy)) continue;
            for (const auto& other : board.slots->GetAllVisible())
                if (other->coordinate.X() == x + dx && other->coordinate.Y() == y + dy)
                    swaps.push_back(MatchingSlots{slot, other});
        }
    }
    return swaps;
}

inline std::optional<MatchingSlots> MatchingSwapOn(ombrix::gameplay::match3::Field& board) {
    auto swaps = MatchingSwapsOn(board);
    if (swaps.empty()) return std::nullopt;
    return swaps.front();
}

}  // namespace velmora_test
