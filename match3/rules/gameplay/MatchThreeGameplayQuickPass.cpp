// The search's quick pass: the board's plain chips read once into a grid of colour bytes, so
// that a pair of two of them is told from the colours alone (no move, or where it may line up)
// with no handle copied; what it cannot tell is left to the full trial.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/field/Field.h"
#include "match3/model/ports/ILevelGoal.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/ports/chips/PowerUpPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/colors/ItemColorInfoExtensions.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/rules/gameplay/MoveSearchParts.h"
#include "match3/rules/gameplay/MoveSearchQuickPair.h"
#include "match3/rules/hints/IContentRatingProvider.h"
#include "match3/rules/ports/ChipMixPort.h"
#include "match3/rules/ports/ISwipeableWithDisco.h"
#include "match3/runtime/context/BoardVersion.h"
#include "match3/runtime/context/EngineException.h"
#include "match3/runtime/context/LiveContext.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

void MatchThreeGameplay::ReadQuickCells() {
    search_.quickCellsRead = false;
    search_.quickPlaces.clear();
    if (!plainPairPreTest_) return;
    const int2 low = search_.trialColours.min();
    const int2 high = search_.trialColours.max();
    search_.quickCells.Reset(low, high);
    search_.quickColours.Reset(low, high);
    const auto places = static_cast<size_t>(search_.trialColours.end() - search_.trialColours.begin());
    if (places == 0) return;
    const TrialColour* colours = &*search_.trialColours.begin();
    uint8_t* codes = &*search_.quickColours.begin();
    for (size_t place = 0; place < places; ++place) {
        const TrialColour& colour = colours[place];
        if (!colour.matchable) continue;
        if (colour.universal) {
            codes[place] = MoveSearchScratch::UniversalCode;
            continue;
        }
        if (colour.id < 0 || colour.id >= MoveSearchScratch::UniversalCode - 1) return;
        codes[place] = static_cast<uint8_t>(colour.id + 1);
    }
    QuickCell* cells = &*search_.quickCells.begin();
    const int32_t stride = search_.quickCells.stride();
    for (const auto& [coordinate, slot] : slots->all) {
        search_.quickPlaces.push_back(-1);
        if (!slot) continue;
        const int32_t x = slot->coordinate._x - low._x;
        const int32_t y = slot->coordinate._y - low._y;
        if (slot->coordinate.isNull || x < 0 || y < 0 || x >= stride) continue;
        const size_t place = static_cast<size_t>(y) * static_cast<size_t>(stride) + static_cast<size_t>(x);
        if (place >= places) continue;
        QuickCell& cell = cells[place];
        // Two slots at one coordinate: neither is told quickly.
        if (cell.slot != nullptr) {
            cell.read = true;
            cell.chip = nullptr;
            continue;
        }
        cell.slot = &slot;
        search_.quickPlaces.back() = static_cast<int32_t>(place);
    }
    search_.quickCellsRead = true;
}

MoveSearchScratch::KeptGrids MatchThreeGameplay::KeptGridsNow(const Field* board) const {
    MoveSearchScratch::KeptGrids now;
    const auto owner = context();
    const BoardVersion* counter = owner ? owner->version().get() : nullptr;
    now.counter = counter;
    now.value = counter ? counter->value() : 0;
    now.dictionary = _isReadyDict.version();
    now.cells = slots.get();
    if (slots) {
        now.firstSlot = slots->all.empty() ? nullptr : &*slots->all.begin();
        now.slotCount = slots->all.size();
        now.slotPlaces = slots->all.end().slot();
    }
    now.board = board;
    now.mixIds = search_.mixIdsGathered;
    now.preTest = plainPairPreTest_;
    now.noted = true;
    return now;
}

bool MatchThreeGameplay::KeepsGrids(const Field* board) {
    const MoveSearchScratch::KeptGrids& kept = search_.keptGrids;
    // Without a board count nothing tells that the board stood still.
    if (!kept.noted || kept.counter == nullptr || (board != nullptr && board->interactionLayer)) return false;
    const MoveSearchScratch::KeptGrids now = KeptGridsNow(board);
    if (now.counter != kept.counter || now.value != kept.value || now.dictionary != kept.dictionary ||
        now.cells != kept.cells || now.firstSlot != kept.firstSlot || now.slotCount != kept.slotCount ||
        now.slotPlaces != kept.slotPlaces || now.board != kept.board || now.mixIds != kept.mixIds ||
        now.preTest != kept.preTest)
        return false;
    // The trial colours are of the dictionary as it stands, and the cells as the last search
    // left them, each read by a pair or not yet.
    search_.trialColoursVersion = now.dictionary;
    search_.trialColoursFresh = true;
    search_.quickCellsRead = true;
    return true;
}

void MatchThreeGameplay::NoteKeptGrids(const Field* board) {
    const bool layered = board != nullptr && board->interactionLayer;
    search_.keptGrids = QuickCellsHold() && !layered ? KeptGridsNow(board) : MoveSearchScratch::KeptGrids{};
}

const Chip* MatchThreeGameplay::QuickChipOf(QuickCell& cell, const MoveSearchScratch::Interactable& interactable) {
    if (cell.read) return cell.chip;
    cell.read = true;
    const auto place = static_cast<size_t>(&cell - &*search_.quickCells.begin());
    const uint8_t code = search_.quickColours.AtIndex(place);
    if (cell.slot == nullptr || code == 0 || code == MoveSearchScratch::UniversalCode) return nullptr;
    const std::shared_ptr<Slot>& slot = *cell.slot;
    if (!interactable(slot)) return nullptr;
    // The piece the slot shows is the one the dictionary records, ready, and so the one the
    // colour was read from.
    const SlotContent* content = slot->CurrentContent();
    const auto* entry = _isReadyDict.tryGet(slot->coordinate);
    if (content == nullptr || entry == nullptr || !entry->second || entry->first.get() != content) return nullptr;
    const auto& kinds = content->kinds();
    if (kinds.chip == nullptr || kinds.colored == nullptr || kinds.powerUp != nullptr) return nullptr;
    const std::string& id = content->ID();
    if (search_.NamesId(id)) return nullptr;
    cell.chip = kinds.chip;
    return cell.chip;
}

bool MatchThreeGameplay::RateQuickPair(size_t order, const std::shared_ptr<Slot>& slot, Side side, uint8_t pair,
                                       Move& move) {
    const QuickCell& cell = search_.quickCells.AtIndex(static_cast<size_t>(search_.quickPlaces[order]));
    const QuickCell& next = (&cell)[side == Side::Right ? 1 : search_.quickCells.stride()];
    // Whether a chip may be swapped is read as it stands, as the trial reads it; a plain chip
    // that may not swaps with nothing.
    if (!cell.chip->swapable || !next.chip->swapable) return false;
    move.A = slot->coordinate;
    move.B = (*next.slot)->coordinate;
    move.ASlot = slot;
    move.BSlot = *next.slot;
    move.solution.reset();
    move.potencial = 0;
    const TrialCount count{true, (pair & QuickAtSlot) != 0, (pair & QuickAtNeighbour) != 0};
    if (trialOnColours_ && GoalRaters().empty())
        RateQuickOnColours(move, count, static_cast<size_t>(&cell - &*search_.quickCells.begin()),
                           static_cast<size_t>(&next - &*search_.quickCells.begin()));
    else
        RateTrialSwap(move, slot->GetCurrentContent(), (*next.slot)->GetCurrentContent(), count);
    return move.potencial >= 1;
}

}  // namespace ombrix::gameplay::match3
