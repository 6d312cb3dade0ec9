/*
 * Takes coloured children off the box hit by hit and runs a blast when the box is destroyed. A hit
 * passes the guards, then HitChildren removes a child and hands the hit to the layered base for
 * the layer. The child manager is fetched on entry into play, from the body or from the children
 * LoadData made, so the record has to be loaded before that. Destruction first enters the bomb
 * register, then Explode awaits the blast and leaves it; OnKill leaves it too, for a routine that
 * never got to its end.
 */
#include "match3/obstacles/blocks/multi_slot/E_C_Match8_22.h"

#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/slots/SlotModule.h"
#include "match3/obstacles/framework/ObstacleAnimatorLookup.h"
#include "match3/pieces/powerups/Bomb.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

namespace {

using State = LevelGameplay::State;

// The board is in its dynamite-box state while the blast runs; the mark goes with the routine,
// however it ends.
struct ExplosionMark {
    explicit ExplosionMark(std::shared_ptr<LevelGameplay> mode) : mode(std::move(mode)) {
        // The parameter hides the member and has already been moved from, so the test must go
        // through this->mode.
        if (this->mode) this->mode->SetState(State::DynamiteBoxExplosion, true);
    }
    // A copy would switch the state off at its own end, while the blast may still be running.
    ExplosionMark(const ExplosionMark&) = delete;
    ExplosionMark& operator=(const ExplosionMark&) = delete;
    ~ExplosionMark() {
        if (mode) mode->SetState(State::DynamiteBoxExplosion, false);
    }
    std::shared_ptr<LevelGameplay> mode;
};

}  // namespace

bool E_C_Match8_22::RefusedByGuards(const std::shared_ptr<HitContext>& given) {
    if (!given || guards.Refuses(given) || !CanBeHit(*given)) return true;
    // Recorded only after CanBeHit agrees, so a context refused there is not spent.
    guards.lastHitContext = given;
    return false;
}

int32_t E_C_Match8_22::Hit(const std::shared_ptr<HitContext>& given) {
    if (RefusedByGuards(given)) return 0;
    if (!canHit) return 0;
    return HitChildren(given);
}

int32_t E_C_Match8_22::HitChildren(const std::shared_ptr<HitContext>& given) {
    if (!manager) return 0;
    if (HitReasonMask::Allows(hitReasonHelper, given->reason) && manager->HasChilds()) {
        // The count and the animation read layer(), so both come before the base hit. At layer 1
        // the count is given 1 and the explosion trigger plays; the base hit takes that layer only
        // afterwards.
        ColouredChildren::CountGoal(*this, goal, layer(), given.get());
        PlayHitAnimation();
        manager->HitRandomChild();
        return LayeredObstacle<BigSimpleBlockBase>::Hit(given);
    }
    // HitAChild is the act as well as the test: when it finds no child of the colour, the goal,
    // animation and layer stay untouched.
    if (given->reason == HitReason::Matching && manager->HitAChild(given->colorInfo.ID)) {
        ColouredChildren::CountGoal(*this, goal, layer(), given.get());
        PlayHitAnimation();
        return LayeredObstacle<BigSimpleBlockBase>::Hit(given);
    }
    return 0;
}

void E_C_Match8_22::PlayHitAnimation() {
    platform::Animator* shown = GetAnimator();
    if (shown == nullptr) return;
    // The child about to go is the last: the box goes up.
    shown->SetTrigger(layer() == 1 ? ExplosionTrigger : HitTrigger);
}

platform::Animator* E_C_Match8_22::GetAnimator() { return ObstacleAnimatorLookup::SimpleKind(animator_, body()); }

void E_C_Match8_22::OnAddToSpace(Space& joined) {
    LayeredObstacle<BigSimpleBlockBase>::OnAddToSpace(joined);
    // The clamp compares the layers with the manager's children, so the manager is fetched first.
    TakeChildManager();
    ColouredChildren::ClampLayerToChildren(*this, manager.get(), ShellLayers(), ClassName());
}

void E_C_Match8_22::TakeChildManager() {
    platform::GameObject* holder = ChildrenHolder();
    manager = holder ? holder->getComponent<ChildManager>() : nullptr;
}

platform::GameObject* E_C_Match8_22::ChildrenHolder() const {
    const SpaceObject* shown = body();
    return ColouredChildren::ChildrenHolder(shown ? &shown->gameObject() : nullptr, ownChildren_.get());
}

void E_C_Match8_22::OnStartDestroyingBeforeDelay() {
    LayeredObstacle<BigSimpleBlockBase>::OnStartDestroyingBeforeDelay();
    if (_bombReactionTracker) reaction_ = _bombReactionTracker->Enter(*this);
}

platform::Enumerator E_C_Match8_22::Destroying() {
    // The routine owns a pointer to the box, which keeps it alive across the wait for the blast.
    return Explode(std::static_pointer_cast<E_C_Match8_22>(shared_from_this()));
}

platform::Routine E_C_Match8_22::Explode(std::shared_ptr<E_C_Match8_22> self) {
    const ExplosionMark mark(self->gameplay.lock());
    self->canHit = false;
    self->hit = MakeHit<BombHit>(self->Instantiator);
    self->hit->distance = ExplosionDistance;
    self->hit->distanceType = int2::DistanceType::Eight;
    // Without a slot module the blast is skipped and the routine goes straight on to leave the
    // register.
    if (const SlotModule* module = self->slotModule()) {
        self->hit->Initialize(*module, self->context(), nullptr);
        self->hit->Prepare();
        auto blast = self->hit->Logic(false);
        co_yield blast;
    }
    self->LeaveTracker();
}

void E_C_Match8_22::OnKill() {
    // The blast's context holds the board's cells; the box lets go of it with its life.
    if (hit) hit->Clear();
    LeaveTracker();
    LayeredObstacle<BigSimpleBlockBase>::OnKill();
}

void E_C_Match8_22::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    LayeredObstacle<BigSimpleBlockBase>::LoadData(data);
    if (!ValidateData(data, eCMatch822Data)) return;
    LoadLayeredParts(*eCMatch822Data);
    ownChildren_ = ColouredChildren::MakeChildrenBody(eCMatch822Data->ChildIDs, ShellLayers() > 0, ClassName());
}

}  // namespace ombrix::gameplay::match3
