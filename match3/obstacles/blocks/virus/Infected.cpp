/*
 * Loads the block's own destruction data and its eating wave, makes sure a virus controller exists
 * once the block is in play, and leaves the board through the LeaveLocked routine.
 */
#include "match3/obstacles/blocks/virus/Infected.h"

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/obstacles/blocks/virus/VirusController.h"
#include "match3/obstacles/framework/LeaveLocked.h"
#include "match3/obstacles/framework/ObstacleAnimatorLookup.h"

namespace ombrix::gameplay::match3 {

void Infected::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Block::LoadData(data);
    if (!ValidateData(data, infectedData)) return;
    LoadOwnDestroyableData(*this, scoreReward_, infectedData->DestroyableData);
    // Reset first, so a record without a wave leaves the default parameters and not those of an
    // earlier load.
    eating = ExplosionParameters{};
    if (const auto& wave = infectedData->Eating) eating = ExplosionParameters{wave->Radius, wave->Force};
}

void Infected::OnAddToSpace(Space& space) {
    Block::OnAddToSpace(space);
    // The result is not kept: the call is made for its effect, and the find half lets several
    // blocks ask for it.
    VirusController::CreateOrFind(context(), Instantiator);
}

platform::Enumerator Infected::Destroying() {
    return LeaveLocked(std::static_pointer_cast<SlotContent>(shared_from_this()));
}

platform::Animator* Infected::GetAnimator() { return ObstacleAnimatorLookup::SimpleKind(animator_, body()); }

void Infected::DoOnClickAnimation() {
    if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(OnClickTrigger);
}

}  // namespace ombrix::gameplay::match3
