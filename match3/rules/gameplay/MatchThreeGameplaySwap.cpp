// The player's touch on the board: the reader per finger, taps that set off power-ups, the swap of
// two neighbours with its animations, the combination of two swapped power-ups and the jelly the
// moved pieces carry.
#include <algorithm>
#include <array>
#include <stdexcept>

#include "core/geometry/EasingFunctions.h"
#include "match3/model/contents/Effect.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/dataholders/ChipMixData.h"
#include "match3/model/field/Field.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "match3/model/ports/EffectCreator.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/gameplay/GameplayModeParts.h"
#include "match3/rules/gameplay/MatchThreeGameplay.h"
#include "match3/rules/gameplay/TouchToSwap.h"
#include "match3/rules/matching/MatchingProcessor.h"
#include "match3/rules/matching/Solution.h"
#include "match3/rules/ports/ChipMixPort.h"
#include "match3/rules/ports/IDisco.h"
#include "match3/rules/ports/ILastInteractedBombChip.h"
#include "match3/rules/ports/ISwipeableWithDisco.h"
#include "match3/rules/ports/JellyPort.h"
#include "match3/runtime/anim/ContentAnimator.h"
#include "match3/runtime/context/CachedCast.h"
#include "match3/runtime/context/EngineException.h"
#include "match3/runtime/routines/Wait.h"
#include "match3/runtime/space/Space.h"
#include "match3/runtime/space/SpaceObject.h"
#include "match3/runtime/touch/TouchStory.h"
#include "platform/base/Log.h"
#include "platform/base/Mathf.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

using State = LevelGameplay::State;
using platform::Vector2;

