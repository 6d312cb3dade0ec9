/*
 * Loading runs the base chip's load first, then takes the destruction values from the record;
 * clicks go through the virtual animator lookup, so a derived kind's override serves them too.
 */
#include "match3/pieces/chips/B_Match1.h"

#include "match3/model/contents/ContentAnimatorLookup.h"
#include "match3/runtime/context/CachedCast.h"

namespace ombrix::gameplay::match3 {

namespace {

// The single yield makes whoever runs this wait once before it ends.
platform::Routine OneFrame() { co_yield nullptr; }

}  // namespace

platform::Enumerator B_Match1::Destroying() { return OneFrame(); }

platform::Animator* B_Match1::GetAnimator() { return ContentAnimatorLookup::SimpleKind(animator_, body()); }

void B_Match1::DoOnClickAnimation() {
    if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(OnClickTrigger);
}

void B_Match1::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    pieces::Chip::LoadData(data);
    auto record = CachedPointerCast<const dataholders::B_Match1Data>(data);
    // With no matching record, the reward set earlier stays, 0 on a fresh chip.
    if (!record) return;
    bMatch1Data = record;
    // A record without this part is still kept.
    if (record->DestroyableData) LoadDestroyable(*record->DestroyableData);
}

void B_Match1::LoadDestroyable(const dataholders::DestroyableData& destroyable) {
    SetDestroyingEffect(destroyable.DestroyingEffectName);
    scoreReward_ = destroyable.ScoreReward;
    destroyingDelay = destroyable.DestroyingDelay;
}

}  // namespace ombrix::gameplay::match3
