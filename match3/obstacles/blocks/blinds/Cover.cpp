/*
 * Runs one blind part. Once it has a slot it registers with coverController, and from then on it
 * can be given a look, rolled to another slot and destroyed. A hit is not applied here but handed
 * to the controller a frame later. Move and Destruction share moved_ and IsMoveAnimDone, so a part
 * finishes its roll before it is destroyed. A fixed part also owns a roller, which goes when
 * StartDestroying is called with true.
 */
#include "match3/obstacles/blocks/blinds/Cover.h"

#include <utility>

#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/GameplayItemCreator.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/obstacles/blocks/blinds/CoverFixedLooking.h"
#include "match3/runtime/routines/GlobalCoroutine.h"
#include "match3/runtime/space/SpaceTime.h"

namespace ombrix::gameplay::match3::obstacles {

namespace {

// The side flags as the run's direction sees them: the designers draw every look for a run
// that rolls upwards and the part is turned by the run's offset.
SideBools Turned(const SideBools& sides, int32_t turnOffset) {
    // A turn of 90 carries up to the left, so for that offset a neighbour on the left becomes the
    // Up flag. Offsets other than 90, 180 and 270 leave the flags as they are.
    switch (turnOffset) {
        case 270: return {sides.Right, sides.Left, sides.Down, sides.Up};
        case 180: return {sides.Down, sides.Up, sides.Left, sides.Right};
        case 90: return {sides.Left, sides.Right, sides.Up, sides.Down};
        default: return sides;
    }
}

platform::Ref<BlindsSeamlessLookingHandler> HandlerOf(const SlotContent& content) {
    auto* shown = content.body();
    if (shown == nullptr) return {};
    return platform::Ref<BlindsSeamlessLookingHandler>(
        shown->gameObject().getComponentInChildren<BlindsSeamlessLookingHandler>(true));
}

}  // namespace

// Zero also stands for having no slot, so the answer is a real place only while the part is in
// one.
int2 Cover::Coordinate() const {
    const auto slot = currentSlot();
    return slot ? slot->coordinate : int2::zero;
}

void Cover::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    match3::Cover::LoadData(data);
    if (!ValidateData(data, coverData)) return;
    LoadOwnDestroyableData(*this, scoreReward_, coverData->DestroyableData);
}

void Cover::SetupVariable(const std::shared_ptr<ContentInfoVariable>& variable) {
    match3::Cover::SetupVariable(variable);
    if (const auto info = std::dynamic_pointer_cast<CoverContentInfo>(variable)) {
        GroupID = info->GroupID;
        IsFixedPart = info->IsFixedPart;
    }
}

void Cover::OnAddToSpace(Space& space) {
    match3::Cover::OnAddToSpace(space);
    GlobalCoroutine::Run(WaitForSlotAndRegister(std::static_pointer_cast<Cover>(shared_from_this())));
}

platform::Routine Cover::WaitForSlotAndRegister(std::weak_ptr<Cover> self) {
    for (;;) {
        const auto part = self.lock();
        if (!part || part->isKilled()) co_return;
        if (part->currentSlot()) break;
        co_yield nullptr;
    }
    const auto part = self.lock();
    if (!part) co_return;
    // The handler is found before the controller learns of the part, so a SetLooking call that
    // follows registration already has it.
    part->seamlessLookingHandler = HandlerOf(*part);
    if (part->coverController) part->coverController->AddBlindsToContainer(part);
}

int32_t Cover::Hit(const std::shared_ptr<HitContext>& hit) {
    if (!hit || !CanBeHit(*hit)) return 0;
    GlobalCoroutine::Run(HitNextFrame(std::static_pointer_cast<Cover>(shared_from_this()), hit));
    // The score is 0 even for an accepted hit, since its effect is decided only when the
    // controller receives it.
    return 0;
}

platform::Routine Cover::HitNextFrame(std::weak_ptr<Cover> self, std::shared_ptr<HitContext> hit) {
    // The board is not calm while the hit is on its way to the run: the step may end a goal item.
    const auto first = self.lock();
    if (!first) co_return;
    const LevelGameplay::DestroyingHold hold(first->gameplay.lock());
    co_yield nullptr;
    const auto part = self.lock();
    if (part && part->coverController) part->coverController->BlinsHit(part, hit);
}

bool Cover::CanSlotBeTargeted(const Slot&, int32_t& maxHitCount) const {
    // Without a controller the slot still answers true, but with a hit count of 0.
    maxHitCount = coverController ? coverController->GetMissileHitCount(*this) : 0;
    return true;
}

void Cover::SetLooking(int32_t turnOffset, const CoverContainer::Parts& allParts, int32_t distance) {
    // The roller is made first so that the end of this same call can turn it.
    if (IsFixedPart) MakeFixedLooking();
    const int2 at = Coordinate();
    // Only parts of the same run count as neighbours. For a part at (3,4), Up is set when the run
    // holds (3,5), whatever else lies in that slot.
    sideBools = SideBools{allParts.contains(at + int2(0, 1)), allParts.contains(at + int2(0, -1)),
                          allParts.contains(at + int2(1, 0)), allParts.contains(at + int2(-1, 0))};
    const SideBools turned = Turned(sideBools, turnOffset);
    const auto z = static_cast<float>(turnOffset);
    if (seamlessLookingHandler) {
        // Even a fixed part takes the moving look here; the fixed end is drawn by its roller.
        seamlessLookingHandler->SetLooking(turned, false, z);
        seamlessLookingHandler->SetLayerOrder(distance);
    }
    if (IsFixedPart && coverFixedLooking) coverFixedLooking->SetLooking(turned, z);
}

