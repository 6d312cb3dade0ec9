/*
 * Plays the combination of two swapped chips as one board object. Joining the space starts
 * BaseRoutine, which locks both chips' cells, lets Prepare choose the leading chip and settle
 * colour and score, emits the effect, then waits on Logic and kills the combination. The chips are
 * held weakly in mixedChips, so the routine gives up at once when either has gone. Leaving the
 * space kills whichever of the pair is still alive.
 */
#include "match3/pieces/chips/ChipMix.h"

#include "match3/model/contents/Effect.h"
#include "match3/model/contents/SlotContent.h"
#include "match3/model/dataholders/ChipMixData.h"
#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/level/Score.h"
#include "match3/model/ports/chips/IChipMixReceiver.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/pieces/hits/BombHitBase.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3::pieces {

namespace {

using State = LevelGameplay::State;

// The board counts as mixing while a combination plays; the mark goes with the routine.
struct MixingMark {
    explicit MixingMark(std::shared_ptr<LevelGameplay> mode) : mode(std::move(mode)) {
        if (this->mode) this->mode->SetState(State::ChipMixFlying, true);
    }
    MixingMark(const MixingMark&) = delete;
    MixingMark& operator=(const MixingMark&) = delete;
    // Runs however the routine's frame ends, by an early return or by being destroyed while
    // suspended, so the state cannot outlast the routine.
    ~MixingMark() {
        if (mode) mode->SetState(State::ChipMixFlying, false);
    }
    std::shared_ptr<LevelGameplay> mode;
};

int32_t RewardOf(const match3::Chip& chip) {
    const auto* destroyable = dynamic_cast<const IDestroyable*>(&chip);
    return destroyable ? destroyable->scoreReward() : 0;
}

}  // namespace

void ChipMix::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    match3::ChipMix::LoadData(data);
    std::shared_ptr<const dataholders::ChipMixData> record;
    // A record that is refused leaves the effect name and haptic as they were.
    if (!ValidateData(data, record)) return;
    _chipMixData = record;
    if (record->BoosterMixHapticData) BoosterMixGameHapticSo = record->BoosterMixHapticData->BoosterMixGameHapticSo;
    effectName = record->EffectPrefabName;
}

void ChipMix::OnAddToSpace(Space& space) {
    haptic = OnBoosterMixExplode.connect([this] { PlayBoosterMixHaptic(); });
    match3::ChipMix::OnAddToSpace(space);
    // The routine takes a share of the combination, which keeps it alive for as long as the
    // routine's frame exists.
    RunRoutine(BaseRoutine(std::static_pointer_cast<ChipMix>(shared_from_this())));
}

void ChipMix::OnRemoveFromSpace(Space& space) {
    haptic.disconnect();
    match3::ChipMix::OnRemoveFromSpace(space);
    for (const auto& weak : mixedChips)
        if (const auto chip = weak.lock()) chip->Kill();
}

void ChipMix::PlayBoosterMixHaptic() {
    if (!BoosterMixGameHapticSo.empty() && _gameplayHapticController)
        _gameplayHapticController->StartConstant(BoosterMixGameHapticSo, GameplayHapticSource::ChipMix);
}

std::vector<std::shared_ptr<Slot>> ChipMix::HitGroupCentredOn(const match3::Slots& allSlots,
                                                              const SlotContent& centre) {
    auto* hit = GetHitBase(GetMixBombHitParams{centre.currentSlot()});
    return hit ? HitGroupAround(*hit, allSlots, centre) : std::vector<std::shared_ptr<Slot>>{};
}

void ChipMix::UnlockSlots() {
    if (!unlockSlot) return;
    // The callback is moved out and the member cleared before the call, so a second or nested
    // UnlockSlots finds nothing to run and the lock is disposed once.
    const auto unlock = std::move(unlockSlot);
    unlockSlot = nullptr;
    unlock();
}

match3::EffectCreator::Callbacks ChipMix::GetEffectCallbacks() const {
    return {std::make_shared<RepaintEffectLogicProvider::Callback>(colorInfo)};
}

