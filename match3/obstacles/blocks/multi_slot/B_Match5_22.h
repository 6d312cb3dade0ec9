#pragma once
// A two-by-two crate that only power-up pieces and the player's own actions wear: matches beside
// it are refused, and one blast takes one layer however many of its slots it covers.
#include "match3/obstacles/blocks/multi_slot/BigSimpleBlock.h"
#include "match3/obstacles/framework/LayeredObstacle.h"
#include "match3/obstacles/framework/ObstacleHitGuards.h"

namespace ombrix::gameplay::match3 {

class B_Match5_22 : public LayeredObstacle<BigSimpleBlockBase> {
public:
    std::shared_ptr<const dataholders::B_Match5_22Data> b_Match5_22Data;

    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "B_Match5_22"; }

private:
    ObstacleHitGuards guards{ObstacleHitGuards::OncePerHitContext | ObstacleHitGuards::ReasonMask,
                             HitReasonMask::PowerUpsAndPlayer};
};

}  // namespace ombrix::gameplay::match3