namespace {

// The straight side that leads from one coordinate to its neighbour, Null for any other pair.
Side StraightSideBetween(int2 from, int2 to) {
    for (const Side side : Sides::straight)
        if (from + Sides::ToInt2(side) == to) return side;
    return Side::Null;
}

// The share of an animation's way done after `elapsed` seconds; none for a zero duration.
float CurveAt(const platform::AnimationCurve& curve, float elapsed, float duration) {
    // The clamp matters on the last step, which usually overshoots: 0.35 s into a 0.3 s move would
    // ask the curve for 1.17, and the clamp makes it 1. The zero test comes first because the
    // division would otherwise give an infinite or undefined share.
    return curve.Evaluate(duration == 0.0f ? 0.0f : platform::Mathf::Clamp01(elapsed / duration));
}

// Moves a chip into a slot, centred in it. A disco starts its trail where it now stands. A chip
// that died during the swap animation has left its slot already and is not filed again.
void PlaceIn(const std::shared_ptr<Chip>& chip, const std::shared_ptr<Slot>& slot) {
    // The missing chip of a swap with an empty place ends here too, so Exchange can pass both
    // chips on without testing them.
    if (!Alive(chip) || !slot) return;
    chip->CloseHighlight();
    // The slot takes the chip before the local position is cleared, so that zero means the centre
    // of the new slot and not of the one the chip left.
    slot->AddContent(chip, false);
    chip->SetLocalPosition(Vector2::zero());
    // Read after the reset above, so the trail starts at the chip's final place and not where the
    // last animation frame left it.
    if (auto* disco = CachedCast<IDisco>(chip.get())) disco->SetTrailPosition(chip->position());
}

// A missing chip never stops a swap; a chip that may not be swapped does.
bool Swapable(const std::shared_ptr<Chip>& chip) { return !chip || chip->swapable; }

// The one chip of a swap with an empty place, none when both or neither are chips.
std::shared_ptr<Chip> LoneChip(const std::shared_ptr<Chip>& chipA, const std::shared_ptr<Chip>& chipB) {
    if (chipA && !chipB) return chipA;
    if (chipB && !chipA) return chipB;
    return nullptr;
}

void PlaySwipeHighlights(const std::shared_ptr<Chip>& chipA, const std::shared_ptr<Chip>& chipB) {
    if (chipA) chipA->PlaySwipeHighlight();
    if (chipB) chipB->PlaySwipeHighlight();
}

// A disco swapped with a piece that refuses it: the swap is taken back without setting anything
// off.
bool DiscoRefusesSwap(const std::shared_ptr<Chip>& chipA, const std::shared_ptr<Chip>& chipB) {
    // Without a disco among the two, nothing can refuse here. With one, both chips are asked, so
    // the answer does not depend on which of them was dragged. A piece that does not implement
    // ISwipeableWithDisco counts as willing; only an explicit no takes the swap back.
    if (!CachedCast<IDisco>(chipA.get()) && !CachedCast<IDisco>(chipB.get())) return false;
    for (const auto& chip : {chipA, chipB})
        if (const auto* swipeable = CachedCast<ISwipeableWithDisco>(chip.get());
            swipeable && !swipeable->CanSwipeableWithDisco())
            return true;
    return false;
}

// Exchanges the contents of two slots; either chip may be missing. The target's chip leaves its
// slot first, so that no chip is ever pushed out of a cell.
void Exchange(const std::shared_ptr<Slot>& slotA, const std::shared_ptr<Slot>& slotB,
              const std::shared_ptr<Chip>& chipA, const std::shared_ptr<Chip>& chipB) {
    // Each chip must stand in the slot of the same letter when this is called. After a first
    // exchange the chips have changed places, so the way back has to pass them in the opposite
    // order.
    if (Alive(chipB)) slotB->RemoveContent(chipB, false);
    PlaceIn(chipA, slotB);
    PlaceIn(chipB, slotA);
}

// What the player's swap took from the board and owes back, however the swap routine ends: the slot
// lock, the swap flags of the mode and the marks of the two chips.
struct SwapHold {
    // The mode is held weakly, so a swap in progress does not keep it alive. Inside the body the
    // name means the strong parameter, which is why it can be used there without locking.
    SwapHold(const std::shared_ptr<MatchThreeGameplay>& mode, std::shared_ptr<Slots::SlotLock> lock,
             std::shared_ptr<Chip> chipA, std::shared_ptr<Chip> chipB)
        : mode(mode), lock(std::move(lock)), chips{std::move(chipA), std::move(chipB)} {
        mode->SetState(State::MatchingAllowed, false);
        // CanSwapBetween refuses while this flag is set, so no second swap by the player can begin
        // until the destructor clears it.
        mode->SetState(State::Swapping, true);
        for (const auto& chip : chips) {
            if (!chip) continue;
            chip->isSwapping = true;
            chip->lockPosition = true;
        }
    }
    // A copy would give back the same flags and the same slot lock a second time, and the first
    // one to go would do so while the swap is still running.
    SwapHold(const SwapHold&) = delete;
    SwapHold& operator=(const SwapHold&) = delete;
    // Runs when the swap routine ends and also when the routine is destroyed while it waits. In
    // the second case success is still false, so the swap is treated as one that failed and both
    // chips are fully released.
    ~SwapHold() {
        for (const auto& chip : chips) {
            if (!chip) continue;
            // A disco that was swapped for good stays where it is: it goes off from there.
            if (!(success && CachedCast<IDisco>(chip.get()))) chip->lockPosition = false;
            chip->isSwapping = false;
            // After a good swap the suspension is left alone: a chip moved into an empty place
            // must keep it until ReleaseAfterMatching lifts it.
            if (!success) chip->isMovementSuspended = false;
        }
        if (const auto held = mode.lock()) {
            held->SetState(State::MatchingAllowed, true);
            held->SetState(State::Swapping, false);
        }
        // The lock is null when the mode had no slots to lock.
        if (lock) lock->Dispose();
    }

    std::weak_ptr<MatchThreeGameplay> mode;
    std::shared_ptr<Slots::SlotLock> lock;
    std::array<std::shared_ptr<Chip>, 2> chips;
    // Set by the routine just before it ends. The destructor reads it, so a new way out of the
    // routine that counts as a good swap must set it as well.
    bool success = false;
};

// A chip moved into an empty place stays put until the matching that its swap forced has run; one
// that no match took then falls like any other chip, instead of hanging over the hole for good.
platform::Routine ReleaseAfterMatching(std::weak_ptr<Chip> moved, std::weak_ptr<LevelGameplay> mode) {
    // The forced pass starts in the frames after the swap.
    constexpr int ForcedPassFrames = 2;
    // Without these frames the loop below could see MatchingStable as it stood before the forced
    // pass and let the chip fall before its match is looked for.
    for (int frame = 0; frame < ForcedPassFrames; ++frame) co_yield nullptr;
    for (;;) {
        const auto chip = moved.lock();
        const auto held = mode.lock();
        // A chip that is gone or already being destroyed was taken, so there is nothing left to
        // release and its suspension stays as it is.
        if (!Alive(chip) || !held || chip->destroying()) co_return;
        if (HasFlag(held->state(), State::MatchingStable)) break;
        co_yield nullptr;
    }
    // The strong holds of the loop ended with it, so the chip has to be locked again here.
    if (const auto chip = moved.lock()) chip->isMovementSuspended = false;
}

// The refused swap's hold on the mode's flags and on the dragged chip.
struct RefusedSwapHold {
    RefusedSwapHold(const std::shared_ptr<MatchThreeGameplay>& mode, std::shared_ptr<Chip> chip)
        : mode(mode), chip(std::move(chip)) {
        mode->SetState(State::MatchingAllowed, false);
        mode->SetState(State::Swapping, true);
        // The parameter of the same name was moved into the member by the initializer list and is
        // empty by now, so the member must be named through this. The chip must not be null;
        // SwapNotAllowedAnimation checks that before it builds the hold.
        this->chip->lockPosition = true;
        this->chip->isSwapping = true;
    }
    RefusedSwapHold(const RefusedSwapHold&) = delete;
    RefusedSwapHold& operator=(const RefusedSwapHold&) = delete;
    // Ends the refusal on every way out, including a routine dropped between the move out and the
    // move back. The mode may be gone by then, but the chip is held strongly and can be released
    // regardless.
    ~RefusedSwapHold() {
        chip->CloseHighlight();
        chip->lockPosition = false;
        if (const auto held = mode.lock()) {
            held->SetState(State::MatchingAllowed, true);
            held->SetState(State::Swapping, false);
        }
        chip->isSwapping = false;
    }

