/*
 * Keeps a limit's counter bodies up to date while the limit is in a space. Bodies join through
 * OnEmitBody, UI refreshes and subclasses reach them through UpdateCounters, and leaving the space
 * returns them to their pools.
 */
#include "match3/rules/level/LevelLimitation.h"

#include "match3/model/ports/ITextLabel.h"
#include "match3/runtime/ui/UIRefresh.h"
#include "platform/scene/Transform.h"

namespace ombrix::gameplay::match3 {

void LevelLimitationBody::OnReleaseToPool() {
    if (label) label->SetText("");
    isInPool_ = true;
}

void LevelLimitationBody::OnKill() {
    if (isInPool_) return;
    if (const auto pool = ParentPool()) {
        pool->Release(*this);
        return;
    }
    SpaceObject::OnKill();
}

LevelLimitation::~LevelLimitation() {
    // The registration holds a raw pointer, so a limit destroyed while still registered must take
    // itself off the list.
    if (refreshing_) UIRefresh::Remove(this);
}

void LevelLimitation::OnEmitBody(SpaceObject& body) {
    auto* counter = dynamic_cast<LevelLimitationBody*>(&body);
    if (!counter) return;
    counter->item = std::static_pointer_cast<SpacePhysicalItemBase>(shared_from_this());
    bodies.emplace_back(counter);
}

void LevelLimitation::OnAddToSpace(Space& space) {
    LevelScriptExtension::OnAddToSpace(space);
    // Being added again without a removal registers nothing more, so one Remove is enough to undo
    // it.
    if (!refreshing_) {
        UIRefresh::Add(this);
        refreshing_ = true;
    }
}

void LevelLimitation::OnRemoveFromSpace(Space& space) {
    LevelScriptExtension::OnRemoveFromSpace(space);
    if (refreshing_) {
        UIRefresh::Remove(this);
        refreshing_ = false;
    }
    for (const auto& body : bodies) {
        // A body that already went back by itself must not be released twice; one without a pool
        // is only dropped from the list.
        if (!body || body->IsInPool()) continue;
        if (const auto pool = body->ParentPool()) pool->Release(*body);
    }
    bodies.clear();
}

int32_t LevelLimitation::UpdateCounters() {
    // A counter may go back to its pool while the others are updated.
    const auto current = bodies;
    int32_t updated = 0;
    for (const auto& body : current) {
        if (!body) continue;
        UpdateCounter(*body);
        ++updated;
    }
    return updated;
}

}  // namespace ombrix::gameplay::match3
