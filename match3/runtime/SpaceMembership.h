#pragma once
// What an entity's joining and leaving a space does on the space's side: clickable items,
// job subscriptions, the space of a context and its time. The space module installs these
// when its first space is made; until then an entity behaves as if no space existed.
#include <functional>

namespace ombrix::gameplay::match3 {

class GameEntity;
class LiveContext;
class Space;
class SpaceTime;

struct SpaceMembership {
    // The argument stored in the context under exactly the type Space, or null.
    std::function<Space*(const LiveContext&)> FindSpace;
    std::function<SpaceTime*(Space&)> TimeOf;
    // Registers a clickable entity in the space's clickables.
    std::function<void(Space&, GameEntity&)> OnAddToSpace;
    // Drops the entity's job subscriptions and removes a clickable from the clickables.
    std::function<void(Space&, GameEntity&)> OnRemoveFromSpace;

    static SpaceMembership& Get() {
        static SpaceMembership hooks;
        return hooks;
    }
};

}  // namespace ombrix::gameplay::match3