    std::weak_ptr<MatchThreeGameplay> mode;
    std::shared_ptr<Chip> chip;
};

}  // namespace

std::shared_ptr<TouchToSwap> MatchThreeGameplay::CreateTouchToSwap(const std::shared_ptr<TouchStory>& story) {
    return std::make_shared<TouchToSwap>(std::static_pointer_cast<MatchThreeGameplay>(Self()), story, _audioController);
}

void MatchThreeGameplay::TouchClick(const std::shared_ptr<TouchStory>& story) { RunRoutine(TouchClickLogic(story)); }

platform::Routine MatchThreeGameplay::TouchClickLogic(std::shared_ptr<TouchStory> story) {
    // The routine runs on the board's scheduler, which the board owns and clears before the mode
    // goes, so the mode is there whenever it resumes.
    if (IsLevelComplete() || AreGoalsComplete() || !story || !space) co_return;
    const auto slot = space->clickables.Cast<Slot>(story->currentWorldPosition, Slot::Offset);
    const auto content = slot ? slot->GetCurrentContent() : nullptr;
    // Played before the turn is checked, so a touched piece answers the finger even when the board
    // accepts no turn.
    if (content && content->body())
        if (auto* animator = content->body()->gameObject().getComponentInChildren<ContentAnimator>(true))
            animator->Play("OnClick");
    if (TurnBlocker({slot}) || !std::dynamic_pointer_cast<Chip>(content)) co_return;
    // The callback is kept in the frame of a routine that the mode itself runs, so it holds the
    // mode weakly and checks it again when called.
    const std::weak_ptr<MatchThreeGameplay> self = std::static_pointer_cast<MatchThreeGameplay>(Self());
    // ActivateByPlayer calls back only when the slot held a power-up that answers to a tap. A tap
    // on a plain chip therefore ends without OnNextTurn.
    auto activation = ActivateByPlayer(BombActivationType::Tap,
                                       [self] {
                                           if (const auto mode = self.lock()) mode->OnNextTurn();
                                       },
                                       {slot});
    co_yield activation;
}

void MatchThreeGameplay::PlayClickHighlight(const TouchStory& story) {
    if (IsLevelComplete() || !space) return;
    const auto slot = space->clickables.Cast<Slot>(story.currentWorldPosition, Slot::Offset);
    if (const auto chip = slot ? ChipIn(*slot) : nullptr) chip->PlayTapHighlight();
}

void MatchThreeGameplay::CloseClickHighlight(const std::shared_ptr<Slot>& slot) {
    if (IsLevelComplete() || !slot) return;
    if (const auto chip = ChipIn(*slot)) chip->CloseHighlight();
}

void MatchThreeGameplay::SwapByPlayer(const std::shared_ptr<Slot>& slot, Side side) {
    if (!slot) return;
    // The lookup may give null where the board has no neighbour on that side; the overload called
    // here then returns without starting a routine.
    SwapByPlayer(slot, (*slot)[side]);
}

void MatchThreeGameplay::SwapByPlayer(const std::shared_ptr<Slot>& slotA, const std::shared_ptr<Slot>& slotB) {
    if (IsLevelComplete() || !slotA || !slotB) return;
    RunRoutine(SwapByPlayerRoutine(slotA, slotB));
}

bool MatchThreeGameplay::TurnBlocker(const std::vector<std::shared_ptr<Slot>>& slotsToAct) {
    return PlayerTurnBlocked(*this, slotsToAct);
}

