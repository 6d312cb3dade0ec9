#pragma once
// What the mode's move search reads and keeps while it runs, in one place: the cells it read,
// the quick pass's cells and colour bytes, the trial swaps' colours, the recipe ids it gathered
// and the ranking's lists. It is kept between searches so that a search allocates none of it,
// and each search says itself when a part of it speaks of the board as it stands (the versions
// and flags below); nothing here is read outside a search.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "match3/rules/gameplay/CellGrid.h"
#include "match3/rules/matching/Move.h"

namespace ombrix::gameplay::match3 {

class Chip;
class Field;
class Slot;
class SlotContent;

class MoveSearchScratch {
public:
    // The colour byte of a universal piece in the quick pass's grid.
    static constexpr uint8_t UniversalCode = 255;

    // The bit of `mixIdBits` for an id: drawn from its length and its two end letters, so that
    // ids of one length still mostly differ.
    static uint64_t IdBit(const std::string& id) {
        if (id.empty()) return 1;
        const auto front = static_cast<unsigned char>(id.front());
        const auto back = static_cast<unsigned char>(id.back());
        return uint64_t{1} << ((id.size() + front * 7u + back * 13u) & 63u);
    }

    // Whether a mix recipe names the id, as the search gathered them.
    bool NamesId(const std::string& id) const { return NamesId(id, IdBit(id)); }
    // The same for an id whose bit is known: only the ids of that bit are compared.
    bool NamesId(const std::string& id, uint64_t bit) const {
        if ((mixIdBits & bit) == 0) return false;
        const auto end = mixIds.begin() + static_cast<std::ptrdiff_t>(mixIdCount);
        return std::any_of(mixIds.begin(), end, [&](const MixId& named) { return named.bit == bit && named.id == id; });
    }
    // Gathers the id among those the recipes name, unless it is there already.
    void AddMixId(const std::string& id) {
        mixIdsOfRecipes = false;
        const uint64_t bit = IdBit(id);
        if (NamesId(id, bit)) return;
        // The entries past the count keep their strings from an earlier search, whose room an
        // id of the same length or shorter takes again with nothing allocated.
        if (mixIdCount == mixIds.size()) mixIds.emplace_back();
        MixId& added = mixIds[mixIdCount++];
        added.id = id;
        added.bit = bit;
        mixIdBits |= bit;
    }
    void ClearMixIds() {
        mixIdCount = 0;
        mixIdBits = 0;
        mixIdsOfRecipes = false;
    }
    // The ids the recipes name, gathered anew only when the recipes' pairs differ from those
    // gathered last: the board's recipes are its asset's, and every search asks.
    template <class Recipes>
    void GatherMixIds(const Recipes& recipes) {
        if (mixIdsOfRecipes && gatheredPairs.size() == recipes.size() &&
            std::equal(recipes.begin(), recipes.end(), gatheredPairs.begin(), [](const auto& row, const auto& kept) {
                return row.FirstChip == kept.first && row.SecondChip == kept.second;
            }))
            return;
        ClearMixIds();
        ++mixIdsGathered;
        gatheredPairs.clear();
        for (const auto& row : recipes) {
            AddMixId(row.FirstChip);
            AddMixId(row.SecondChip);
            gatheredPairs.emplace_back(row.FirstChip, row.SecondChip);
        }
        mixIdsOfRecipes = true;
    }

    // Whether the player may act on a slot of the board the search runs on: any slot there is
    // when the search has no board.
    struct Interactable {
        const Field* board = nullptr;
        bool operator()(const std::shared_ptr<Slot>& slot) const;
    };
    // A cell as the search read it: its slot, the slot's current content and whether a mix
    // recipe names the content's id. `plain` tells a chip that only a colour swap can move:
    // coloured, no power-up, named by no recipe, and the piece the dictionary records in its cell.
    struct SearchCell {
        const Slot* slot = nullptr;
        bool named = false;
        bool plain = false;
        std::shared_ptr<SlotContent> content;
    };
    // Where the trial swap of a pair may make a match: at each cell, whether the count of the
    // analysis finds one there. A pair it could not count may match at both.
    struct TrialCount {
        bool counted = false;
        bool atA = true;
        bool atB = true;
        bool any() const { return atA || atB; }
    };
    // A cell's piece as the trial swaps' count reads it: whether it is ready and of a colour
    // that matches, and which colour.
    struct TrialColour {
        bool matchable = false;
        bool universal = false;
        int32_t id = 0;
    };
    // A cell of the board as the quick pass reads it, laid out as the trial colours are: the
    // board's slot there and, for a plain chip that is ready, interactable and of one matchable
    // colour (not universal), the chip. A pair of two such chips that are straight neighbours
    // is told from the colours alone, with no handle copied: most pairs of a board.
    struct QuickCell {
        const std::shared_ptr<Slot>* slot = nullptr;
        const Chip* chip = nullptr;
        // The chip is read at the first pair that asks: a search the visitor stops early reads
        // few cells.
        bool read = false;
    };
    // The moves kept by a ranking, best first, and the pieces they take.
    struct Ranking {
        std::vector<Move> kept;
        std::vector<std::shared_ptr<SlotContent>> taken;
    };

    // Each cell's current content as the search read it, and whether a mix recipe names its id:
    // read once per search while what the cells hold stays (a visitor that changes it makes the
    // search read them again), and let go when the search ends.
    CellGrid<SearchCell> searchCells;
    // Where a slot the cells do not hold (off the board's grid, or not the board's slot at its
    // coordinate) is read each time it is met, one for each of a pair.
    std::array<SearchCell, 2> unheldCells;
    // The dictionary version the held cells were read against: a cell's `plain` speaks of the
    // dictionary as it was then, and a trial swap that exchanged its two entries and back keeps
    // it true.
    uint64_t searchDictVersion = 0;

