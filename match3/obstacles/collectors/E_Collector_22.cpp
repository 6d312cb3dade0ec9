/*
 * Ties a board obstacle's life to a collection goal. Once the board is ready, SetUpCollector finds
 * the goal and Bind links the two: the goal gets the collector and its body as destination, the
 * collector keeps a weak pointer to the goal. OnCollect then refreshes the label and starts
 * TryDestroyItem, which gives up at once unless the goal is complete. The first run to get past
 * that test waits for the finishing animation and starts DestroyingBase, while the blast itself is
 * the routine that Destroying hands back.
 */
#include "match3/obstacles/collectors/E_Collector_22.h"

#include <string>

#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/obstacles/collectors/CollectorSlotContentBody.h"
#include "match3/pieces/hits/BombHit.h"
#include "match3/pieces/powerups/Bomb.h"
#include "match3/rules/goals/CollectorItemGoals.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/space/SpaceObject.h"
#include "match3/runtime/space/SpaceTime.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

namespace {

constexpr int32_t BoxCollectTrigger = platform::Animator::StringToHash("_Collect");
constexpr int32_t BoxDestroyTrigger = platform::Animator::StringToHash("_Destroy");

// The board's state says a collector's blast is running for as long as this lives, however the
// blast ends.
class ExplosionState {
public:
    // The gameplay is held strongly, so the object that got the flag still exists when the
    // destructor clears it. With a null gameplay both ends do nothing.
    explicit ExplosionState(std::shared_ptr<LevelGameplay> gameplay) : gameplay_(std::move(gameplay)) {
        if (gameplay_) gameplay_->SetState(LevelGameplayState::CollectionBoxExplosion, true);
    }
    // A copy would clear the flag as soon as it died, while the blast was still running.
    ExplosionState(const ExplosionState&) = delete;
    ExplosionState& operator=(const ExplosionState&) = delete;
    ~ExplosionState() {
        if (gameplay_) gameplay_->SetState(LevelGameplayState::CollectionBoxExplosion, false);
    }

private:
    std::shared_ptr<LevelGameplay> gameplay_;
};

}  // namespace

void E_Collector_22::OnAddToSpace(Space& space) {
    BigSimpleBlock::OnAddToSpace(space);
    const auto board = field.lock();
    if (!board) return;
    // Weak, so that the subscription on the board does not keep alive a collector that has already
    // gone.
    const std::weak_ptr<E_Collector_22> self = std::static_pointer_cast<E_Collector_22>(shared_from_this());
    fieldInitialized_ = board->OnFieldInitialized.connect([self] {
        const auto collector = self.lock();
        if (!collector) return;
        // Once: a board that raises the event again does not bind the collector twice.
        collector->fieldInitialized_.disconnect();
        collector->SetUpCollector();
    });
}

template <class Goal>
void E_Collector_22::Bind(const std::shared_ptr<Goal>& goal) {
    // A collector without a body still binds; its goal is given a null destination.
    goal->SetDestination(body() ? &body()->transform() : nullptr);
    // Starts at the full amount and is later overwritten with what is missing: 20 for a goal of
    // 20, then 19 after OnCollect(19).
    goalCount = goal->GetMaxAmount();
    activeGoalBase = goal;
    goal->SetCollectorItem(std::static_pointer_cast<E_Collector_22>(shared_from_this()));
}