bool MatchThreeGameplay::IsChipBombOfGivenActivationType(const std::shared_ptr<SlotContent>& content,
                                                         BombActivationType activationType,
                                                         std::shared_ptr<BombChipBase>& bomb) {
    // The request is met only when the power-up's type contains every flag asked for, so a
    // power-up that answers to both taps and swaps passes for either one.
    BombChipBase* powerUp = content ? content->kinds().powerUp : nullptr;
    if (powerUp && HasAll(powerUp->activationType, activationType)) {
        // Shares ownership with the content while pointing at its power-up part, so the result
        // keeps the whole piece alive and needs no dynamic cast.
        bomb = std::shared_ptr<BombChipBase>(content, powerUp);
        return true;
    }
    // Cleared on failure, so a caller that reuses its variable never sees the power-up of an
    // earlier slot.
    bomb.reset();
    return false;
}

bool MatchThreeGameplay::ShouldPlaySwapNotAllowedAnimation(const std::shared_ptr<Chip>& chipA,
                                                           const std::shared_ptr<Chip>& chipB, const Slot& slotB) {
    // Only a dragged chip that could move by itself is shown bouncing back. The target must then
    // give a visible reason: a chip that may not be swapped, or a block. An empty target without a
    // block gives none, and the blocked swap ends silently.
    if (!chipA || !chipA->swapable) return false;
    const auto content = slotB.GetCurrentContent();
    return (chipB && !chipB->swapable) || CachedCast<IBlock>(content.get()) != nullptr;
}

void MatchThreeGameplay::SpawnSwipeParticle(const Slot& slotA, const Slot& slotB) {
    const Side side = StraightSideBetween(slotA.coordinate, slotB.coordinate);
    // The two slots must be straight neighbours. SwapByPlayerRoutine makes sure of it through
    // CanSwapBetween before it gets here, so the exception marks a caller that skipped that check.
    if (side == Side::Null) throw std::out_of_range("slotB");
    const auto angle = static_cast<float>(Sides::ToAngle(side));
    const auto board = field.lock();
    if (!_effectCreator || !board) return;
    if (const auto effect = _effectCreator->Emit(*board, "ChipSwipe", slotA.position(), {}))
        effect->SetDirection(angle);
}

platform::Routine MatchThreeGameplay::SwapChipsAnimation(std::shared_ptr<Slot> slotA, std::shared_ptr<Slot> slotB,
                                                         std::shared_ptr<Chip> chipA, std::shared_ptr<Chip> chipB,
                                                         float duration, platform::AnimationCurve curve) {
    // The ends are read from the slots and not from the chips, so the path runs from cell to cell
    // wherever a chip stands at the start. Both chips use the same share: at 0.5 they meet
    // halfway.
    const Vector2 startA = slotA->position();
    const Vector2 startB = slotB->position();
    float elapsed = 0.0f;
    // Waiting before the first step keeps the starting frame's time out of the count, so the chips
    // begin to move one frame after the routine starts.
    co_yield nullptr;
    for (;;) {
        elapsed += EngineDeltaTime();
        const float v = CurveAt(curve, elapsed, duration);
        if (Alive(chipA)) chipA->SetPosition(startA + (startB - startA) * v);
        if (Alive(chipB)) chipB->SetPosition(startB + (startA - startB) * v);
        // Tested after the positions are set, so the final step is still drawn. With a duration of
        // 0.3 s and frames of 0.125 s the shares are 0.42, 0.83 and 1, and the routine ends on the
        // third.
        if (elapsed >= duration) co_return;
        co_yield nullptr;
    }
}

platform::Routine MatchThreeGameplay::MoveChipAnimation(std::shared_ptr<Chip> chip, Vector2 endPosition, float duration,
                                                        platform::AnimationCurve curve) {
    // Starts from where the chip stands, unlike the swap, so a second move can carry on from the
    // point the first one reached.
    const Vector2 start = chip ? chip->position() : Vector2::zero();
    float elapsed = 0.0f;
    co_yield nullptr;
    for (;;) {
        elapsed += EngineDeltaTime();
        if (Alive(chip)) chip->SetPosition(start + (endPosition - start) * CurveAt(curve, elapsed, duration));
        if (elapsed >= duration) co_return;
        co_yield nullptr;
    }
}

