/*
 * Animate hands the Animation coroutine to the board's scheduler. The coroutine looks up both
 * slots once, then moves the hand a little on each resume. It holds the board only weakly between
 * frames and ends when the gameplay is gone, its turn count differs from the one read at the
 * start, or the hand itself no longer exists.
 */
#include "match3/presentation/tutorial/HelperHand.h"

#include <algorithm>
#include <cmath>

#include "core/geometry/EasingFunctions.h"
#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/matching/Solution.h"
#include "match3/runtime/anim/AnimationSampler.h"
#include "match3/runtime/anim/ContentAnimator.h"
#include "match3/runtime/space/SpaceTime.h"

namespace ombrix::gameplay::match3 {

void HelperHand::Animate(const Move& move, Field& field) {
    const auto board = std::static_pointer_cast<Field>(field.shared_from_this());
    field.core().Run(Animation(move, board));
}

platform::Routine HelperHand::Animation(Move move, std::weak_ptr<Field> field) {
    // The coroutine can outlive the hand, so the loop tests this reference after each yield before
    // touching the transform.
    const platform::Ref<HelperHand> self = this;
    auto board = field.lock();
    if (!board || !board->slots) co_return;
    const auto* foundA = board->slots->all.tryGet(move.A);
    const auto* foundB = board->slots->all.tryGet(move.B);
    if (!foundA || !foundB || !*foundA || !*foundB) co_return;
    std::shared_ptr<Slot> slotA = *foundA, slotB = *foundB;
    // The hand starts on the piece that does not take part in the match.
    if (move.solution) {
        const auto& matched = move.solution->contents;
        for (const auto& content : slotA->GetAllContent())
            if (std::find(matched.begin(), matched.end(), content) != matched.end()) {
                // One matched piece in the first slot is enough to swap the ends: if A's content
                // is in the solution, the hand starts at B and slides towards A.
                std::swap(slotA, slotB);
                break;
            }
    }
    const platform::Vector2 a = slotA->position(), b = slotB->position();
    transform().setLocalPosition(platform::Vector3(a.x, a.y, 0.0f));
    // The next turn shows as a new turn count.
    const std::weak_ptr<LevelGameplay> gameplay = board->gameplay;
    const int32_t startTurns = board->gameplay ? board->gameplay->turns : 0;
    const platform::Ref<ContentAnimator> animator = gameObject().getComponent<ContentAnimator>();
    const platform::Ref<AnimationSampler> sampler = gameObject().getComponent<AnimationSampler>();
    if (animator) animator->Play("Show");
    // Dividing by the clip length ties the slide to the clip: a 2 second clip gives 3 / 2 = 1.5.
    // The length check also avoids a division by zero.
    const float speed = sampler && sampler->Length() > 0.0f ? Speed / sampler->Length() : Speed;
    // Dropping the strong reference here keeps a suspended coroutine from holding the board alive;
    // the loop locks the weak one each frame.
    board.reset();

    float t = 0.0f;
    while (self) {
        const auto turns = gameplay.lock();
        if (!turns || turns->turns != startTurns) {
            if (auto* hiding = animator.get()) {
                if (auto hide = hiding->PlayAndWait("Hide")) co_yield hide;
            } else {
                co_yield nullptr;
            }
            co_return;
        }
        const float r = t - 2.0f * std::floor(t / 2.0f);
        // Folds the phase into a triangle wave: t = 0.5 gives 0.5 on the way out, t = 1 gives 1 at
        // b, and t = 1.5 gives 0.5 on the way back.
        const float p = 1.0f - std::fabs(std::clamp(r, 0.0f, 2.0f) - 1.0f);
        const float e = std::clamp(EasingFunctions::Ease(p, EasingFunctions::Easing::InOutCubic), 0.0f, 1.0f);
        const platform::Vector2 at = a + (b - a) * e;
        self->transform().setLocalPosition(platform::Vector3(at.x, at.y, 0.0f));
        // The clip runs once per round trip, since t grows by 2 over both legs.
        if (auto* sampled = sampler.get()) sampled->Time(std::clamp(t / 2.0f - std::floor(t / 2.0f), 0.0f, 1.0f));
        const auto owner = field.lock();
        const float delta = owner && owner->time() ? owner->time()->Delta : 0.0f;
        // Without a board or its time the delta is 0, so the hand stays in place.
        t += delta * speed * 0.5f;
        co_yield nullptr;
    }
}

}  // namespace ombrix::gameplay::match3
