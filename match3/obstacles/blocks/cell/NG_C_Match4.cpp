/*
 * Turns an accepted hit into the loss of one child and one crate layer. LoadData may build a
 * children body, OnAddToSpace finds the manager and fits the layer to it, and Hit then relies on
 * that manager.
 */
#include "match3/obstacles/blocks/cell/NG_C_Match4.h"

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/hits/HitContext.h"
#include "match3/obstacles/framework/ObstacleAnimatorLookup.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

namespace {

constexpr int32_t MatchingBit = static_cast<int32_t>(HitReason::Matching);

}  // namespace

int32_t NG_C_Match4::Hit(const std::shared_ptr<HitContext>& given) {
    if (!given || guards.Refuses(given) || !CanBeHit(*given)) return 0;
    // Recorded before a child is sought, so a context whose colour matches no child is spent too.
    guards.lastHitContext = given;
    if (!manager) return 0;
    // Tested ahead of the colour match, so a reason allowed here takes a random child even if it
    // also carries the matching bit.
    if (HitReasonMask::Allows(hitReasonHelper, given->reason) && manager->HasChilds()) {
        CountAndAnimate(given);
        manager->HitRandomChild();
        return Box::Hit(given);
    }
    if ((static_cast<int32_t>(given->reason) & MatchingBit) != 0 && manager->HitAChild(given->colorInfo.ID)) {
        CountAndAnimate(given);
        return Box::Hit(given);
    }
    return 0;
}

void NG_C_Match4::CountAndAnimate(const std::shared_ptr<HitContext>& given) {
    // Runs before Box::Hit, so the goal is given the layer from before this hit.
    ColouredChildren::CountGoal(*this, goal, layer(), given.get());
    if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(HitTrigger);
}

platform::Animator* NG_C_Match4::GetAnimator() { return ObstacleAnimatorLookup::SimpleKind(animator_, body()); }

void NG_C_Match4::OnAddToSpace(Space& joined) {
    Box::OnAddToSpace(joined);
    const SpaceObject* shown = body();
    platform::GameObject* holder =
        ColouredChildren::ChildrenHolder(shown ? &shown->gameObject() : nullptr, ownChildren_.get());
    manager = holder ? holder->getComponent<ChildManager>() : nullptr;
    // Needs the manager found just above, as the children set the limit.
    ColouredChildren::ClampLayerToChildren(*this, manager.get(), 0, ClassName());
}

void NG_C_Match4::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Box::LoadData(data);
    if (!ValidateData(data, nGCMatch4Data)) return;
    ownChildren_ = ColouredChildren::MakeChildrenBody(nGCMatch4Data->ChildIDs, false, ClassName());
}

}  // namespace ombrix::gameplay::match3