platform::Routine MatchThreeGameplay::SwapNotAllowedAnimation(std::shared_ptr<Chip> chipA, std::shared_ptr<Slot> slotA,
                                                              Vector2 positionB) {
    if (!chipA || !slotA) co_return;
    const RefusedSwapHold hold(std::static_pointer_cast<MatchThreeGameplay>(Self()), chipA);
    chipA->PlaySwipeHighlight();
    const Vector2 a = slotA->position();
    const auto refused = SwapNotPossibleData;
    // MovePercent multiplies the whole way as a plain factor: 0.25 takes the chip a quarter of the
    // way to the neighbour, while 25 would send it 25 cells off. The way back uses the same
    // duration, so the refusal takes about twice SwapDuration.
    auto out =
        MoveChipAnimation(chipA, a + (positionB - a) * refused->MovePercent, refused->SwapDuration, refused->MoveCurve);
    co_yield out;
    // The chip comes to rest on its slot's centre only if MoveOutCurve reaches 1 at its end;
    // nothing here sets the position afterwards.
    auto back = MoveChipAnimation(chipA, a, refused->SwapDuration, refused->MoveOutCurve);
    co_yield back;
}

// A swap that passes the first checks takes one of two ways. If a recipe fits the pair, the
// dragged chip travels onto the other and the mix is made. Otherwise the chips really change slots
// first, because activation and match analysis both read the board as it stands after the swap; if
// neither finds anything, the chips are moved back.
platform::Routine MatchThreeGameplay::SwapByPlayerRoutine(std::shared_ptr<Slot> slotA, std::shared_ptr<Slot> slotB) {
    // Only the yields below wait for a frame: every step between two of them runs in one frame,
    // so each step is a plain call and never a nested routine, which would start a frame late.
    if (!CanSwapBetween(slotA, slotB)) co_return;
    const auto chipA = ChipIn(*slotA);
    const auto chipB = ChipIn(*slotB);
    // Asked before SwapHold is built, since the refusal takes its own hold on the same flags and
    // the two must not overlap.
    if (TurnBlocker({slotA, slotB})) {
        if (!ShouldPlaySwapNotAllowedAnimation(chipA, chipB, *slotB)) co_return;
        SpawnSwipeParticle(*slotA, *slotB);
        auto refused = SwapNotAllowedAnimation(chipA, slotA, slotB->position());
        co_yield refused;
        co_return;
    }
    if (!Swapable(chipA) || !Swapable(chipB)) co_return;

    // Built after the early exits and before the first wait of the swap, so a swap that is not
    // allowed never touches the flags, and one that is allowed is covered from its first frame to
    // its last.
    SwapHold hold(std::static_pointer_cast<MatchThreeGameplay>(Self()), slots ? slots->Lock({slotA, slotB}) : nullptr,
                  chipA, chipB);
    const Vector2 positionA = slotA->position();
    const Vector2 positionB = slotB->position();
    const dataholders::ChipMixRecipeData* mix = FindMix(mixes, chipA, chipB);
    if (_audioController) _audioController->PlayOneShot(BoardSoundBank, "Swap");

    bool success = false;
    if (mix) {
        StartMixSwap(chipA, chipB, positionA);
        float elapsed = 0.0f;
        while (!MoveMixedChip(chipA, positionA, positionB, elapsed)) co_yield nullptr;
        InstantiateMix(mix->Mix, chipA, chipB);
        success = true;
    } else {
        // A chip travelling into an empty place must not start falling on the way.
        const auto alone = LoneChip(chipA, chipB);
        StartPlainSwap(*slotA, *slotB, chipA, chipB, positionA);
        // Must be set before Exchange files the chip in its new slot. On success it stays set past
        // the end of this routine.
        if (alone) alone->isMovementSuspended = true;
        auto there = SwapChipsAnimation(slotA, slotB, chipA, chipB, SwapData->SwapDuration, SwapData->MoveCurve);
        co_yield there;

        Exchange(slotA, slotB, chipA, chipB);
        const bool cancelledForDisco = DiscoRefusesSwap(chipA, chipB);
        bool activated = false;
        if (!cancelledForDisco) {
            // The callback writes to locals of this routine. That works because the routine waits
            // for the activation right below, so both variables outlive the call.
            auto activation = ActivateByPlayer(BombActivationType::Swap,
                                               [&activated, &success] { activated = success = true; }, {slotA, slotB});
            co_yield activation;
        }
        // An activated power-up settles the swap by itself: no match is needed and the chips are
        // not moved back.
        if (!activated) {
            if (!cancelledForDisco && SwapMakesMatch(slotA, slotB)) {
                success = true;
            } else {
                if (alone) alone->isMovementSuspended = false;
                StartSwapBack(chipA, chipB, positionA);
                // The slots are passed in reverse because chipA now stands in slotB and has to
                // travel from there. The exchange after it reverses the chips instead, for the
                // same reason.
                auto back = SwapChipsAnimation(slotB, slotA, chipA, chipB, SwapData->SwapDuration, SwapData->MoveCurve);
                co_yield back;
                Exchange(slotA, slotB, chipB, chipA);
            }
        }
    }

    // Runs while the hold is still in place: matching becomes allowed again and the slots are
    // unlocked only when this routine ends.
    if (success) FinishSwap(chipA, chipB, *slotA);
    hold.success = success;
    // The release runs as a separate routine because it has to wait for the matching, which cannot
    // go ahead normally until this routine has ended and dropped its hold.
    if (const auto alone = LoneChip(chipA, chipB); success && alone && alone->isMovementSuspended)
        RunRoutine(ReleaseAfterMatching(alone, std::static_pointer_cast<LevelGameplay>(Self())));
}

