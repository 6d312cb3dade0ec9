#pragma once
// The ready dictionary of the matching: for each cell coordinate, the cell's current content
// and whether it may match now. The match search reads it several times per cell and pass, so
// it is a flat grid over the board's bounds, not a hash map: a coordinate outside the bounds or
// never added has no entry.
//
// The fill may keep beside the grid what it read of the board (the reading): the cells in the
// order it read them, and the counts that tell whether they can have changed since.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "core/geometry/int2.h"
#include "match3/rules/gameplay/CellGrid.h"

namespace ombrix::gameplay::match3 {

class Slot;
class SlotContent;

class ReadyGrid {
public:
    using Entry = std::pair<std::shared_ptr<SlotContent>, bool>;

    // One entry of the board's cells as a fill read it: its slot (none for an empty entry), and
    // whether the slot held a live content then. A slot the board's own count stamps is known to
    // hold the same content while its stamp stays the one read here.
    struct ReadCell {
        const Slot* slot = nullptr;
        int2 coordinate;
        size_t place = 0;      // the cell's place in the grid; npos outside it
        uint64_t stamp = 0;    // the slot's stamp when its content was read
        bool stamped = false;  // the slot is stamped by the count the reading was made with
        bool live = false;
        bool shown = false;      // a trial swap showed another content in the slot
        bool throwable = false;  // the slot took pieces at the last fill
        bool counted = false;    // the content last given an entry here is counted by the count
    };
    // What the last fill read of a board: every entry of its cells in their order. The cells are
    // read again only while the board and the grid's version are those the reading was made at,
    // and each entry of the board still holds the slot it held.
    // `value` and `shifts` are the count's values when the last fill ended, and `still` whether
    // that fill read the pieces with their motion ignored and every piece it took is counted by
    // the count: then, while only where things stand changed since, no entry of that fill can
    // have changed but those of the cells that take pieces otherwise or show a trial swap.
    struct Reading {
        const void* board = nullptr;
        const void* counter = nullptr;
        uint64_t version = 0;
        uint64_t value = 0;
        uint64_t shifts = 0;
        bool still = false;
        std::vector<ReadCell> cells;
    };

