/*
 * Gathers charge from hits and, at full charge, throws goal items onto the board. Hit leads to
 * Generate, which starts Throw; Throw picks the cells, asks the shared count controller for an
 * order per item and starts one EmitTo routine for each. EmitTo reserves its cell, waits for the
 * flight, clears the cell and puts the new piece in. GetTargetChip records how many items found no
 * cell, and CollectMissingContents settles them after the flights have been started. When the
 * controller reports its budget spent, the generator closes and takes no more charge.
 */
#include "match3/obstacles/collectors/P_Gen3_Match2.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "match3/model/contents/ContentInfo.h"
#include "match3/model/contents/Effect.h"
#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/field/Field.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/ports/IMatchingPool.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/ports/chips/IChipMotion.h"
#include "match3/model/ports/chips/PowerUpPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/obstacles/framework/ObstacleAnimatorLookup.h"
#include "match3/obstacles/slot_layers/UnderCollect2.h"
#include "match3/pieces/chips/SimpleChip.h"
#include "match3/rules/goals/ContentCollectionGoal.h"
#include "match3/rules/goals/CountController.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

namespace {

constexpr const char* EmitTicket = "P_Gen3_Match2_Emit";
// A new piece starts to fall from rest.
constexpr float FallFromRest = -1.0f;

// Random order from the engine's generator, never the board's seeded one: the board's draws
// stay the same whatever the throwers do.
void ShuffleByDrawnKeys(std::vector<std::shared_ptr<Slot>>& slots) {
    // Each slot gets its key before the sort, because drawing inside the comparison would break
    // the consistent order std::stable_sort needs. Keys 70, 5 and 40 for A, B and C give B, C, A.
    std::vector<std::pair<int32_t, std::shared_ptr<Slot>>> keyed;
    keyed.reserve(slots.size());
    for (auto& slot : slots)
        keyed.emplace_back(platform::Random::Range(0, std::numeric_limits<int32_t>::max()), std::move(slot));
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    slots.clear();
    for (auto& [key, slot] : keyed) slots.push_back(std::move(slot));
}

// Player hits until the content is gone: as many as a layered content's layers, one otherwise.
void HitAway(SlotContent& target, const std::shared_ptr<LiveContext>& context, const std::shared_ptr<Slot>& slot) {
    // The number is read once, before the first hit. If each hit takes a layer, testing i against
    // the falling count would stop a four-layer content after two hits. The IsAlive test ends the
    // loop early when fewer hits are enough.
    const int32_t hits = target.kinds().layered ? target.kinds().layered->layer() : 1;
    for (int32_t i = 0; i < hits && target.IsAlive(); ++i)
        target.HitAndScore(std::make_shared<HitContext>(context, slot, HitReason::Player));
}

}  // namespace

void P_Gen3_Match2::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Block::LoadData(data);
    // Data of the wrong kind leaves the reward and the throw settings as they were.
    if (!ValidateData(data, pGen3Match2Data)) return;
    LoadOwnDestroyableData(*this, scoreReward_, pGen3Match2Data->DestroyableData);
    nodeEffect = pGen3Match2Data->NodeEffectPrefabName;
    emitCount = pGen3Match2Data->EmitCount;
    chargeSize = pGen3Match2Data->ChargeSize;
    emitContentID = pGen3Match2Data->EmitContentID;
}

void P_Gen3_Match2::OnAddToSpace(Space& space) {
    Block::OnAddToSpace(space);
    Refresh();
    // Without a prototype no content info is made here; while there is none, FindGoal finds no
    // goal and Throw ends before it chooses cells.
    if (const auto prototype = LevelContent::storage().GetItemByID(emitContentID))
        emitContentInfo = std::make_shared<ContentInfo>(prototype);
    // The board and the starting point are recorded once, here; flights and missing pieces use
    // these records, not the generator's current field and position.
    startField = field;
    emitEffectStartPosition = position();
    ThrowingItemColor = SetThrowingItemColorInfo();
    const auto board = context();
    if (!board) return;
    countController = CountController::CreateOrFind(*board, emitContentID);
    if (!countController) return;
    // The generator holds the controller, so a handler holding the generator strongly could keep
    // both alive for good.
    const std::weak_ptr<P_Gen3_Match2> self = std::static_pointer_cast<P_Gen3_Match2>(shared_from_this());
    countController->OnOutOfBudget([self] {
        if (const auto thrower = self.lock()) thrower->StopToGenerate();
    });
}

