#include "match3/runtime/context/GameEntity.h"

#include "match3/runtime/context/CachedCast.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/space/Space.h"
#include "match3/runtime/touch/ICastable.h"
#include "match3/runtime/ui/IUIRefresh.h"
#include "match3/runtime/ui/UIRefresh.h"

namespace ombrix::gameplay::match3 {

brintel::utilities::QRandom& GameEntity::random() {
    if (!random_) random_ = brintel::utilities::QRandom::main().NewRandom();
    return *random_;
}

SpaceTime* GameEntity::time() const { return space ? space->time.get() : nullptr; }

void GameEntity::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    if (value)
        OnEnable();
    else
        OnDisable();
}

void GameEntity::SetContext(const std::shared_ptr<LiveContext>& value) {
    context_ = value;
    boardVersion_ = value ? value->version() : nullptr;
    if (placeWatched_) EndPlaceWatch();
}

void GameEntity::EndPlaceWatch() const {
    placeWatched_ = false;
    OnPlaceWatchEnded();
}

void GameEntity::Kill() {
    if (isKilled_) return;
    // The context may hold the last reference: removing the entity from it would free the
    // entity while its own kill steps still run, so it keeps itself alive until Kill returns.
    const auto self = weak_from_this().lock();
    const auto owner = context();
    // Only the argument stored under exactly the type Space: a derived space's own entry is not it.
    if (!space && owner) space = owner->GetArgument<Space>().get();
    if (space) OnRemoveFromSpace(*space);
    if (owner) owner->Remove(this);
    onKill.raise();
    OnKill();
    isKilled_ = true;
    ContentsChanged();
    if (placeWatched_) EndPlaceWatch();
}

bool GameEntity::EqualContent(const ILiveContexted* other) const { return other == this && IsAlive(); }

void GameEntity::OnAddToSpace(Space& target) {
    // A clickable entity joins the space's clickables.
    auto* castable = CachedCast<ICastable>(this);
    const auto self = weak_from_this().lock();
    if (castable && self) target.clickables.Set(std::shared_ptr<ICastable>(self, castable));
    if (auto* refresh = CachedCast<IUIRefresh>(this)) UIRefresh::Add(refresh);
}

void GameEntity::OnRemoveFromSpace(Space& target) {
    SetEnabled(false);
    // It drops its job subscriptions and leaves the clickables.
    if (const auto self = weak_from_this().lock()) {
        target.Unsubscribe(self);
        if (auto* castable = CachedCast<ICastable>(this))
            target.clickables.Remove(std::shared_ptr<ICastable>(self, castable));
    }
    if (auto* refresh = CachedCast<IUIRefresh>(this)) UIRefresh::Remove(refresh);
}

std::string GameEntity::ToString() {
    std::string text;
    if (!name.empty()) text = name + " ";
    text += "(" + ClassName() + ")";
    text += " r" + std::to_string(random().seed());
    return text;
}

}  // namespace ombrix::gameplay::match3