void E_Collector_22::SetUpCollector() {
    const auto board = context();
    if (board) {
        auto goals = FindCollectorGoals(*board, collectorID_);
        coloredGoal = std::move(goals.colored);
        contentGoal = std::move(goals.content);
    }
    if (coloredGoal)
        Bind(coloredGoal);
    else if (contentGoal)
        Bind(contentGoal);
    else
        platform::Log::error("Goals does not match with this item!");

    // Looked up whether or not a goal was bound, because an unbound collector needs its label
    // blanked too.
    if (auto* shown = body()) {
        collectorSlotContentBody = shown->gameObject().getComponentInChildren<CollectorSlotContentBody>(true);
        _collectorSoundContainer = shown->gameObject().getComponentInChildren<CollectorSoundContainer>(true);
    }
    if (!collectorSlotContentBody) return;
    const auto goal = activeGoalBase.lock();
    if (!goal) {
        collectorSlotContentBody->SetSprite(platform::Sprite{});
        collectorSlotContentBody->SetText("");
        return;
    }
    // The label shows the remainder, not the total: count 20 with 3 already collected gives 17.
    collectorSlotContentBody->SetSprite(goal->GetIcon().value_or(platform::Sprite{}));
    collectorSlotContentBody->SetText(std::to_string(goal->count - goal->collected));
}

void E_Collector_22::OnCollect(int32_t count) {
    goalCount = count;
    if (collectorSlotContentBody) {
        collectorSlotContentBody->SetText(std::to_string(count));
        if (_collectorSoundContainer) PlaySound(_collectorSoundContainer->CollectGoalSound);
    }
    if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(BoxCollectTrigger);
    // Started on each collected item; the routine itself decides whether this was the last one.
    RunRoutine(TryDestroyItem(std::static_pointer_cast<E_Collector_22>(shared_from_this())));
}

platform::Routine E_Collector_22::TryDestroyItem(std::shared_ptr<E_Collector_22> self) {
    const auto goal = self->activeGoalBase.lock();
    if (!goal || !goal->IsComplete() || self->_animationStarted) co_return;
    // Set before the wait, so an item counted while the animation plays cannot start a second
    // destruction.
    self->_animationStarted = true;
    // Without an animator there is nothing to wait for and the destruction starts at once; without
    // a clock the trigger is still set but the wait is skipped.
    if (platform::Animator* shown = self->GetAnimator()) {
        shown->SetTrigger(BoxDestroyTrigger);
        const float length =
            self->collectorSlotContentBody ? self->collectorSlotContentBody->GetDestroyAnimationTime() : 0.0f;
        if (SpaceTime* clock = self->time()) {
            auto wait = clock->Wait(length);
            co_yield wait;
        }
    }
    self->RunRoutine(self->DestroyingBase(true, false));
}

platform::Enumerator E_Collector_22::Destroying() {
    return Explosion(std::static_pointer_cast<E_Collector_22>(shared_from_this()));
}

// The routine owns a reference to the collector, so the members it uses outlive its suspension.
platform::Routine E_Collector_22::Explosion(std::shared_ptr<E_Collector_22> self) {
    std::unique_ptr<BombReactionTracker::Hold> reaction;
    // The hold and the state below are locals of the routine, so both last through the yielded
    // blast and are released on the early return as well.
    if (self->_bombReactionTracker) reaction = self->_bombReactionTracker->Enter(*self);
    const ExplosionState state(self->gameplay.lock());
    const SlotModule* module = self->slotModule();
    if (!module) co_return;
    // Kept in a member rather than a local so that GetHitContext can hand out the blast's context;
    // before this point it returns null.
    self->_hit = MakeHit<BombHit>(self->Instantiator);
    // The distance is counted the eight-neighbour way, so this reaches every corner of the board.
    self->_hit->distance = ExplosionDistance;
    self->_hit->Initialize(*module, self->context(), nullptr);
    self->_hit->Prepare();
    // Yielding the blast keeps this routine, and with it the hold and the board state, in place
    // until the blast has run.
    auto blast = self->_hit->Logic(false);
    co_yield blast;
}

std::shared_ptr<HitContext> E_Collector_22::GetHitContext() { return _hit ? _hit->HitContext : nullptr; }

platform::Animator* E_Collector_22::GetAnimator() {
    return collectorSlotContentBody ? collectorSlotContentBody->animator() : nullptr;
}

}  // namespace ombrix::gameplay::match3
