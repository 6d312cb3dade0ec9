/*
 * Runs an entity's life within a context and a space. Joining calls the space hook and enrols the
 * entity for UI refresh if it implements that; Kill undoes this, leaves the context and then
 * raises the kill notice. The space is reached through the SpaceMembership hooks, each tested
 * before use because it may be unset.
 */
#include "match3/runtime/GameEntity.h"

#include "match3/runtime/IUIRefresh.h"
#include "match3/runtime/LiveContext.h"
#include "match3/runtime/SpaceMembership.h"
#include "match3/runtime/UIRefresh.h"

namespace ombrix::gameplay::match3 {

brintel::utilities::QRandom& GameEntity::random() {
    if (!random_) random_ = brintel::utilities::QRandom::main().NewRandom();
    return *random_;
}

SpaceTime* GameEntity::time() const {
    const auto& hooks = SpaceMembership::Get();
    return space && hooks.TimeOf ? hooks.TimeOf(*space) : nullptr;
}

void GameEntity::SetEnabled(bool value) {
    if (enabled_ == value) return;
    // Stored before the callback, so OnEnable and OnDisable run with the new value in place and a
    // nested call with the same value returns at once.
    enabled_ = value;
    if (value)
        OnEnable();
    else
        OnDisable();
}

void GameEntity::Kill() {
    if (isKilled_) return;
    // The context may hold the last reference: removing the entity from it would free the
    // entity while its own kill steps still run, so it keeps itself alive until Kill returns.
    const auto self = weak_from_this().lock();
    const auto owner = context();
    const auto& hooks = SpaceMembership::Get();
    // An entity without a stored space may still have one through its context; finding it here
    // lets the removal steps run.
    if (!space && owner && hooks.FindSpace) space = hooks.FindSpace(*owner);
    if (space) OnRemoveFromSpace(*space);
    if (owner) owner->Remove(this);
    onKill.raise();
    OnKill();
    isKilled_ = true;
}

bool GameEntity::EqualContent(const ILiveContexted* other) const {
    return other == this && IsAlive();
}

void GameEntity::OnAddToSpace(Space& target) {
    const auto& hooks = SpaceMembership::Get();
    if (hooks.OnAddToSpace) hooks.OnAddToSpace(target, *this);
    if (auto* refresh = dynamic_cast<IUIRefresh*>(this)) UIRefresh::Add(refresh);
}

void GameEntity::OnRemoveFromSpace(Space& target) {
    // Comes first, so an enabled entity gets OnDisable before the space hook is told of the
    // removal.
    SetEnabled(false);
    const auto& hooks = SpaceMembership::Get();
    if (hooks.OnRemoveFromSpace) hooks.OnRemoveFromSpace(target, *this);
    if (auto* refresh = dynamic_cast<IUIRefresh*>(this)) UIRefresh::Remove(refresh);
}

std::string GameEntity::ToString() {
    std::string text;
    if (!name.empty()) text = name + " ";
    text += "(" + ClassName() + ")";
    text += " r" + std::to_string(random().seed());
    return text;
}

}  // namespace ombrix::gameplay::match3