int32_t P_Gen3_Match2::Hit(const std::shared_ptr<HitContext>& hit) {
    if (!hit || isKilled() || destroying() || GetIsDestroyed()) return 0;
    // A hit that shares the block's non-zero solutionID counts only when its reason is Matching.
    // With both at 7, a Player hit is dropped and a Matching hit goes on; 0 turns the filter off.
    if (solutionID != 0 && solutionID == hit->solutionID && hit->reason != HitReason::Matching) return 0;
    if (!CanBeHit(*hit)) return 0;
    hitContext = hit;
    if (hit->IsNodeBombAndBombMix) lastHitFromNodeBombAndBombMixId = hit->nodeBombAndBombMixId;
    // A closed generator still records the hit context but gives no score and gains no charge.
    if (!open) return 0;
    Generate();
    return scoreReward_;
}

// With chargeSize 3, the first two hits bring charge to 1 and 2, and the third starts a throw and
// sets it back to 0. A chargeSize of 1 or less throws on every hit.
void P_Gen3_Match2::Generate() {
    if (!open) return;
    ++charge;
    PlayBreakSound();
    OnObjectBreak.raise();
    if (charge >= chargeSize) {
        PlayThrowSound();
        RunRoutine(Throw(std::static_pointer_cast<P_Gen3_Match2>(shared_from_this())));
        charge = 0;
    }
    Refresh();
}

void P_Gen3_Match2::StopToGenerate() {
    if (!open) return;
    // Cleared before the event is raised, so a listener that calls back in, or a second
    // out-of-budget report, stops at the test above.
    open = false;
    onStopGenerating_.raise(*this);
    PlayCloseSound();
    ShowLook(ClosedLook);
}

void P_Gen3_Match2::Refresh() {
    // Generate calls Refresh after starting a throw, which may already have closed the generator;
    // the test keeps the closed look from being overwritten.
    if (open) ShowLook(ChargeHitNeedCount());
}

void P_Gen3_Match2::ShowLook(int32_t look) {
    layerTriggers = LayerTriggerFinder::Trigger(layerTriggers, body() ? &body()->gameObject() : nullptr, look, false);
}

void P_Gen3_Match2::PlayThrowSound() {
    if (SlotContentSoundContainer) PlaySound(SlotContentSoundContainer->throwSound);
}

bool P_Gen3_Match2::CanBeTargeted() const { return open && !destroying() && !GetIsDestroyed(); }

bool P_Gen3_Match2::CanSlotBeTargeted(const Slot&, int32_t& maxHitCount) const {
    const int32_t budget = countController ? countController->budget : 0;
    // Only whole throws count: a budget of 10 with emitCount 3 and chargeSize 4 gives 3 throws, so
    // 12 hits. The charge already gathered is not subtracted. An emitCount of 0 is caught before
    // the division, and no controller means a budget of 0.
    maxHitCount = emitCount == 0 ? 0 : (budget / emitCount) * chargeSize;
    return open;
}

// The rating grows with the charge, so a generator close to throwing is rated higher: a base
// rating of 5 at charge 2 becomes 15.
int32_t P_Gen3_Match2::GetRating(bool inMission) const { return Block::GetRating(inMission) * (charge + 1); }

void P_Gen3_Match2::DoOnClickAnimation() {
    if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(OnClickTrigger);
}

platform::Animator* P_Gen3_Match2::GetAnimator() {
    // Each charge step has a look of its own, and the look carries the animator.
    return ObstacleAnimatorLookup::LayeredKind(animator_, layerTriggers, ChargeHitNeedCount() + 1, body());
}

void P_Gen3_Match2::GeneratingObjectSettings(SlotContent& piece) const {
    if (auto* layered = piece.kinds().layered) layered->SetLayer(layered->layersCount());
}

// Throw passes this same colour to GetTargetChip, which passes over ordinary cells whose piece
// already has it.
void P_Gen3_Chip::GeneratingObjectSettings(SlotContent& piece) const {
    if (piece.kinds().colored) piece.SetColorInfo(ThrowingItemColor);
}

// A goal with its all flag set is treated like no goal: Throw ends before choosing cells or asking
// for an order.
bool P_Gen3_Match2::CheckObjectInGoal(const ContentCollectionGoal* found) const { return found && !found->all; }

