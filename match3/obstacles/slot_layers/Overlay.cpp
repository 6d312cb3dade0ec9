/*
 * Ties an overlay's time on the board to the seam registry that draws neighbouring covers as one.
 * Being added to the space starts a routine that waits for a cell, a body and a board, then joins.
 * A hit and a removal both go through LeaveSeams, where a second call finds joined_ empty and does
 * nothing. The mask read from the record decides both which hits are accepted and which kind the
 * overlay joins as.
 */
#include "match3/obstacles/slot_layers/Overlay.h"

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/field/Field.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/obstacles/framework/LeaveLocked.h"
#include "match3/obstacles/framework/ObstacleAnimatorLookup.h"
#include "match3/obstacles/slot_layers/IOverlaySeams.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/routines/GlobalCoroutine.h"

namespace ombrix::gameplay::match3 {

void Overlay::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    SlotOverlay::LoadData(data);
    // A refused record leaves the mask as it was, which for a fresh overlay accepts every reason.
    if (!ValidateData(data, overlayData)) return;
    LoadOwnDestroyableData(*this, scoreReward_, overlayData->DestroyableData);
    hitMask_ = static_cast<int32_t>(overlayData->HitMask);
}

void Overlay::OnAddToSpace(Space& space) {
    SlotOverlay::OnAddToSpace(space);
    // The routine gets a weak pointer, so waiting for a cell does not keep a dropped overlay
    // alive.
    GlobalCoroutine::Run(Joining(std::static_pointer_cast<Overlay>(shared_from_this())));
}

void Overlay::OnRemoveFromSpace(Space& space) {
    LeaveSeams();
    SlotOverlay::OnRemoveFromSpace(space);
}

void Overlay::LeaveSeams() {
    if (const auto seams = joined_.lock()) seams->Leave(*this);
    joined_.reset();
}

bool Overlay::CanBeHit(const HitContext& hit) const {
    // The mask only narrows: a reason it lets through can still be refused by the base class.
    if (!HitReasonMask::Allows(hitMask_, hit.reason)) return false;
    return SlotOverlay::CanBeHit(hit);
}

platform::Enumerator Overlay::Destroying() { return Going(std::static_pointer_cast<Overlay>(shared_from_this())); }

platform::Animator* Overlay::GetAnimator() { return ObstacleAnimatorLookup::SimpleKind(animator_, body()); }

void Overlay::DoOnClickAnimation() {
    if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(OnClickTrigger);
}

std::type_index Overlay::GetType() const {
    // The default mask has every bit set, so an overlay without a record joins the kind that
    // matches can break.
    const bool matchesBreakIt = (hitMask_ & static_cast<int32_t>(HitReason::Matching)) != 0;
    return matchesBreakIt ? std::type_index(typeid(Overlay)) : std::type_index(typeid(B_Overlay));
}

const Field* Overlay::GetField() const { return field.lock().get(); }

int2 Overlay::Coordinate() const {
    const auto slot = currentSlot();
    return slot ? slot->coordinate : int2::zero;
}

std::shared_ptr<IOverlaySeams> Overlay::Seams() const {
    const auto board = field.lock();
    return board && board->fieldContext ? board->fieldContext->GetArgument<IOverlaySeams>() : nullptr;
}

// Waits for the overlay to stand in a cell with its body and board; a board without a seam
// registry shows it on its own.
platform::Routine Overlay::Joining(std::weak_ptr<Overlay> weak) {
    for (;;) {
        {
            // The strong pointer lives only inside this inner block; held across the yield, it
            // would keep the overlay alive between steps.
            const auto self = weak.lock();
            if (!self || !self->IsAlive() || self->destroying()) co_return;
            const SlotModule* module = self->slotModule();
            if (module && module->Slot() && self->body() && !self->field.expired()) {
                if (const auto seams = self->Seams()) {
                    seams->Join(*self);
                    self->joined_ = seams;
                }
                co_return;
            }
        }
        co_yield nullptr;
    }
}

platform::Routine Overlay::Going(std::shared_ptr<Overlay> self) {
    // Done before leaving the cell, because Coordinate() answers (0, 0) once the overlay stands in
    // none.
    self->LeaveSeams();
    auto leave = LeaveLocked(self);
    co_yield leave;
}

}  // namespace ombrix::gameplay::match3
