/*
 * Turns hits on a sack into goal items and removes the whole kind once the goal is full. Hit hands
 * the goal a callback, and the landing item runs TryDestroyAllSacks, which goes through the sack
 * controller or, without one, calls Destroy on this sack alone. Two flags keep this from
 * repeating: _isDestroyed for starting the removal, canHit for being told to go.
 */
#include "match3/obstacles/collectors/M_Collector.h"

#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/field/Field.h"
#include "match3/model/hits/HitContext.h"
#include "match3/obstacles/collectors/SackController.h"
#include "match3/obstacles/framework/ObstacleAnimatorLookup.h"
#include "match3/rules/goals/ContentCollectionGoal.h"

namespace ombrix::gameplay::match3 {

namespace {

platform::Routine WaitOneFrame() { co_yield nullptr; }

}  // namespace

void M_Collector::Construct(std::shared_ptr<SackController> sackController) {
    _sackController = std::move(sackController);
}

void M_Collector::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Block::LoadData(data);
    if (!ValidateData(data, mCollectorData)) return;
    LoadOwnDestroyableData(*this, scoreReward_, mCollectorData->DestroyableData);
}

void M_Collector::OnAddToSpace(Space& space) {
    Block::OnAddToSpace(space);
    Goal();
    if (_sackController) _sackController->Register(std::static_pointer_cast<M_Collector>(shared_from_this()));
}

std::shared_ptr<ContentCollectionGoal> M_Collector::Goal() { return goal.Find(*this); }

// No goal gives false, so Hit tests for a missing goal separately. With a count of 10, 9 collected
// is not full and 10 is.
bool M_Collector::isGoalCollect() {
    const auto collecting = Goal();
    return collecting && collecting->collected >= collecting->count;
}

int32_t M_Collector::Hit(const std::shared_ptr<HitContext>& hit) {
    // A sack that is leaving takes nothing more, like every obstacle on its way out.
    if (!hit || isKilled() || destroying() || GetIsDestroyed()) return 0;
    if (!CanBeHit(*hit)) return 0;
    BoardChanged();
    hitContext = hit;
    if (hit->IsNodeBombAndBombMix) lastHitFromNodeBombAndBombMixId = hit->nodeBombAndBombMixId;

    const auto collecting = Goal();
    // Only this branch returns the score. TryDestroyAllSacks does nothing without a goal; with a
    // full one, this hit starts the removal and no further item is sent.
    if (!collecting || isGoalCollect()) {
        OnObjectDestroyed.raise();
        TryDestroyAllSacks();
        return scoreReward();
    }
    OnObjectBreak.raise();
    // The goal runs this when the item lands (at once when there is nothing to fly).
    const std::weak_ptr<M_Collector> self = std::static_pointer_cast<M_Collector>(shared_from_this());
    collecting->OnStartCollecting(*this, hit.get(), [self] {
        if (const auto sack = self.lock()) sack->TryDestroyAllSacks();
    });
    if (SlotContentSoundContainer) PlaySound(SlotContentSoundContainer->throwSound);
    if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(HitTrigger);
    return 0;
}

void M_Collector::TryDestroyAllSacks() {
    const auto collecting = Goal();
    // Several items can be in flight, and each landing comes here. The flag is set before the
    // controller is called, so a later landing or a nested call stops at this test.
    if (!collecting || collecting->collected < collecting->count || _isDestroyed) return;
    _isDestroyed = true;
    if (SlotContentSoundContainer) PlaySound(SlotContentSoundContainer->destroySound);
    if (_sackController) {
        _sackController->DestroyAll(*this);
        return;
    }
    // Without the scene's controller the sack still leaves by itself.
    Destroy();
}

void M_Collector::Destroy() {
    if (!canHit) return;
    canHit = false;
    // Its removal is no goal item: nothing flies from it.
    flyingEffect.clear();
    // Off the board there is nothing to remove, and only canHit changes.
    if (field.lock()) RunRoutine(DestroyingBase(true, false));
}

platform::Enumerator M_Collector::Destroying() { return WaitOneFrame(); }

platform::Animator* M_Collector::GetAnimator() { return ObstacleAnimatorLookup::SimpleKind(animator_, body()); }

void M_Collector::DoOnClickAnimation() {
    if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(OnClickTrigger);
}

bool BMCollector::CanBeHit(const HitContext& hit) const {
    if (!HitReasonMask::Allows(hitReason, hit.reason)) return false;
    return M_Collector::CanBeHit(hit);
}

void PMCollector::Destroy() {
    if (!canHit) return;
    canHit = false;
    if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(FinishTrigger);
}

// Hit does not look at canHit itself, and a finished sack stays on the board, so later hits are
// turned away here.
bool PMCollector::CanBeHit(const HitContext& hit) const {
    if (!canHit) return false;
    return M_Collector::CanBeHit(hit);
}

}  // namespace ombrix::gameplay::match3