// Beyond the plain refusals, the slots must lie one step apart and a straight side must lead both
// ways. Later steps rely on this: SpawnSwipeParticle throws for a pair without such a side.
bool MatchThreeGameplay::CanSwapBetween(const std::shared_ptr<Slot>& slotA, const std::shared_ptr<Slot>& slotB) const {
    if (!slotA || !slotB || HasFlag(state(), State::Swapping) || slotA->Locked || slotB->Locked || slotA == slotB)
        return false;
    return slotA->coordinate.FourSideDistanceTo(slotB->coordinate) == 1 &&
           StraightSideBetween(slotA->coordinate, slotB->coordinate) != Side::Null &&
           StraightSideBetween(slotB->coordinate, slotA->coordinate) != Side::Null;
}

void MatchThreeGameplay::SwapBounce(Vector2 at) {
    if (const auto board = field.lock()) Bounce(*board, at, swapBouncing);
}

void MatchThreeGameplay::StartMixSwap(const std::shared_ptr<Chip>& chipA, const std::shared_ptr<Chip>& chipB,
                                      Vector2 positionA) {
    // Both trails start at chipB, since that is where the mix happens and where chipA is about to
    // arrive.
    if (auto* disco = CachedCast<IDisco>(chipA.get())) disco->SetTrailPosition(chipB->position());
    if (auto* disco = CachedCast<IDisco>(chipB.get())) disco->SetTrailPosition(chipB->position());
    SwapBounce(positionA);
    CheckInfectable(chipA, chipB, true, std::nullopt, std::nullopt, BombActivationType::None);
    // Has to follow CheckInfectable, which sets lastSwipe to true for the None type whenever there
    // is jelly on the board.
    lastSwipe = false;
    // Makes the next CheckInfectable call return at once, which in this swap is the one in
    // FinishSwap, so the marks just taken are not worked out again. Set any earlier, it would
    // cancel the call above instead.
    isMixChecked = true;
}

bool MatchThreeGameplay::MoveMixedChip(const std::shared_ptr<Chip>& chipA, Vector2 positionA, Vector2 positionB,
                                       float& elapsed) {
    // The caller keeps the elapsed time and waits a frame after each false. Unlike
    // SwapChipsAnimation there is no wait before the first step, so the current frame's time
    // already counts. A zero duration puts the chip on the target and ends in the first call.
    elapsed += EngineDeltaTime();
    // The time is clamped before the easing: past its end the ease turns back, and the piece
    // would stop short of the target on the last frame.
    const float t = swapDuration > 0.0f ? platform::Mathf::Clamp01(elapsed / swapDuration) : 1.0f;
    if (Alive(chipA)) chipA->SetPosition(positionA + (positionB - positionA) * EasingFunctions::InOutQuad(t));
    return elapsed >= swapDuration;
}

void MatchThreeGameplay::StartPlainSwap(const Slot& slotA, const Slot& slotB, const std::shared_ptr<Chip>& chipA,
                                        const std::shared_ptr<Chip>& chipB, Vector2 positionA) {
    SwapBounce(positionA);
    // Done at the start of the move, so the hint goes away even when the swap is taken back.
    HideHintAndStopCoroutine();
    SpawnSwipeParticle(slotA, slotB);
    PlaySwipeHighlights(chipA, chipB);
    if (_audioController) _audioController->PlayOneShot(BoardSoundBank, "SuccessSwap");
}

void MatchThreeGameplay::StartSwapBack(const std::shared_ptr<Chip>& chipA, const std::shared_ptr<Chip>& chipB,
                                       Vector2 positionA) {
    SwapBounce(positionA);
    PlaySwipeHighlights(chipA, chipB);
    if (_audioController) _audioController->PlayOneShot(BoardSoundBank, "CancelSwap");
}