void Cover::MakeFixedLooking() {
    // The look is set once per level; a second set-up keeps the roller the part has.
    if (coverFixedLooking) return;
    const auto board = field.lock();
    const auto slot = currentSlot();
    const auto prototype = LevelContent::storage().GetItem<CoverFixedLooking>();
    // If anything is missing the part simply stays without a roller, and SetLooking and
    // Destruction both check for that.
    if (!board || !slot || !prototype || !GameplayItemCreator) return;
    auto roller = GameplayItemCreator->CreateItem<CoverFixedLooking>(prototype->ID());
    if (!roller) return;
    board->AddContent(roller);
    slot->AddContent(roller, false);
    roller->SetLocalPosition(platform::Vector2::zero());
    coverFixedLooking = std::move(roller);
}

void Cover::Move(int2 target) {
    const auto board = field.lock();
    if (!board || !board->slots) return;
    // An unknown target leaves the part where it is, with moved_ untouched, so a later destruction
    // has no roll to wait for.
    const auto* slot = board->slots->all.tryGet(target);
    if (slot == nullptr || !*slot) return;
    // Read before the part changes slots, as the roll has to start from where the part stood.
    const platform::Vector2 from = position();
    (*slot)->AddContent(std::static_pointer_cast<SlotContent>(shared_from_this()), false);
    // Keeps the part in place on screen after the change of slot. Coming from (2,5) to a slot at
    // (2,4), it starts at the local offset (0,1), which Rolling then brings to zero.
    SetLocalPosition(from - (*slot)->position());
    // Cleared before the roll starts, so that anyone waiting on the flag does not take an earlier
    // roll's end for this one's.
    IsMoveAnimDone = false;
    moved_ = true;
    _moveCoroutine =
        RunRoutine(Rolling(std::weak_ptr<Cover>(std::static_pointer_cast<Cover>(shared_from_this())), localPosition()));
}

// The part keeps its roll, so the roll holds the part only weakly: a strong hold would keep a
// part and its board alive once the roll had ended.
platform::Routine Cover::Rolling(std::weak_ptr<Cover> weak, platform::Vector2 from) {
    float elapsed = 0.0f;
    while (elapsed < MoveDuration) {
        {
            // The strong hold ends with this block, before the yield, so the suspended roll does
            // not own the part.
            const auto self = weak.lock();
            if (!self || self->isKilled()) break;
            // The offset shrinks evenly: halfway through MoveDuration half of it is left.
            self->SetLocalPosition(from * (1.0f - elapsed / MoveDuration));
        }
        co_yield nullptr;
        const auto self = weak.lock();
        if (!self) co_return;
        const SpaceTime* clock = self->time();
        // Without a clock the roll ends at once rather than never.
        elapsed += clock ? clock->Delta : MoveDuration;
    }
    const auto self = weak.lock();
    if (!self) co_return;
    // The loop can stop just short of the end, so the part is set exactly on its slot.
    if (!self->isKilled()) self->SetLocalPosition(platform::Vector2::zero());
    // Set for a killed part too, or a destruction waiting for the roll would never go on.
    self->IsMoveAnimDone = true;
}

void Cover::StartDestroying(bool destroyFixedLooking) {
    GlobalCoroutine::Run(Destruction(std::static_pointer_cast<Cover>(shared_from_this()), destroyFixedLooking));
}

// Holds the part strongly, so it lives until its destruction has finished. The gameplay hold
// likewise spans all the waits below.
platform::Routine Cover::Destruction(std::shared_ptr<Cover> self, bool destroyFixedLooking) {
    if (self->destroying() && self->GetIsDestroyed()) co_return;
    const LevelGameplay::DestroyingHold hold(self->gameplay.lock());
    // A part that never moved skips the wait, whatever its flag says.
    if (self->moved_)
        while (!self->IsMoveAnimDone) co_yield nullptr;

    const auto sounds = self->SlotContentSoundContainer;
    // An ordinary part breaks after a short pause, or after one frame when there is no clock, and
    // leaves any roller alone.
    if (!destroyFixedLooking) {
        self->OnObjectBreak.raise();
        if (sounds) self->PlaySound(sounds->breakSound);
        if (SpaceTime* clock = self->time()) {
            auto pause = clock->Wait(DESTROY_WAIT_OFFSET);
            co_yield pause;
        } else {
            co_yield nullptr;
        }
        auto end = self->DestroyingBase(true, false);
        co_yield end;
        co_return;
    }

    // The run's last part goes with its roller once every part has stopped rolling.
    // A run emptied meanwhile (the level ended) has nothing left to wait for.
    const auto& controller = self->coverController;
    // The wait ends when the controller is gone, when the part no longer belongs to a run, or when
    // all rolls are done. The run is checked again each frame because it may be emptied during the
    // wait.
    while (controller && std::as_const(*controller).ContainerOf(*self) != nullptr &&
           !self->coverController->AllMoveAnimsDone(*self))
        co_yield nullptr;
    self->OnObjectDestroyed.raise();
    // The roller's destruction runs as its own routine and is not waited for, so roller and part
    // go side by side.
    if (const auto roller = self->coverFixedLooking) roller->RunRoutine(roller->DestroyingBase(true, false));
    if (sounds) self->PlaySound(sounds->destroySound);
    auto end = self->DestroyingBase(true, false);
    co_yield end;
}

}  // namespace ombrix::gameplay::match3::obstacles
