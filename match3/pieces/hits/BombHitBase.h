#pragma once
// One explosion of a power-up, a combination or a booster: where it is centred, on which board,
// which piece drives it (none for combinations and boosters), whether it carries jelly and why
// it hits. Each kind says which slots its blast covers and runs its blast as a routine.
//
// The group can be asked for any centre on a hit that was never initialised: the move finder
// weighs a combination's blast around each candidate slot that way.
#include <memory>
#include <vector>

#include "core/geometry/int2.h"
#include "match3/model/dataholders/BombHitData.h"
#include "match3/model/hits/HitReason.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/rules/ports/JellyPort.h"
#include "platform/base/Vector.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class BombChipBase;
class GameEntity;
class LiveContext;
class SlotContent;
class Slot;
class SlotModule;
class Slots;

// Where a blast is centred, taken from a slot module when the hit is initialised: the blast
// keeps it even when the piece leaves its cells meanwhile.
struct HitEpicenter {
    int2 center;
    platform::Vector2 position;
    std::vector<std::weak_ptr<Slot>> slots;

    static HitEpicenter Of(const SlotModule& module);
    // The module's cells that still exist.
    std::vector<std::shared_ptr<Slot>> Slots() const;
    std::shared_ptr<Slot> MainSlot() const;
};

class BombHitBase : public IInfectable {
public:
    ~BombHitBase() override = default;

    bool IsInfected() const override { return isInfected; }
    void SetIsInfected(bool value) override { isInfected = value; }

    void Initialize(const SlotModule& epicenter, const std::shared_ptr<LiveContext>& context,
                    const std::shared_ptr<BombChipBase>& ownerBomb);
    // The blast; with isLockSlots its slots stay locked until the routine ends in any way.
    virtual platform::Routine Logic(bool isLockSlots) = 0;
    virtual std::vector<std::shared_ptr<Slot>> GetHitGroup(const match3::Slots& allSlots, const HitEpicenter& epicenter,
                                                           const std::shared_ptr<LiveContext>& context) = 0;
    virtual EffectCreator::Callbacks GetDestroyingEffectCallbacks() const { return {}; }
    virtual void LoadData(const std::shared_ptr<const dataholders::BombHitBaseData>& data) {}
    // Lets go of the group and the hit context once the blast is over: the context names the
    // piece that owns this hit, and the two would otherwise keep each other alive.
    virtual void Clear() {}

    const HitEpicenter& epicenter() const { return epicenter_; }
    std::shared_ptr<LiveContext> context() const { return context_.lock(); }
    std::shared_ptr<BombChipBase> ownerBomb() const { return ownerBomb_.lock(); }
    // The piece that drives the blast was killed while it went off: the blast stops.
    bool OwnerKilled() const;

    HitReason Reason = HitReason::BombExplosion;

private:
    HitEpicenter epicenter_;
    std::weak_ptr<LiveContext> context_;
    // The piece owns its hit, so the hit only points back at it.
    std::weak_ptr<BombChipBase> ownerBomb_;
    std::weak_ptr<const GameEntity> ownerEntity;
    bool hasOwner = false;
    bool isInfected = false;
};

// The rule every blast applies to a power-up in its group: one reached by another's blast goes
// off this long after it (the jumping bomb keeps its own delay).
inline constexpr float ChainedBombDelay = 0.2f;
void ChainBombIn(const Slot& slot);

// The cells the hit would cover centred on the cell the content stands in now (its trial cell
// during a trial swap); none for a content in no cell.
std::vector<std::shared_ptr<Slot>> HitGroupAround(BombHitBase& hit, const Slots& allSlots, const SlotContent& centre);

}  // namespace ombrix::gameplay::match3
