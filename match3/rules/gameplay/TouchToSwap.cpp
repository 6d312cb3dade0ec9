#include "match3/rules/gameplay/TouchToSwap.h"

#include <array>
#include <cmath>

#include "match3/model/contents/SlotContent.h"
#include "match3/model/field/Field.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/rules/ports/IOnClickAnimation.h"
#include "match3/runtime/context/CachedCast.h"
#include "match3/runtime/routines/Wait.h"
#include "match3/runtime/space/Space.h"
#include "match3/runtime/touch/TouchStory.h"

namespace ombrix::gameplay::match3 {

namespace {

// The first straight side, in the order Right, Top, Left, Bottom, within 45 degrees of the drag.
// Compared on the components rather than through an angle, so that a drag exactly along a diagonal
// always takes the earlier side of the order.
Side DragSide(platform::Vector2 offset) {
    const std::array<std::pair<Side, bool>, 4> sides{{
        {Side::Right, offset.x >= std::fabs(offset.y)},
        {Side::Top, offset.y >= std::fabs(offset.x)},
        {Side::Left, -offset.x >= std::fabs(offset.y)},
        {Side::Bottom, -offset.y >= std::fabs(offset.x)},
    }};
    for (const auto& [side, within] : sides)
        if (within) return side;
    return Side::Null;
}

}  // namespace

TouchToSwap::TouchToSwap(const std::shared_ptr<MatchThreeGameplay>& mode, std::shared_ptr<TouchStory> story,
                         std::shared_ptr<AudioController> audioController)
    : touch(std::move(story)), gameplay(mode), _audioController(std::move(audioController)) {
    logic = Logic(this);
}

void TouchToSwap::Step() {
    if (IsFollowing()) logic.MoveNext();
}

platform::Vector2 TouchToSwap::CurrentPoint(const MatchThreeGameplay& mode) const {
    return mode.space->clickables.GetPoint(touch->currentWorldPosition);
}

void TouchToSwap::StopVortex() {
    if (vortexAnimCor) {
        vortexAnimCor->Destroy();
        vortexAnimCor.reset();
    }
    if (const auto mode = gameplay.lock()) mode->StartVortexReset();
}

// The reader belongs to the mode and owns this routine, so the routine never outlives it.
platform::Routine TouchToSwap::Logic(TouchToSwap* self) {
    std::shared_ptr<Slot> firstSlot;
    platform::Vector2 firstPoint;
    {
        const auto mode = self->gameplay.lock();
        if (!Alive(mode) || !mode->IsPlaying() || HasFlag(mode->state(), LevelGameplay::State::PowerUpSpawning) ||
            !mode->CanAcceptInput() || !mode->space || !self->touch)
            co_return;
        const auto board = mode->field.lock();
        firstSlot = mode->space->clickables.Cast<Slot>(self->touch->currentWorldPosition, Slot::Offset);
        if (!firstSlot || !board || !board->IsInteractable(*firstSlot)) co_return;
        firstPoint = self->CurrentPoint(*mode);
    }
    // The mode is held only within a step: the mode owns the reader, and a reader holding the mode
    // while it waits would keep both alive for good.
    for (;;) {
        {
            const auto mode = self->gameplay.lock();
            if (!Alive(mode) || !mode->space) co_return;
            const platform::Vector2 offset = self->CurrentPoint(*mode) - firstPoint;
            if (mode->AreGoalsComplete()) {
                self->StopVortex();
                co_return;
            }
            if (self->touch->IsBegan(static_cast<float>(EngineGameTime()))) {
                const auto content = firstSlot->GetCurrentContent();
                if (!firstSlot->Locked) mode->PlayClickHighlight(*self->touch);
                if (const Chip* chip = content ? content->kinds().chip : nullptr; chip && chip->swapable) {
                    if (self->vortexAnimCor) self->vortexAnimCor->Destroy();
                    self->vortexAnimCor = mode->StartVortexAnimation(firstPoint);
                }
                if (auto* animated = CachedCast<IOnClickAnimation>(content.get())) animated->DoOnClickAnimation();
                if (content) {
                    content->PlaySoundOnClick();
                    content->PlayOnClickHaptic();
                }
            }
            if (self->touch->IsComplete()) {
                mode->CloseClickHighlight(firstSlot);
                self->StopVortex();
                const auto under = mode->space->clickables.Cast<Slot>(self->touch->currentWorldPosition, Slot::Offset);
                if (under == firstSlot && !firstSlot->Locked) {
                    mode->TouchClick(self->touch);
                    co_return;
                }
            }
            if (offset.magnitude() > DragThreshold) {
                const Side side = DragSide(offset);
                if ((*firstSlot)[side]) {
                    self->StopVortex();
                    mode->SwapByPlayer(firstSlot, side);
                    co_return;
                }
            }
        }
        co_yield nullptr;
    }
}

}  // namespace ombrix::gameplay::match3