void MatchThreeGameplay::FinishSwap(const std::shared_ptr<Chip>& chipA, const std::shared_ptr<Chip>& chipB,
                                    const Slot& slotA) {
    // The chips have changed places by now, so chipA's origin is normally read from where chipB
    // stands. With no chipB, slotA's coordinate stands in: a chip dragged from (2, 3) into an
    // empty (3, 3) is checked against the jelly at (2, 3), the cell it left.
    CheckInfectable(chipA, chipB, false, std::nullopt, chipB ? std::nullopt : std::optional<int2>(slotA.coordinate),
                    BombActivationType::None);
    swipeChipA = chipA;
    swipeChipB = chipB;
    if (chipA) chipA->Interact();
    if (chipB) chipB->Interact();
    ForceMatching();
    // The one place where a swap advances the turn. The callback that SwapByPlayerRoutine gives to
    // ActivateByPlayer only sets flags, so a swap that sets off power-ups is not counted twice.
    OnNextTurn();
}

platform::Routine MatchThreeGameplay::ActivateByPlayer(BombActivationType activationType,
                                                       std::function<void()> onSuccess,
                                                       std::vector<std::shared_ptr<Slot>> slotsToAct) {
    // Asked again although the swap checked before it began: the animation has taken several
    // frames since and the slots now hold each other's contents.
    if (TurnBlocker(slotsToAct)) co_return;
    // These three lists run in step: index i in each belongs to the same power-up. They follow the
    // order of the slots, so when both swapped pieces are power-ups the first is the one now in
    // slotA, which came from slotB.
    std::vector<std::shared_ptr<BombChipBase>> bombs;
    std::vector<std::shared_ptr<SlotContent>> bombContents;
    std::vector<std::shared_ptr<Slot>> bombSlots;
    std::shared_ptr<Chip> plainChip;
    std::shared_ptr<Slot> plainSlot;
    std::shared_ptr<Chip> otherChip;
    for (const auto& slot : slotsToAct) {
        const auto content = slot->GetCurrentContent();
        std::shared_ptr<BombChipBase> bomb;
        Chip* const typed = content ? content->kinds().chip : nullptr;
        const auto chip = typed ? std::shared_ptr<Chip>(content, typed) : nullptr;
        if (IsChipBombOfGivenActivationType(content, activationType, bomb)) {
            bombs.push_back(bomb);
            bombContents.push_back(content);
            bombSlots.push_back(slot);
        } else if (chip && chip->IsDefault()) {
            plainChip = chip;
            plainSlot = slot;
        } else if (chip) {
            // A chip that is neither plain nor a power-up of this activation type, such as one
            // that answers only to taps during a swap. It is not set off and serves only as the
            // partner in the jelly check.
            otherChip = chip;
        }
    }
    // Returns without calling onSuccess, which is how a swap learns that it still has to look for
    // a match.
    if (bombs.empty()) co_return;
    // One context for all the power-ups, carrying all their slots, so two that were swapped
    // together are hit as parts of a single action.
    const auto hit =
        std::make_shared<HitContext>(context(), bombSlots, HitReason::Player, ItemColorInfo{ItemColor::KnownRandom, 0},
                                     bombContents.front(), nullptr, true, false, false, MixHitType::Null);
    const auto firstChip = std::dynamic_pointer_cast<Chip>(bombContents.front());
    const auto secondChip = bombContents.size() > 1 ? std::dynamic_pointer_cast<Chip>(bombContents[1]) : otherChip;
    CheckInfectable(firstChip, secondChip, true, std::nullopt,
                    secondChip ? std::nullopt : std::optional<int2>(slotsToAct.front()->coordinate), activationType);
    if (_infectionController && _infectionController->HasAnyInfectionInBoard())
        if (const auto infectable = std::dynamic_pointer_cast<IInfectable>(bombContents.front())) {
            const auto carries = [](const std::weak_ptr<IInfectable>& chip) {
                const auto held = chip.lock();
                return held && held->IsInfected();
            };
            // Follows CheckInfectable, which has just refreshed the two last chips. On a tap the
            // mark is cleared outright; on a swap one carrier among the pair is enough.
            infectable->SetIsInfected(activationType != BombActivationType::Tap &&
                                      (carries(lastChipA) || carries(lastChipB)));
        }
    bool plainMatches = false;
    if (plainChip) {
        // The match around the plain chip has to be read before the loop below hits anything, as
        // the hits may change the board it is read from.
        if (const auto solution = MatchAnalysis(plainSlot)) {
            plainMatches = solution->count() > 0;
            for (const auto& matched : solution->contents)
                if (auto* remembers = dynamic_cast<ILastInteractedBombChip*>(matched.get()))
                    remembers->SetLastInteractedBombChip(bombs.front());
        }
    }
    for (size_t i = 0; i < bombs.size(); ++i) {
        const auto& content = bombContents[i];
        // Both preparations come before the hit so that they are in place when it lands: a disco
        // learns which piece it was mixed with, and another power-up gets its delay only if the
        // plain chip also makes a match in its new slot.
        if (plainChip) {
            if (auto* disco = dynamic_cast<IDisco*>(content.get()))
                disco->PrepareMixWith(plainChip);
            else if (plainMatches)
                content->destroyingDelay = 0.1f;
        }
        content->HitAndScore(hit);
    }
    if (onSuccess) onSuccess();
}

