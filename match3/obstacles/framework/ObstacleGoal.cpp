/*
 * Keeps the found goal weakly, so the board's context is searched again once that goal is
 * destroyed or no longer counts as alive.
 */
#include "match3/obstacles/framework/ObstacleGoal.h"

#include "match3/model/contents/SlotContent.h"
#include "match3/model/field/Field.h"
#include "match3/runtime/context/LiveContext.h"

namespace ombrix::gameplay::match3 {

std::shared_ptr<ContentCollectionGoal> ObstacleGoal::Find(const SlotContent& item) {
    if (auto known = goal.lock(); known && Alive(known)) return known;
    const auto board = item.field.lock();
    if (!board || !board->fieldContext) return nullptr;
    const std::string& id = item.ID();
    auto found = board->fieldContext->Get<ContentCollectionGoal>(
        [&](const ContentCollectionGoal& candidate) { return candidate.contentID == id; });
    // A miss stores an empty pointer, so the next call searches again.
    goal = found;
    return found;
}

}  // namespace ombrix::gameplay::match3
