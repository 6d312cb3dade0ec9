#pragma once
// A two-by-two crate that every hit wears by one layer, each layer counting one item of the
// goal of its own content id: a match that touches two of its slots takes two layers and counts
// two items. The last layer reaches the goal through the crate's destruction. A
// node-bomb-and-bomb mix takes one layer per slot it blasts the crate from.
#include "match3/obstacles/blocks/multi_slot/BigSimpleBlock.h"
#include "match3/obstacles/framework/LayeredObstacle.h"
#include "match3/obstacles/framework/ObstacleGoal.h"
#include "match3/obstacles/framework/ObstacleHitGuards.h"

namespace ombrix::gameplay::match3 {

class Match12_22 : public LayeredObstacle<BigSimpleBlockBase> {
public:
    std::shared_ptr<const dataholders::Match12_22Data> match12_22Data;

    // Refuses a mix only from a slot it already struck from, not for its mix id alone.
    bool CanBeHit(const HitContext& hit) const override;
    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "Match12_22"; }

private:
    ObstacleHitGuards guards{ObstacleHitGuards::MixSlotMemory};
    ObstacleGoal goal;
};

}  // namespace ombrix::gameplay::match3
