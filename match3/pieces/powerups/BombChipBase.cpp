/*
 * Joins a chip's life cycle to the explosion its subclass supplies through Exploding and
 * GetBombHitBase. Destruction shows the effect, then runs Destroying, which holds a matching
 * ticket around the explosion. The entry in the reaction register is held by the piece and dropped
 * by LeaveTracker or OnKill, whichever comes first.
 */
#include "match3/pieces/powerups/BombChipBase.h"

#include "match3/model/field/Field.h"
#include "match3/model/hits/HitContext.h"
#include "match3/rules/matching/MatchingPool.h"
#include "match3/runtime/context/LiveContext.h"

namespace ombrix::gameplay::match3::pieces {

namespace {

constexpr const char* DestroyingSource = "BombChipBase_Destroying";

}  // namespace

BombChipBase::BombChipBase() { _gravityFlags = PowerUpGravityFlags; }

// A piece whose hit has not been made yet reaches no slots, so the result is empty.
std::vector<std::shared_ptr<Slot>> BombChipBase::HitGroupCentredOn(const match3::Slots& allSlots,
                                                                   const SlotContent& centre) {
    auto* hit = GetBombHitBase();
    return hit ? HitGroupAround(*hit, allSlots, centre) : std::vector<std::shared_ptr<Slot>>{};
}

void BombChipBase::SetIsInfected(bool value) {
    Chip::SetIsInfected(value);
    if (auto* hit = GetBombHitBase()) hit->SetIsInfected(value);
}

platform::Enumerator BombChipBase::Destroying() {
    return DestroyingRoutine(std::static_pointer_cast<BombChipBase>(shared_from_this()));
}

// The ticket is a local of the routine, so it is held until the explosion finishes or the routine
// is destroyed. Without a context the explosion runs with no ticket.
platform::Routine BombChipBase::DestroyingRoutine(std::shared_ptr<BombChipBase> self) {
    std::shared_ptr<void> ticket;
    if (const auto owner = self->context()) ticket = MatchingPool::Get(owner)->Use(DestroyingSource);
    auto exploding = self->Exploding();
    co_yield exploding;
}

void BombChipBase::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Chip::LoadData(data);
    std::shared_ptr<const dataholders::BombChipBaseData> record;
    if (!ValidateData(data, record)) return;
    _bombChipBaseData = record;
    LoadOwnDestroyableData(*this, scoreReward_, record->DestroyableData);
    overlayID = record->Overlay;
    activationType = record->ActivationType;
}

// The effect is optional: when effects are off, none is named, or the board is gone, the
// destruction itself still runs.
platform::Routine BombChipBase::TryPlayDestroyAnimAndParticle(bool, IDestroyable& destroyable) {
    const bool effects = simulation && simulation->AllowEffects();
    const auto board = field.lock();
    if (effects && !destroyingEffect().empty() && Alive(board) && effectCreator)
        if (auto effect = effectCreator->Emit(*board, destroyingEffect(), position(), GetDestroyingEffectCallbacks()))
            OnCreateDestroyingEffect(effect);
    if (auto own = destroyable.Destroying()) co_yield own;
}

bool BombChipBase::CanBeHit(const HitContext& hit) const {
    // The reason is a set of flags, so the player bit is masked out rather than compared; a hit
    // that carries it skips the sparing rule and goes on to the chip's own check.
    const bool byPlayer = (static_cast<int32_t>(hit.reason) & static_cast<int32_t>(HitReason::Player)) != 0;
    if (!byPlayer && hit.driverBomb && hit.driverBomb == LastInteractedBombChip()) return false;
    return Chip::CanBeHit(hit);
}

void BombChipBase::EnterTracker() {
    // The new entry is taken before the old hold is dropped. For a piece already listed, the count
    // goes 1, 2, 1 and never touches zero in between.
    if (_bombReactionTracker) reaction = _bombReactionTracker->Enter(*this);
}

bool BombChipBase::BlastCut() const {
    const auto board = field.lock();
    return isKilled() || !Alive(board);
}

// Leaving the register here covers a piece killed halfway through its blast, whose routine may
// never reach its own LeaveTracker call.
void BombChipBase::OnKill() {
    LeaveTracker();
    if (auto* hit = GetBombHitBase()) hit->Clear();
    Chip::OnKill();
}

}  // namespace ombrix::gameplay::match3::pieces
