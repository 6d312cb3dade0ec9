// The mode's answers to which pieces have come to rest and may match now.
#include <algorithm>
#include <utility>

#include "match3/model/contents/SlotContent.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/ports/Chip.h"
#include "match3/model/ports/IChipFixTime.h"
#include "match3/model/ports/IChipMotion.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/MatchThreeGameplay.h"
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
template <class Now>
ReadyState ReadyStateOf(SlotContent& content, bool motionIgnored, const Now& now) {
    if (!content.IsAlive()) return ReadyState::Break;
    const auto& kinds = content.kinds();
    if (!motionIgnored && kinds.chip != nullptr) {
        if (auto* motion = kinds.motion) {
            if (!motion->IsCentered() || !motion->IsStableByVelocity()) return ReadyState::NotReady;
        }
        if (const auto* fixed = kinds.fixTime) {
            if (fixed->lastFixTime() > 0.0f && now() - fixed->lastFixTime() < LandingSettleTime)
                return ReadyState::NotReady;
        }
    }
    if (kinds.destroyable != nullptr && content.destroying()) return ReadyState::Break;
    return ReadyState::Ready;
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
    int2 min, max;
    if (!slots || !slots->CellBounds(min, max)) {
        isReadyDict.clear();
        return isReadyDict;
    }
    // Neither the board's state nor its time moves while the dictionary is filled: both are read
    // once for every piece.
    const bool motionIgnored = HasAnyFlag(state(), State::GravityStable | State::LazyMatching);
    const SpaceTime* clock = time();
    const float now = clock ? clock->AbsoluteTime : 0.0f;
    const auto boardTime = [now] { return now; };
    const auto readyOf = [&](SlotContent& content) {
        return ReadyStateOf(content, motionIgnored, boardTime) == ReadyState::Ready;
    };

    // Which content a cell holds moves the board's contents count (a filing, a kill, a slot
    // joining or leaving); whether the cell takes pieces now and how ready its piece is do not,
    // and are read on every fill.
    const auto owner = context();
    const BoardVersion* counter = owner ? owner->version().get() : nullptr;
    ReadyDictionary::Reading& reading = isReadyDict.reading();
    const bool unchanged = counter != nullptr && reading.counter == counter && reading.board == slots.get() &&
                           reading.contents == counter->contents() && reading.slots == slots->all.size() &&
                           reading.version == isReadyDict.version() && isReadyDict.min() == min &&
                           isReadyDict.max() == max;

    // The grid's bounds hold every cell of the board. A refill over the bounds of the last one
    // keeps the cells' storage, and a cell whose piece stayed keeps its handle.
    isReadyDict.Refill(min, max, [&](ReadyDictionary& grid) {
        if (unchanged) {
            for (ReadyDictionary::ReadCell& cell : reading.cells) {
                if (!cell.slot->CanThrowable) continue;
                // A cell once shown in a trial swap is read on every fill: the handle it holds,
                // and whether it held a live piece, may speak of the piece the swap showed.
                cell.shown = cell.shown || cell.slot->IsTempSwapOn();
                if (!cell.shown && !cell.live) continue;
                const auto* held = cell.shown ? nullptr : grid.held(cell.place);
                if (held) {
                    if ((*held)->IsAlive()) grid.addAt(cell.place, *held, readyOf(**held));
                    continue;
                }
                // The cell took no pieces at the last fill, or a trial swap shows another piece
                // in it: its content is read now.
                const auto current = cell.slot->GetCurrentContent();
                if (Alive(current)) grid.addAt(cell.place, current, readyOf(*current));
            }
            return;
        }
        reading.cells.clear();
        for (const auto& [coordinate, slot] : slots->all) {
            if (!slot) continue;
            const auto current = slot->GetCurrentContent();
            const bool live = Alive(current);
            const size_t place = grid.PlaceOf(coordinate);
            if (place == CellGrid<uint8_t>::npos) continue;
            reading.cells.push_back({slot.get(), place, live, slot->IsTempSwapOn()});
            if (live && slot->CanThrowable) grid.addAt(place, current, readyOf(*current));
        }
    });
    reading.counter = counter;
    reading.board = slots.get();
    reading.contents = counter ? counter->contents() : 0;
    reading.slots = slots->all.size();
    reading.version = isReadyDict.version();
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
    GetIsReadyDictionary(_isReadyDict);
    if (loop) _frameNumberForIsReadyDict = loop->time().frameCount();
    return _isReadyDict;
}

}  // namespace ombrix::gameplay::match3
