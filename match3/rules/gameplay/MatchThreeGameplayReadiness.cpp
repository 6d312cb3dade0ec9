// The mode's answers to which pieces have come to rest and may match now.
#include <algorithm>
#include <utility>

#include "match3/model/contents/SlotContent.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/ports/chips/IChipFixTime.h"
#include "match3/model/ports/chips/IChipMotion.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/runtime/context/BoardVersion.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/loop/FrameLoop.h"

namespace ombrix::gameplay::match3 {

namespace {

// A chip that has just landed stays out of matches this long, in board time.
constexpr float LandingSettleTime = 0.05f;

}  // namespace

namespace {

// The readiness of one content. `motionIgnored` is the board's word that its pieces' motion does
// not hold them back; `now` tells the board time, asked only of a chip that landed.
// Inlined: the ready dictionary asks it of every cell on every fill.
template <class Now>
[[gnu::always_inline]] inline ReadyState ReadyStateOfLive(SlotContent& content, bool motionIgnored, const Now& now) {
    const auto& kinds = content.kinds();
    if (!motionIgnored && kinds.chip != nullptr) {
        if (auto* motion = kinds.motion) {
            // The speed first: it is the cheaper question, and a falling chip fails it alone.
            if (!motion->IsStableByVelocity() || !motion->IsCentered()) return ReadyState::NotReady;
        }
        if (const auto* fixed = kinds.fixTime) {
            const float landed = fixed->lastFixTime();
            if (landed > 0.0f && now() - landed < LandingSettleTime) return ReadyState::NotReady;
        }
    }
    if (kinds.destroyable != nullptr && content.destroying()) return ReadyState::Break;
    return ReadyState::Ready;
}

template <class Now>
[[gnu::always_inline]] inline ReadyState ReadyStateOf(SlotContent& content, bool motionIgnored, const Now& now) {
    if (!content.IsAlive()) return ReadyState::Break;
    return ReadyStateOfLive(content, motionIgnored, now);
}

// The readiness a fill gives each piece, with the board's state and time read once for all of
// them. Written out in the fill's loop: the fill asks it of every piece of a falling board on
// every frame, and a call apart costs more than most of its answers.
struct FillReadiness {
    bool motionIgnored = false;
    float now = 0.0f;
    [[gnu::always_inline]] bool operator()(SlotContent& content) const {
        return ReadyStateOf(content, motionIgnored, [this] { return now; }) == ReadyState::Ready;
    }
    // For a content known to be alive.
    [[gnu::always_inline]] bool OfLive(SlotContent& content) const {
        return ReadyStateOfLive(content, motionIgnored, [this] { return now; }) == ReadyState::Ready;
    }
};

// Whether each entry of the board's map still holds the slot, at the coordinate, that the last
// fill read there: then the board has the cells it had, and its bounds are the grid's.
bool SameCells(const std::vector<ReadyGrid::ReadCell>& cells, const Slots::SlotMap& board) {
    if (cells.size() != board.size()) return false;
    auto cell = cells.begin();
    for (const auto& [coordinate, slot] : board) {
        if (slot.get() != cell->slot || coordinate._x != cell->coordinate._x || coordinate._y != cell->coordinate._y)
            return false;
        ++cell;
    }
    return true;
}

// What a fill found of the board beside its entries, gathered in the fill's loop and told to the
// notes once it ends: whether every piece given an entry is ready and counted by the board's
// count, and whether a cell of the board was given no entry unread.
struct FillFound {
    bool settled = true;
    bool counted = true;
    bool unread = false;
};

// A refill from the last fill's reading of the same cells. Each cell costs a few loads and
// compares while its content stayed: the fill runs on most frames of a fall, over every cell.
template <class ReadyOf>
void RefillFromReading(ReadyGrid& grid, std::vector<ReadyGrid::ReadCell>& cells, const ReadyOf& readyOf,
                       const BoardVersion* counter, FillFound& found) {
    bool settled = true;
    bool counted = true;
    bool unread = false;
    for (ReadyGrid::ReadCell& cell : cells) {
        if (cell.place == CellGrid<uint8_t>::npos) {
            unread = unread || cell.slot != nullptr;
            continue;
        }
        const Slot* slot = cell.slot;
        cell.throwable = slot->CanThrowable;
        if (!cell.throwable) {
            unread = true;
            continue;
        }
        // A cell once shown in a trial swap is read on every fill: the handle it holds, and
        // whether it held a live piece, may speak of the piece the swap showed.
        cell.shown = cell.shown || slot->IsTempSwapOn();
        if (!cell.shown && cell.stamped && slot->changedAt() == cell.stamp) {
            if (!cell.live) continue;
            using Held = ReadyGrid::Held;
            const Held held = grid.KeepHeld(cell.place, [&readyOf](SlotContent& content) {
                if (!content.IsAlive()) return Held::Died;
                return readyOf.OfLive(content) ? Held::Ready : Held::NotReady;
            });
            if (held == Held::Ready || held == Held::NotReady) {
                settled = settled && held == Held::Ready;
                counted = counted && cell.counted;
            }
            if (held != Held::None) continue;
        }
        // The cell's content moved, it took no pieces at the last fill, or a trial swap shows
        // another piece in it: its content is read now.
        const auto current = slot->GetCurrentContent();
        const bool live = Alive(current);
        if (!cell.shown) {
            cell.stamp = slot->changedAt();
            cell.live = live;
        }
        if (!live) continue;
        const bool ready = readyOf(*current);
        grid.addAt(cell.place, current, ready);
        settled = settled && ready;
        cell.counted = current->boardVersion() == counter;
        counted = counted && cell.counted;
    }
    found.settled = settled;
    found.counted = found.counted && counted;
    found.unread = unread;
}

// Whether every cell the reading placed still takes pieces as it did at the last fill, shows no
// trial swap and was shown none, and is still counted by `counter`: whether a cell takes pieces
// moves no count, and a trial swap shown moves only the count of shifts.
bool CellsStand(const std::vector<ReadyGrid::ReadCell>& cells, const BoardVersion* counter) {
    for (const ReadyGrid::ReadCell& cell : cells) {
        if (cell.place == CellGrid<uint8_t>::npos) continue;
        const Slot* slot = cell.slot;
        if (slot->CanThrowable != cell.throwable || cell.shown || slot->IsTempSwapOn() ||
            slot->boardVersion() != counter)
            return false;
    }
    return true;
}

}  // namespace

ReadyState MatchThreeGameplay::GetReadyState(SlotContent& content) const {
    return ReadyStateOf(content, HasAnyFlag(state(), State::GravityStable | State::LazyMatching),
                        [this] { return time() ? time()->AbsoluteTime : 0.0f; });
}

bool MatchThreeGameplay::IsReady(SlotContent& content, bool) const {
    return GetReadyState(content) == ReadyState::Ready;
}

MatchThreeGameplay::ReadyDictionary& MatchThreeGameplay::GetIsReadyDictionary(ReadyDictionary& isReadyDict) const {
    return FillIsReadyDictionary(isReadyDict, nullptr);
}

MatchThreeGameplay::ReadyDictionary& MatchThreeGameplay::FillIsReadyDictionary(ReadyDictionary& isReadyDict,
                                                                               FillNotes* notes) const {
    if (!slots || slots->all.empty()) {
        isReadyDict.clear();
        return isReadyDict;
    }
    // Neither the board's state nor its time moves while the dictionary is filled: both are read
    // once for every piece.
    const bool motionIgnored = HasAnyFlag(state(), State::GravityStable | State::LazyMatching);
    const SpaceTime* clock = time();
    const FillReadiness readyOf{motionIgnored, clock ? clock->AbsoluteTime : 0.0f};
    const auto owner = context();
    const BoardVersion* counter = owner ? owner->version().get() : nullptr;

    // Which content a cell holds is told by the cell's stamp, which every filing into or out of
    // it moves; whether the cell takes pieces now and how ready its piece is are not, and are
    // read on every fill. A kill leaves the content in its cell: a live one is asked again.
    ReadyDictionary::Reading& reading = isReadyDict.reading();
    const bool kept = counter != nullptr && reading.counter == counter && reading.board == slots.get() &&
                      reading.version == isReadyDict.version() && SameCells(reading.cells, slots->all);
    // With the motion of the pieces ignored, an entry changes only with what a cell holds, a
    // kill, a destruction (all of which move the board's count by more than its shifts), a trial
    // swap shown in its cell or whether its cell takes pieces: while none of them changed since
    // a fill that read the pieces the same way, the grid holds what a fill would give it, and is
    // left as it is.
    if (kept && motionIgnored && reading.still &&
        counter->value() - reading.value == counter->shifts() - reading.shifts && CellsStand(reading.cells, counter))
        return isReadyDict;

    // A live piece that is not ready keeps the board from being settled; every piece given an
    // entry must be counted by the board's count for a still reading to be kept.
    FillFound found;
    found.counted = counter != nullptr;

    // The grid's bounds hold every cell of the board. A refill over the bounds of the last one
    // keeps the cells' storage, and a cell whose piece stayed keeps its handle.
    int2 min = isReadyDict.min();
    int2 max = isReadyDict.max();
    if (!kept) slots->CellBounds(min, max);
    isReadyDict.Refill(min, max, [&](ReadyDictionary& grid) {
        if (kept) {
            RefillFromReading(grid, reading.cells, readyOf, counter, found);
            return;
        }
        reading.cells.clear();
        reading.cells.reserve(slots->all.size());
        for (const auto& [coordinate, slot] : slots->all) {
            ReadyDictionary::ReadCell& cell = reading.cells.emplace_back();
            cell.slot = slot.get();
            cell.coordinate = coordinate;
            cell.place = slot ? grid.PlaceOf(coordinate) : CellGrid<uint8_t>::npos;
            if (cell.place == CellGrid<uint8_t>::npos) {
                if (slot) found.unread = true;
                continue;
            }
            const auto current = slot->GetCurrentContent();
            cell.live = Alive(current);
            cell.shown = slot->IsTempSwapOn();
            cell.stamped = slot->boardVersion() == counter;
            cell.stamp = slot->changedAt();
            cell.throwable = slot->CanThrowable;
            if (!cell.throwable) found.unread = true;
            if (!cell.live || !cell.throwable) continue;
            const bool ready = readyOf(*current);
            grid.addAt(cell.place, current, ready);
            found.settled = found.settled && ready;
            cell.counted = current->boardVersion() == counter;
            found.counted = found.counted && cell.counted;
        }
    });
    reading.counter = counter;
    reading.board = slots.get();
    reading.version = isReadyDict.version();
    reading.value = counter ? counter->value() : 0;
    reading.shifts = counter ? counter->shifts() : 0;
    reading.still = motionIgnored && found.counted;
    if (notes) {
        notes->settled = found.settled;
        notes->unread = found.unread;
        notes->noted = false;
    }
    if (notes && counter) {
        notes->counter = counter;
        notes->value = counter->value();
        notes->dictionary = isReadyDict.version();
        notes->noted = true;
    }
    return isReadyDict;
}

MatchThreeGameplay::ReadyDictionary MatchThreeGameplay::GetIsReadyDictionary() const {
    ReadyDictionary made;
    GetIsReadyDictionary(made);
    return made;
}

const MatchThreeGameplay::ReadyDictionary& MatchThreeGameplay::GetIsReadyDictionaryFast() {
    const platform::FrameLoop* loop = platform::FrameLoop::main();
    // Without a frame loop there is no frame to share: every call reads the board again.
    if (loop && loop->time().frameCount() == _frameNumberForIsReadyDict) return _isReadyDict;
    FillIsReadyDictionary(_isReadyDict, &fillNotes_);
    if (loop) _frameNumberForIsReadyDict = loop->time().frameCount();
    return _isReadyDict;
}

}  // namespace ombrix::gameplay::match3
