#pragma once
// The colours the board's collector goals ask for, as the weighted colour choice reads them:
// the colour id of each collector colour goal of the level's first board, in goal order.
#include <cstdint>
#include <memory>
#include <vector>

#include "match3/model/contents/ItemColorInfo.h"
#include "match3/rules/goals/CollectionGoalKinds.h"

namespace ombrix::gameplay::match3 {

class MatchThreeGameplay;

class ICollectorGoalColors {
public:
    virtual ~ICollectorGoalColors() = default;
    virtual std::vector<int32_t> CollectorGoalColorIDs() const = 0;
};

// A colour goal whose items are collectors of that colour; only these steer the weighted choice.
class IColoredCollectorGoal : public virtual IColorCollectionGoal {};

// The collector colour goals among a match-three board's collection goals.
class GameplayCollectorGoalColors final : public ICollectorGoalColors {
public:
    explicit GameplayCollectorGoalColors(std::weak_ptr<MatchThreeGameplay> gameplay) : _gameplay(std::move(gameplay)) {}
    std::vector<int32_t> CollectorGoalColorIDs() const override;

private:
    std::weak_ptr<MatchThreeGameplay> _gameplay;
};

}  // namespace ombrix::gameplay::match3
