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
    isReadyDict.clear();
    int2 min, max;
    if (!slots || !slots->CellBounds(min, max)) return isReadyDict;
    isReadyDict.Reset(min, max);
    // Neither the board's state nor its time moves while the dictionary is filled: both are read
    // once for every piece.
    const bool motionIgnored = HasAnyFlag(state(), State::GravityStable | State::LazyMatching);
    const SpaceTime* clock = time();
    const float now = clock ? clock->AbsoluteTime : 0.0f;
    const auto boardTime = [now] { return now; };
    for (const auto& [coordinate, slot] : slots->all) {
        if (!slot || !slot->CanThrowable) continue;
        auto current = slot->GetCurrentContent();
        if (!Alive(current)) continue;
        const bool ready = ReadyStateOf(*current, motionIgnored, boardTime) == ReadyState::Ready;
        // The grid's bounds hold every cell of the board; the entry takes the handle read.
        isReadyDict.add(coordinate, {std::move(current), ready});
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
    GetIsReadyDictionary(_isReadyDict);
    if (loop) _frameNumberForIsReadyDict = loop->time().frameCount();
    return _isReadyDict;
}

}  // namespace ombrix::gameplay::match3