platform::Routine ChipMix::BaseRoutine(std::shared_ptr<ChipMix> self) {
    const auto chipA = self->mixedChips[0].lock();
    const auto chipB = self->mixedChips[1].lock();
    if (!chipA || !chipB) {
        self->Kill();
        co_return;
    }
    const MixingMark mark(self->gameplay.lock());
    const auto board = self->field.lock();
    std::shared_ptr<Slots::SlotLock> lock;
    if (board && board->slots) lock = board->slots->Lock({chipA->currentSlot(), chipB->currentSlot()});
    // The callback holds its own share of the lock, so the mix logic can free the cells before the
    // routine ends.
    self->unlockSlot = [lock] {
        if (lock) lock->Dispose();
    };
    // Must come before the effect is emitted: GetEffectCallbacks copies colorInfo, which Prepare
    // sets through ApplyColor.
    self->Prepare(chipA, chipB);
    std::shared_ptr<Effect> effect;
    if (!self->effectName.empty() && self->EffectCreator && board)
        effect = self->EffectCreator->Emit(*board, self->effectName, self->position(), self->GetEffectCallbacks());
    if (effect) self->OnCreateEffect(effect);
    if (!self->HandsToMixBodyInLogic()) self->HandToMixBody(effect);
    auto logic = self->Logic();
    co_yield logic;
    self->Kill();
    // From here a late UnlockSlots does nothing.
    self->unlockSlot = nullptr;
}

namespace {
IChipMixReceiver* MixReceiverOf(const SpaceObject* body) {
    return body ? body->gameObject().getComponent<IChipMixReceiver>() : nullptr;
}
}  // namespace

void ChipMix::HandToMixBody(const std::shared_ptr<Effect>& effect) {
    // The hand-over happens at most once. The flag is set only when a receiver was found, so a
    // call that found none can be repeated later, for instance with an effect.
    if (handedToMixBody) return;
    IChipMixReceiver* receiver = MixReceiverOf(effect ? effect->body() : nullptr);
    if (!receiver) receiver = MixReceiverOf(body());
    if (!receiver) return;
    handedToMixBody = true;
    // The receiver is handed the combination itself, as a ChipMix.
    receiver->ReceiveChipMix(std::static_pointer_cast<ChipMix>(shared_from_this()));
}

void ChipMix::Prepare(const std::shared_ptr<match3::Chip>& chipA, const std::shared_ptr<match3::Chip>& chipB) {
    auto* mixableA = dynamic_cast<IMixableChip*>(chipA.get());
    auto* mixableB = dynamic_cast<IMixableChip*>(chipB.get());
    if (!mixableA && !mixableB) {
        platform::Log::error("At least one of the chips must be mixable with the second one");
        return;
    }
    // The lower priority leads; on equal priorities the dragged piece does.
    const bool aLeads = mixableA && (!mixableB || mixableA->MixPriority() < mixableB->MixPriority());
    // With priorities 1 for A and 2 for B, A becomes the center; with 2 and 2 the test is false
    // and B does. A chip that is the only mixable one leads whatever its priority.
    center = aLeads ? chipA : chipB;
    second = aLeads ? chipB : chipA;
    mixable = aLeads ? mixableA : mixableB;
    chipA->MarkAsDestroyed();
    chipB->MarkAsDestroyed();
    AddRewards(*chipA, *chipB);
    ApplyColor(*center, *second);
    // The combination's own state overwrites that of both chips, a false one included.
    for (const auto& chip : {chipA, chipB})
        if (auto* infectable = dynamic_cast<IInfectable*>(chip.get())) infectable->SetIsInfected(IsInfected());
    // Comes last, so the leading chip's preparation finds the colour, center and second already
    // set.
    mixable->PrepareMixWith(second, *this);
}

// The leading chip's colour wins; the other's counts only when the first is unknown.
void ChipMix::ApplyColor(const SlotContent& first, const SlotContent& other) {
    if (first.colorInfo().IsKnown())
        colorInfo = first.colorInfo();
    else if (other.colorInfo().IsKnown())
        colorInfo = other.colorInfo();
    else
        colorInfo = ItemColorInfo::Unknown();
}

void ChipMix::AddRewards(const match3::Chip& first, const match3::Chip& other) const {
    const auto owner = context();
    if (!owner) return;
    // A chip that is not destroyable adds 0, so rewards of 30 and none add 30.
    if (const auto score = owner->Get<Score>()) score->AddScore(RewardOf(first) + RewardOf(other));
}

platform::Routine ChipMix::Logic() {
    if (mixable) {
        // The callback captures a bare this, which stays valid because BaseRoutine holds a share
        // while it waits here.
        auto own = mixable->MixLogic([this] { UnlockSlots(); }, *this);
        co_yield own;
    }
    // Only the center is ended here, and only if the mix logic has not already begun destroying
    // it; a surviving second chip is killed in OnRemoveFromSpace.
    if (Alive(center) && !center->destroying()) center->HideAndKill();
}

}  // namespace ombrix::gameplay::match3::pieces