    // Empties the grid and sizes it for the coordinates from `min` to `max`, both included.
    void Reset(int2 min, int2 max) {
        cells.Reset(min, max);
        reading_ = Reading{};
        count = 0;
        handles = 0;
        given = 0;
        ++fills;
        ++changes;
    }
    void clear() { Reset(int2(0, 0), int2(-1, -1)); }
    // The grid as Reset(min, max) and then `fill(*this)` leave it. Over the same bounds as
    // before, the cells keep their storage and the handles they held until the fill is done: a
    // cell given the content it held already takes no new share of it, and the handles no cell
    // was given again are let go once `fill` returns.
    template <class Fill>
    void Refill(int2 min, int2 max, Fill&& fill) {
        if (min != cells.min() || max != cells.max() || cells.begin() == cells.end()) {
            Reset(min, max);
            fill(*this);
            return;
        }
        count = 0;
        given = 0;
        ++fills;
        ++changes;
        fill(*this);
        // Most refills give every cell that held a handle an entry again: then no cell holds one
        // that is let go, and the cells are not walked.
        if (handles == given) return;
        for (Cell& cell : cells)
            if (cell.fill != fills && cell.entry.first) {
                cell.entry.first.reset();
                --handles;
            }
    }
    // False, and nothing changed, for a coordinate outside the bounds or already there.
    bool add(int2 coordinate, Entry entry) {
        Cell* cell = cells.At(coordinate);
        if (cell == nullptr || cell->fill == fills) return false;
        Hand(*cell, entry.first != nullptr);
        cell->entry = std::move(entry);
        cell->fill = fills;
        ++count;
        ++changes;
        return true;
    }
    // The same for a content the caller holds: a cell that held it already keeps its handle.
    bool add(int2 coordinate, const std::shared_ptr<SlotContent>& content, bool ready) {
        Cell* cell = cells.At(coordinate);
        if (cell == nullptr || cell->fill == fills) return false;
        Hand(*cell, content != nullptr);
        if (cell->entry.first != content) cell->entry.first = content;
        cell->entry.second = ready;
        cell->fill = fills;
        ++count;
        ++changes;
        return true;
    }
    // The place of the coordinate in the grid, for the reading; npos outside the bounds.
    size_t PlaceOf(int2 coordinate) const { return cells.IndexOf(coordinate); }
    // What a refill found of the content a cell held in the fill before (see KeepHeld).
    enum class Held : uint8_t { None, Died, NotReady, Ready };
    // During a refill over the same bounds, for a cell whose content stayed since the fill before:
    // `ask(content)` tells of the content the cell held then whether it died (the cell is left
    // without an entry) or how ready it is, and a live one is given to the cell again with that
    // readiness. None, nothing asked, when the cell held no content then.
    template <class Ask>
    Held KeepHeld(size_t place, const Ask& ask) {
        Cell& cell = cells.AtIndex(place);
        SlotContent* held = cell.fill + 1 == fills ? cell.entry.first.get() : nullptr;
        if (held == nullptr) return Held::None;
        const Held answer = ask(*held);
        if (answer == Held::Died) return answer;
        cell.entry.second = answer == Held::Ready;
        cell.fill = fills;
        ++given;
        ++count;
        ++changes;
        return answer;
    }
    // `add` for the place of a coordinate in the grid.
    bool addAt(size_t place, const std::shared_ptr<SlotContent>& content, bool ready) {
        Cell& cell = cells.AtIndex(place);
        if (cell.fill == fills) return false;
        Hand(cell, content != nullptr);
        if (cell.entry.first != content) cell.entry.first = content;
        cell.entry.second = ready;
        cell.fill = fills;
        ++count;
        ++changes;
        return true;
    }
    // `tryGet` for the place of a coordinate in the grid (see PlaceOf).
    const Entry* tryGetAt(size_t place) const {
        const Cell& cell = cells.AtIndex(place);
        return cell.fill == fills ? &cell.entry : nullptr;
    }
    const Entry* tryGet(int2 coordinate) const {
        const Cell* cell = cells.At(coordinate);
        return cell != nullptr && cell->fill == fills ? &cell->entry : nullptr;
    }
    // Exchanges the entries of two coordinates that both have one; false, and nothing changed,
    // otherwise. A trial swap moves the entries with its pieces this way.
    bool Exchange(int2 a, int2 b) {
        Cell* first = cells.At(a);
        Cell* second = cells.At(b);
        if (first == nullptr || second == nullptr || first->fill != fills || second->fill != fills) return false;
        std::swap(first->entry, second->entry);
        ++changes;
        return true;
    }
    bool contains(int2 coordinate) const { return tryGet(coordinate) != nullptr; }
    // The bounds the grid was sized for; `max` is below `min` for an empty grid.
    int2 min() const { return cells.min(); }
    int2 max() const { return cells.max(); }
    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    // Counts every change to the grid (a reset, a refill, an entry added, an exchange): a value
    // read from the grid and kept apart stays true while the count is the same.
    uint64_t version() const { return changes; }
    // Filled and read by the fill only; a reset forgets it.
    Reading& reading() { return reading_; }
    // Sizes `into` as this grid widened by `margin` cells on every side, and sets each cell with
    // an entry to `of(entry)`; the others, and the margin, keep a new value. An `into` of those
    // bounds already keeps its storage: each of its values is written again, none made anew.
    template <class T, class Of>
    void Project(CellGrid<T>& into, const Of& of, int32_t margin = 0) const {
        const int2 low = cells.min();
        const int2 high = cells.max();
        if (high._x < low._x || high._y < low._y) {
            into.Reset(low, high);
            return;
        }
        const int2 intoLow(low._x - margin, low._y - margin);
        const int2 intoHigh(high._x + margin, high._y + margin);
        const bool sized = into.begin() != into.end() && into.min() == intoLow && into.max() == intoHigh;
        if (!sized) into.Reset(intoLow, intoHigh);
        const int32_t width = high._x - low._x + 1;
        const int32_t stride = into.stride();
        T* row = into.At(int2(low._x, low._y));
        if (sized) {
            // The margin's rows above and below and its cells beside each row are new again.
            T* first = &*into.begin();
            std::fill(first, row - margin, T{});
            std::fill(row + (high._y - low._y) * stride + width, &*into.begin() + (into.end() - into.begin()), T{});
        }
        auto cell = cells.begin();
        for (int32_t y = low._y; y <= high._y; ++y, row += stride) {
            if (sized && margin > 0) {
                std::fill(row - margin, row, T{});
                std::fill(row + width, row + width + margin, T{});
            }
            T* target = row;
            for (int32_t x = 0; x < width; ++x, ++cell, ++target) *target = cell->fill == fills ? of(cell->entry) : T{};
        }
    }

private:
    // A cell has an entry while it was given one in the grid's current fill.
    struct Cell {
        Entry entry;
        uint64_t fill = 0;
    };
    // Notes a cell given an entry whose handle will be `held`: how many cells hold a handle, and
    // how many of those were given their entry in the current fill.
    void Hand(const Cell& cell, bool held) {
        handles += static_cast<size_t>(held) - static_cast<size_t>(cell.entry.first != nullptr);
        given += static_cast<size_t>(held);
    }
    CellGrid<Cell> cells;
    size_t count = 0;
    size_t handles = 0;  // the cells that hold a content's handle
    size_t given = 0;    // of them, the cells given their entry in the current fill
    // Numbers the fills (a reset is one); 0 is never a fill, so a new cell has no entry.
    uint64_t fills = 0;
    uint64_t changes = 0;
    Reading reading_;
};

}  // namespace ombrix::gameplay::match3