std::shared_ptr<ContentCollectionGoal> P_Gen3_Match2::FindGoal() {
    // Only a goal that was found is remembered, and weakly; after a failed search, or once the
    // goal is gone, the next call searches again.
    if (auto known = goal.lock()) return known;
    const auto board = context();
    if (!board || !emitContentInfo) return nullptr;
    const std::string id = emitContentInfo->ID();
    auto found =
        board->Get<ContentCollectionGoal>([&](const ContentCollectionGoal& item) { return item.contentID == id; });
    goal = found;
    return found;
}

// The generator is passed by value so that the coroutine keeps its own share and stays valid after
// Generate has returned.
platform::Routine P_Gen3_Match2::Throw(std::shared_ptr<P_Gen3_Match2> self) {
    const auto found = self->FindGoal();
    if (!self->CheckObjectInGoal(found.get())) co_return;
    for (const auto& target : self->GetTargetChip(self->ThrowingItemColor)) {
        // A refused order ends the throw; the pieces no slot could take wait for the next one.
        if (!self->countController || !self->countController->GetOrderToGenerate()) co_return;
        // Each flight is a routine of its own, so the pieces fly side by side and Throw does not
        // wait for them to land.
        self->RunRoutine(self->Emit(target));
    }
    self->CollectMissingContents();
}

std::vector<std::shared_ptr<Slot>> P_Gen3_Match2::GetTargetChip(ItemColorInfo throwingColor) {
    std::vector<std::shared_ptr<Slot>> targets;
    const auto board = field.lock();
    if (!board || !board->slots) return targets;
    const size_t wanted = emitCount > 0 ? static_cast<size_t>(emitCount) : 0;
    std::vector<std::shared_ptr<Slot>> powerUps;
    for (const auto& [coordinate, slot] : board->slots->all) {
        if (!slot || !slot->CanThrowable) continue;
        const auto standing = slot->GetCurrentContent();
        if (standing && standing->kinds().powerUp) {
            // Power-up cells are set aside and used only when ordinary cells are too few.
            powerUps.push_back(slot);
            continue;
        }
        const bool free = !standing || dynamic_cast<const SimpleChip*>(standing.get()) != nullptr ||
                          dynamic_cast<const UnderCollect2*>(standing.get()) != nullptr;
        if (!free) continue;
        // A chip of the thrown colour is no target, since replacing it would change nothing on the
        // board. A throwing colour of type None skips this test, and empty cells always pass it.
        if (throwingColor.type != ItemColor::None && standing && standing->kinds().colored &&
            standing->colorInfo().ID == throwingColor.ID)
            continue;
        targets.push_back(slot);
    }
    if (targets.size() < wanted) {
        ShuffleByDrawnKeys(powerUps);
        for (const auto& slot : powerUps) {
            if (targets.size() >= wanted) break;
            targets.push_back(slot);
        }
    }
    // A marked slot already has a piece on its way. Slots dropped here are not replaced: with 3
    // wanted, 3 found and 1 marked, 2 remain and 1 piece is counted as missing.
    std::erase_if(targets, [](const std::shared_ptr<Slot>& slot) { return slot->IsMarkedForPowerUpOrItemSpawn(); });
    if (targets.size() < wanted) {
        platform::Log::exception("Level da " + emitContentID + " atacak hiç bir slot yok");
        isAnyContentMissing = true;
        missingContentCount = static_cast<int32_t>(wanted - targets.size());
    }
    // Without this shuffle the cut below would favour the slots that come first in the board's
    // order.
    ShuffleByDrawnKeys(targets);
    if (targets.size() > wanted) targets.resize(wanted);
    return targets;
}

platform::Routine P_Gen3_Match2::Emit(std::shared_ptr<Slot> target) { return EmitTo(std::move(target)); }

std::shared_ptr<SlotContent> P_Gen3_Match2::CreatePiece(const std::shared_ptr<ContentInfo>& info) {
    const auto creator = GameplayItemCreator;
    if (!info || !info->Reference || !creator) return nullptr;
    const LevelContent& kind = *info->Reference;
    // typeid on the reference gives the prototype's runtime type, so the creator is asked for the
    // concrete class and not for LevelContent.
    auto piece = std::dynamic_pointer_cast<SlotContent>(creator->CreateItem(std::type_index(typeid(kind)), kind.ID()));
    if (!piece) return nullptr;
    piece->ApplyDesign(*info);
    content = piece;
    return piece;
}

