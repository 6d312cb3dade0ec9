#pragma once
// One hit on the board: the slots it strikes, why, what drives it and its colour, plus the marks
// power-up combinations need. Every hit gets a fresh id so a content covering several cells can
// tell it was already struck by this very hit. Make hits with std::make_shared: contents keep
// the last hit that reached them beyond the call that made it.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "match3/model/contents/ItemColorInfo.h"
#include "match3/model/hits/HitReason.h"
#include "match3/model/hits/MixHitType.h"
#include "match3/model/level/LevelEvent.h"

namespace ombrix::gameplay::match3 {

class BombChipBase;
class LiveContext;
class Slot;

// The slots next to a hit's group, asked whether they hold a slot. A hit strikes a few cells,
// and most strike one: the neighbours of a small group are kept in place, the rest in a list,
// and both are searched straight through (no table, no node a slot).
class HitSlotSet {
public:
    // False when the slot is in the set already.
    bool insert(Slot* slot) {
        if (contains(slot)) return false;
        if (size_ < kInPlace)
            inPlace_[size_] = slot;
        else
            more_.push_back(slot);
        ++size_;
        return true;
    }
    bool contains(const Slot* slot) const {
        const size_t placed = size_ < kInPlace ? size_ : kInPlace;
        if (std::find(inPlace_.begin(), inPlace_.begin() + static_cast<std::ptrdiff_t>(placed), slot) !=
            inPlace_.begin() + static_cast<std::ptrdiff_t>(placed))
            return true;
        return std::find(more_.begin(), more_.end(), slot) != more_.end();
    }
    size_t count(const Slot* slot) const { return contains(slot) ? 1 : 0; }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    // The straight neighbours of two cells.
    static constexpr size_t kInPlace = 8;
    std::array<Slot*, kInPlace> inPlace_{};
    std::vector<Slot*> more_;
    size_t size_ = 0;
};

class HitContext {
public:
    using OnHit = LevelEvent<HitContext&>::Handlers;

    HitContext(const std::shared_ptr<LiveContext>& context, std::vector<std::shared_ptr<Slot>> group, HitReason reason,
               ItemColorInfo colorInfo, std::shared_ptr<void> driver, std::shared_ptr<BombChipBase> driverBomb,
               bool trigger, bool isNodeBombAndBombMix, bool isNodeBombAndJumpingBombMix, MixHitType mixHitType);
    // One slot, the default colour, no driver, raised at once, no combination.
    HitContext(const std::shared_ptr<LiveContext>& context, const std::shared_ptr<Slot>& slot, HitReason reason,
               std::shared_ptr<BombChipBase> driverBomb = nullptr);
    HitContext(const HitContext&) = delete;
    HitContext& operator=(const HitContext&) = delete;

    // Raises onHit when it was not raised for this hit yet.
    void TriggerOnHit();

    std::vector<std::shared_ptr<Slot>> group;
    HitReason reason = HitReason::Unknown;
    std::shared_ptr<void> driver;
    std::shared_ptr<BombChipBase> driverBomb;
    int64_t solutionID = 0;
    ItemColorInfo colorInfo;
    // The hub's handlers as they stood when the hit was made; later listeners miss this hit.
    OnHit onHit;
    bool IsNodeBombAndBombMix = false;
    int32_t nodeBombAndBombMixId = 0;
    std::weak_ptr<Slot> nodeBombAndBombMixCurrentHitSlot;
    bool IsNodeBombAndJumpingBombMix = false;
    // Hits made in the run so far; never reset.
    static inline int32_t HitId = 0;
    int32_t currentHitId = 0;
    MixHitType mixHitType = MixHitType::Null;
    // The straight neighbours of the group's slots.
    HitSlotSet allHitSlots;
    bool willMakePowerUp = false;

private:
    bool _calledOnHit = false;
};

}  // namespace ombrix::gameplay::match3