// Valid only after Exchange, since it reads the contents where they stand now. A match at either
// end is enough: none at A and three at B gives 3, and the swap holds. A missing solution counts
// as zero.
bool MatchThreeGameplay::SwapMakesMatch(const std::shared_ptr<Slot>& slotA, const std::shared_ptr<Slot>& slotB) {
    const auto atA = MatchAnalysis(slotA);
    const auto atB = MatchAnalysis(slotB);
    return (atA ? atA->count() : 0) + (atB ? atB->count() : 0) > 0;
}

void MatchThreeGameplay::ForceMatching() {
    if (const auto processor = std::dynamic_pointer_cast<MatchingProcessor>(matchingProcessor)) processor->MatchForce();
}

void MatchThreeGameplay::CheckInfectable(const std::shared_ptr<Chip>& chipA, const std::shared_ptr<Chip>& chipB,
                                         bool doubleSet, std::optional<int2> coordinateA,
                                         std::optional<int2> coordinateB, BombActivationType activationType) {
    // Works once: the flag is used up by the call it cancels. It is tested before the jelly, so it
    // does not stay set for a later swap when the board has none.
    if (isMixChecked) {
        isMixChecked = false;
        return;
    }
    if (!_infectionController || !_infectionController->HasAnyInfectionInBoard()) return;
    // After a swap each chip stands where the other came from, so it takes the jelly of the other's
    // slot: the slot it left.
    const auto whereIs = [](const std::shared_ptr<Chip>& chip, std::optional<int2> fallback) -> std::optional<int2> {
        if (Alive(chip))
            if (const auto slot = chip->currentSlot()) return slot->coordinate;
        return fallback;
    };
    const auto takeJelly = [&](const std::shared_ptr<Chip>& chip, std::optional<int2> from) {
        auto infectable = std::dynamic_pointer_cast<IInfectable>(chip);
        // The mark is written either way, so a chip that came from a cell without jelly, or from
        // an unknown one, loses a mark it had before.
        if (infectable) infectable->SetIsInfected(from && _infectionController->SlotHasInfectionNoContentCheck(*from));
        // The result is kept weakly by the caller. A chip that cannot carry jelly yields null,
        // which empties that hold and makes later checks read it as not carrying.
        return infectable;
    };
    if (chipA) lastChipA = takeJelly(chipA, whereIs(chipB, coordinateB));
    if (chipB) lastChipB = takeJelly(chipB, whereIs(chipA, coordinateA));
    if (doubleSet) {
        const auto a = lastChipA.lock();
        const auto b = lastChipB.lock();
        // The two lines together leave both marked if either was. With only b marked, the first
        // line marks a; with only a marked, the second marks b. A missing partner leaves the other
        // as it is.
        if (a && b && b->IsInfected()) a->SetIsInfected(true);
        if (a && b && a->IsInfected()) b->SetIsInfected(true);
    }
    lastSwipe = activationType != BombActivationType::Tap;
}

void MatchThreeGameplay::InstantiateMix(const std::string& mixId, const std::shared_ptr<Chip>& chipA,
                                        const std::shared_ptr<Chip>& chipB) {
    const auto board = field.lock();
    if (!board) return;
    // The target chip is passed first and the dragged one second, the reverse of this method's own
    // order.
    const auto mix = MakeChipMix(*board, _prefabsContainer.get(), mixId, chipB, chipA, random(),
                                 "MatchThreeGameplay.InstantiateMix");
    if (!mix) return;
    const auto carries = [](const std::weak_ptr<IInfectable>& chip) {
        const auto held = chip.lock();
        return held && held->IsInfected();
    };
    // Relies on StartMixSwap having refreshed the two last chips earlier in the same swap. The
    // mark is set before the mix joins the board, so it never appears there without its jelly.
    mix->SetIsInfected(carries(lastChipA) || carries(lastChipB));
    HideHintAndStopCoroutine();
    board->AddContent(mix);
}

}  // namespace ombrix::gameplay::match3
