#pragma once
// The quick pass's test of one pair, inline where the search walks the pairs: a search of a board
// of 81 cells asks it 162 times (each cell toward each of two sides), and tells most pairs here
// from the colour bytes alone, so what the test costs beyond its bytes (a call, the slot's
// neighbour looked up by hashing its side) is much of the search. The cells' reading and the rating of a pair that may
// line up stay in the quick pass (MatchThreeGameplayQuickPass.cpp).
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/geometry/Side.h"
#include "match3/model/slots/Slot.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/rules/gameplay/MoveSearchParts.h"
#include "match3/rules/gameplay/MoveSearchScratch.h"

namespace ombrix::gameplay::match3 {

namespace move_search {

// `MayMatchHere` on the colour codes, for a piece of the non-universal `colour` whose partner is
// of another colour: the count's own answer at the cell.
[[gnu::always_inline]] inline bool CodeMatchesHere(const uint8_t* cell, uint8_t colour, int32_t away, int32_t across,
                                                   bool squares) {
    const auto joins = [colour](uint8_t other) { return other == colour || other == MoveSearchScratch::UniversalCode; };
    return LinesUpHere(cell, away, across, squares, joins);
}

// The slot's link toward `side`, the entry `links.tryGet(side)` finds. The board links each slot
// in the order of `Sides::all`, so the entry is first looked for where that order puts it, and
// only a slot linked otherwise hashes the side into the lookup's buckets (a division a pair).
[[gnu::always_inline]] inline const std::weak_ptr<Slot>* LinkToward(const Slot::SlotMap& links, Side side) {
    size_t expected = 0;
    while (expected < Sides::all.size() && Sides::all[expected] != side) ++expected;
    if (const auto* entry = links.atSlot(expected); entry != nullptr && entry->first == side) return &entry->second;
    return links.tryGet(side);
}

}  // namespace move_search

inline bool MatchThreeGameplay::QuickCellsHold() const {
    const uint64_t now = _isReadyDict.version();
    return search_.quickCellsRead && search_.searchDictVersion == now && search_.trialColoursFresh &&
           search_.trialColoursVersion == now;
}

[[gnu::always_inline]] inline uint8_t MatchThreeGameplay::TellQuickPair(
    size_t order, const std::shared_ptr<Slot>& slot, Side side, const MoveSearchScratch::Interactable& interactable) {
    if (order >= search_.quickPlaces.size() || search_.quickPlaces[order] < 0) return QuickLeft;
    const auto place = static_cast<size_t>(search_.quickPlaces[order]);
    QuickCell* cells = &*search_.quickCells.begin();
    QuickCell& cell = cells[place];
    // A cell's chip is read at the first pair that asks, and kept for the other.
    const auto chipOf = [this, &interactable](QuickCell& at) {
        return at.read ? at.chip : QuickChipOf(at, interactable);
    };
    if (cell.slot != &slot || chipOf(cell) == nullptr) return QuickLeft;
    // A quick cell lies inside the ring, so the cells the tests read around it are in the grid.
    const int32_t stride = search_.quickCells.stride();
    const int32_t along = side == Side::Right ? 1 : stride;
    QuickCell& next = cells[place + static_cast<size_t>(along)];
    // The slot's neighbour is the board's slot beside it: told by owner, no share taken.
    const auto* near = move_search::LinkToward(slot->nearSlot, side);
    // A plain chip with no neighbour that way (an edge of the board) is in no pair, and offers no
    // tap where it ends both directions.
    if (near == nullptr || near->expired()) return QuickNoMove;
    if (chipOf(next) == nullptr) return QuickLeft;
    if (near->owner_before(*next.slot) || next.slot->owner_before(*near)) return QuickLeft;
    // A plain chip offers no tap, so a pair that lines up nothing is no move whatever else the
    // chips are.
    const uint8_t* codeA = &search_.quickColours.AtIndex(place);
    const uint8_t* codeB = codeA + along;
    // Two pieces of one colour trade places and nothing changes.
    if (*codeA == *codeB) return QuickNoMove;
    // Neither colour joins the other, so each cell's test is the count's own answer there.
    const int32_t across = side == Side::Right ? stride : 1;
    const bool atSlot = move_search::CodeMatchesHere(codeA, *codeB, -along, across, squaresMatch);
    const bool atNeighbour = move_search::CodeMatchesHere(codeB, *codeA, along, across, squaresMatch);
    if (!atSlot && !atNeighbour) return QuickNoMove;
    return static_cast<uint8_t>(QuickMayMatch | (atSlot ? QuickAtSlot : 0) | (atNeighbour ? QuickAtNeighbour : 0));
}

}  // namespace ombrix::gameplay::match3
