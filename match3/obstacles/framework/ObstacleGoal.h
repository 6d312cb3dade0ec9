#pragma once
// The content collection goal an obstacle feeds while it wears down (one goal item per layer
// lost, the last through its destruction): the first goal of its board that collects its content
// id, looked up on first use and remembered while that goal lives.
#include <memory>

#include "match3/rules/goals/ContentCollectionGoal.h"

namespace ombrix::gameplay::match3 {

class SlotContent;

class ObstacleGoal {
public:
    // None when the board has no goal for the item's content id.
    std::shared_ptr<ContentCollectionGoal> Find(const SlotContent& item);

private:
    std::weak_ptr<ContentCollectionGoal> goal;
};

}  // namespace ombrix::gameplay::match3