    CellGrid<QuickCell> quickCells;
    // The trial colours as one byte a cell, in the same layout: the id plus one for a ready piece
    // of a matchable colour, 255 for a universal one, 0 for a cell that matches nothing. A board
    // with an id the byte cannot hold is not told quickly.
    CellGrid<uint8_t> quickColours;
    // Whether the quick cells were read in this search and still speak of the board: while the
    // search cells do (see `searchDictVersion`) and the trial colours are of the same dictionary.
    bool quickCellsRead = false;
    // Per slot in the board's slot order, its place in the quick cells; -1 for none.
    std::vector<int32_t> quickPlaces;

    // The trial swaps' colours and the dictionary version they were read from; not fresh until
    // read in the current search, as a piece may change colour between two searches of a frame.
    CellGrid<TrialColour> trialColours;
    uint64_t trialColoursVersion = 0;
    bool trialColoursFresh = false;

    // The content ids the mix recipes name, gathered at the start of each search, and one bit
    // of 64 for each, drawn from the id's length and end letters: an id whose bit is not set is
    // named by no recipe, which most chips show without a string compared.
    // Only the first `mixIdCount` entries are of the current search.
    struct MixId {
        std::string id;
        uint64_t bit = 0;
    };
    std::vector<MixId> mixIds;
    size_t mixIdCount = 0;
    uint64_t mixIdBits = 0;
    // The recipes' pairs the ids above were gathered from, while nothing else changed them.
    std::vector<std::pair<std::string, std::string>> gatheredPairs;
    bool mixIdsOfRecipes = false;
    // Moves each time the ids are gathered anew: what a cell's reading asked of them may differ.
    uint64_t mixIdsGathered = 0;

    // What the quick cells, their colour bytes and the trial colours were read from, noted as a
    // search that left them speaking of the board ends: the board's count (moved by every change
    // of what the cells hold, where things stand, their colours and links), the version of the
    // frame's ready dictionary, the cells and where their slots are kept, the board and the
    // recipes' ids. While all of them stand, the next search reads the same grids, and keeps them
    // instead (the cells not yet read by a pair are read when one asks, as before). A board with a
    // layer that limits which cells are played (a tutorial's, a booster's) reads them anew each
    // time: a layer may be changed in place, which no count tells.
    struct KeptGrids {
        const void* counter = nullptr;
        uint64_t value = 0;
        uint64_t dictionary = 0;
        const void* cells = nullptr;
        const void* firstSlot = nullptr;
        size_t slotCount = 0;
        size_t slotPlaces = 0;
        const void* board = nullptr;
        uint64_t mixIds = 0;
        bool preTest = false;
        bool noted = false;
    };
    KeptGrids keptGrids;

    // The ranking's lists: the moves found, their places best first, and the moves met so far
    // (cleared with the found).
    std::vector<Move> rankFound;
    std::vector<uint32_t> rankOrder;
    std::vector<const Move*> rankSeen;
    // A key of each move met, beside it, equal for any two moves the comparer takes as one:
    // only moves of one key are compared.
    std::vector<int64_t> rankSeenKeys;
    // The addresses of the pieces the kept moves take. A ranking asks it for every piece of
    // every move found, so it is a small open table (a power of two of places, at most half
    // full) rather than a list walked from the front each time.
    class PieceSet {
    public:
        // Empty, with room for `expected` pieces.
        void Reset(size_t expected) {
            size_t places = 16;
            while (places < 2 * expected) places *= 2;
            places_.assign(places, nullptr);
            size_ = 0;
            holdsNone_ = false;
        }
        bool Contains(const SlotContent* piece) const {
            // An empty place reads as no piece: a null piece is told apart.
            if (piece == nullptr) return holdsNone_;
            if (places_.empty()) return false;
            for (size_t at = Start(piece);; at = (at + 1) & (places_.size() - 1)) {
                if (places_[at] == piece) return true;
                if (places_[at] == nullptr) return false;
            }
        }
        void Insert(const SlotContent* piece) {
            if (piece == nullptr) {
                holdsNone_ = true;
                return;
            }
            // Keeps a place free, so that a search for a piece not held ends.
            if (2 * (size_ + 1) > places_.size()) Grow();
            size_t at = Start(piece);
            for (; places_[at] != nullptr; at = (at + 1) & (places_.size() - 1))
                if (places_[at] == piece) return;
            places_[at] = piece;
            ++size_;
        }
    private:
        size_t Start(const SlotContent* piece) const {
            // Pieces are allocated apart, so the low bits of an address say little.
            const auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(piece));
            return static_cast<size_t>((bits >> 4) * UINT64_C(0x9E3779B97F4A7C15) >> 32) & (places_.size() - 1);
        }
        void Grow() {
            std::vector<const SlotContent*> held;
            held.reserve(size_);
            for (const SlotContent* piece : places_)
                if (piece != nullptr) held.push_back(piece);
            places_.assign(places_.empty() ? 16 : 2 * places_.size(), nullptr);
            size_ = 0;
            for (const SlotContent* piece : held) Insert(piece);
        }

        std::vector<const SlotContent*> places_;
        size_t size_ = 0;
        bool holdsNone_ = false;
    };
    PieceSet rankTaken;
};

}  // namespace ombrix::gameplay::match3
