#pragma once
// A count of the changes a board's whole-board checks read: contents joining or leaving the
// board or a cell, positions, kills, colours, hits, locks and goal counters. A check that scans
// the whole board every frame (is everything still, is there a match, are the goals met) keeps
// the count of its last answer and answers again without the scan while the count has not moved.
//
// A missed bump is a stale answer and a wrong game, so the count is moved by the objects that
// change, not by the checks that read them; moving it too often only costs a scan.
//
// A second count moves only when what the cells hold or how they are linked changes: contents
// filed into or out of a cell, kills, neighbours and fall links. Chips move on every frame of a
// fall, so the first count moves on every frame then; the falling rules ask only what the cells
// hold, and answer again without a search while this count stays.
//
// A cell stamps itself with the second count whenever what it holds or its links change (see
// Slot::changedAt): an answer read from a few cells stands while none of them is stamped after
// the count it was made at, whatever changes elsewhere.
//
// A third count moves with the first whenever only where things stand or are shown changed: an
// item's position, the cell a content stands by (its module, a trial swap), a cell's lock or the
// content a cell shows for a trial swap. A check that finds every bump since its answer was such
// a shift (the first count moved exactly as far as this one) knows nothing else changed, and
// need look again only at the items whose places it read.
//
// Beside the counts, a note of how many chip fall simulations have ended on the board (stopped,
// or run out). A chip found simulating stays so until it dies or this note moves: the refill
// loop, which would restart every chip of a fall on each of its passes, asks again only then.
// The note changes no answer of the board, so it moves none of the counts.
#include <cstdint>

namespace ombrix::gameplay::match3 {

class BoardVersion {
public:
    uint64_t value() const { return value_; }
    void Bump() { ++value_; }

    uint64_t shifts() const { return shifts_; }
    // Only where something stands or is shown changed.
    void Shifted() {
        ++shifts_;
        Bump();
    }

    uint64_t contents() const { return contents_; }
    // A change of what the cells hold is a change of the board too.
    void BumpContents() {
        ++contents_;
        Bump();
    }

    uint64_t fallsEnded() const { return fallsEnded_; }
    // Told by a chip whose running simulation stops or runs out; a board version reached through
    // an entity is read-only, and the note is no part of what its readers compare.
    void FallEnded() const { ++fallsEnded_; }

private:
    uint64_t value_ = 1;  // 0 is never a version, so a check can start with it as "no answer"
    uint64_t contents_ = 1;
    uint64_t shifts_ = 0;
    mutable uint64_t fallsEnded_ = 0;
};

}  // namespace ombrix::gameplay::match3
