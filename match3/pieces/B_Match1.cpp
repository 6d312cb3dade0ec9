/*
 * Gives a chip the destroy settings of its record, a destroy routine one frame long and a click
 * trigger on its animator, which is looked up when first needed.
 */
#include "match3/pieces/B_Match1.h"

#include "match3/runtime/anim/AnimatorHolder.h"
#include "match3/runtime/space/SpaceObject.h"
#include "platform/scene/GameObject.h"

namespace ombrix::gameplay::match3 {

namespace {

// Takes nothing from the piece, so the routine itself does not keep it alive.
platform::Routine OneFrame() { co_yield nullptr; }

}  // namespace

platform::Enumerator B_Match1::Destroying() { return OneFrame(); }

platform::Animator* B_Match1::GetAnimator() {
    // Only a successful search is remembered; while there is no body or no animator, each call
    // looks again.
    if (animator_) return animator_.get();
    const SpaceObject* shown = body();
    if (!shown) return nullptr;
    const platform::GameObject& object = shown->gameObject();
    platform::Animator* found = nullptr;
    // The holder's choice wins, then an animator on the object itself, then one among its
    // children.
    if (const auto* holder = object.getComponent<AnimatorHolder>()) found = holder->GetAnimator();
    if (!found) found = object.getComponent<platform::Animator>();
    if (!found) found = object.getComponentInChildren<platform::Animator>();
    animator_ = found;
    return found;
}

void B_Match1::DoOnClickAnimation() {
    if (platform::Animator* shown = GetAnimator()) shown->SetTrigger(OnClickTrigger);
}

void B_Match1::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    pieces::Chip::LoadData(data);
    auto record = std::dynamic_pointer_cast<const dataholders::B_Match1Data>(data);
    // With a record of another type the chip part stays loaded and the destroy settings keep their
    // values.
    if (!record) return;
    bMatch1Data = record;
    if (record->DestroyableData) LoadDestroyable(*record->DestroyableData);
}

void B_Match1::LoadDestroyable(const dataholders::DestroyableData& destroyable) {
    SetDestroyingEffect(destroyable.DestroyingEffectName);
    scoreReward_ = destroyable.ScoreReward;
    destroyingDelay = destroyable.DestroyingDelay;
}

}  // namespace ombrix::gameplay::match3