platform::Routine P_Gen3_Match2::EmitTo(std::shared_ptr<Slot> target) {
    if (!target) co_return;
    const auto board = startField.lock();
    // Without an effect name, or once the starting board is gone, the flight is skipped and the
    // piece is made at once.
    if (!nodeEffect.empty() && board) {
        // The slot is reserved before the first yield, so that another throw choosing cells during
        // the flight passes over it. The lock and the pool ticket last until this block ends,
        // which is when the flight is over.
        target->CanThrowable = false;
        target->MarkForPowerUpOrItemSpawn();
        std::shared_ptr<Slots::SlotLock> lock = board->slots ? board->slots->Lock(target) : nullptr;
        std::shared_ptr<void> ticket;
        if (const auto pool = board->fieldContext ? board->fieldContext->GetArgument<IMatchingPool>() : nullptr)
            ticket = pool->Use(EmitTicket);
        // The callback shares ownership of the flag, so it can still write to it after this
        // routine has gone. The wait below also ends when the effect dies without completing or
        // was never created, so a lost flight cannot hold the piece back.
        const auto flying = std::make_shared<bool>(true);
        std::shared_ptr<Effect> flight;
        if (effectCreator) {
            auto fly = std::make_shared<FlyEffectLogicProvider::Callback>();
            const std::weak_ptr<Slot> destination = target;
            fly->pullTarget = [destination] { return destination.lock(); };
            fly->onComplete = [flying] { *flying = false; };
            flight = effectCreator->Emit(*board, nodeEffect, emitEffectStartPosition, {fly});
        }
        while (*flying && flight && flight->IsAlive()) co_yield nullptr;
    }
    const auto piece = CreatePiece(GetEmitContentInfo());
    if (!piece) co_return;
    GeneratingObjectSettings(*piece);
    // The cell is cleared only when the new piece exists and is set up, and before AddContent puts
    // that piece in.
    ClearForPiece(target);
    if (board) board->AddContent(piece);
    target->AddContent(piece, false);
    target->RemoveMarkForPowerUpOrItemSpawn();
    target->CanThrowable = true;
    piece->SetLocalPosition(platform::Vector2::zero());
    if (auto* motion = piece->kinds().motion) motion->StartSimulation(FallFromRest);
}

void P_Gen3_Match2::ClearForPiece(const std::shared_ptr<Slot>& slot) {
    const auto standing = slot->GetCurrentContent();
    if (!standing || !standing->IsAlive()) return;
    const auto context = slot->context();
    if (standing->kinds().chip) {
        if (standing->kinds().powerUp) {
            // Taken off the board without going off.
            standing->HideAndKill();
            return;
        }
        // An ordinary chip takes one hit first. If it is layered, HitAway then reads the layers
        // still left; layered contents that are no chips go straight there.
        standing->HitAndScore(std::make_shared<HitContext>(context, slot, HitReason::Player));
    }
    if (standing->kinds().layered) HitAway(*standing, context, slot);
    // The new piece takes the chip's place: a chip still in the slot finishes dying out of it,
    // or leaves at once when the hits could not take it, rather than live on in no slot.
    if (!standing->kinds().chip || !standing->IsAlive() || standing->currentSlot() != slot) return;
    if (standing->destroying())
        standing->BreakParent(false);
    else
        standing->DestroyWithoutCollect();
}

void P_Gen3_Match2::CollectMissingContents() {
    if (!isAnyContentMissing) return;
    if (!FindGoal()) return;
    const auto board = startField.lock();
    for (; missingContentCount > 0; --missingContentCount) {
        // The count drops only after a piece is finished. If 3 are missing and the second order is
        // refused, 2 stay recorded and the flag stays set.
        if (!countController || !countController->GetOrderToGenerate()) return;
        const auto piece = CreatePiece(GetEmitContentInfo());
        if (!piece) return;
        GeneratingObjectSettings(*piece);
        // The piece is counted for its goal where the thrower stands, in no slot: the slots are
        // full, and putting it into one would push out what stands there.
        if (board) board->AddContent(piece);
        piece->SetPosition(emitEffectStartPosition);
        // These hits are what collects the piece: a three-layer item takes up to three, with the
        // generator's own slot as their place.
        HitAway(*piece, context(), currentSlot());
    }
    isAnyContentMissing = false;
    missingContentCount = 0;
}

}  // namespace ombrix::gameplay::match3
