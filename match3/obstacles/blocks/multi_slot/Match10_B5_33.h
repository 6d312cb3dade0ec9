#pragma once
// A three-by-three crate whose outer layers anything wears, one layer per accepted hit even
// within one match, and whose last five layers only power-up pieces and the player's own actions
// wear, one layer per hit context. It always covers three by three slots from its anchor,
// whatever size its variable names.
#include "match3/obstacles/blocks/multi_slot/CustomBigSimpleBlock.h"
#include "match3/obstacles/framework/LayeredObstacle.h"
#include "match3/obstacles/framework/ObstacleHitGuards.h"

namespace ombrix::gameplay::match3 {

class Match10_B5_33 : public LayeredObstacle<CustomSizedBigBlock<BigSimpleBlockBase>> {
public:
    using Base = LayeredObstacle<CustomSizedBigBlock<BigSimpleBlockBase>>;

    std::shared_ptr<const dataholders::Match10_B5_33Data> match10_B5_33Data;

    int32_t CustomBigBlockXSize() const override { return Side; }
    int32_t CustomBigBlockYSize() const override { return Side; }

    bool CanBeHit(const HitContext& hit) const override;
    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "Match10_B5_33"; }

private:
    static constexpr int32_t Side = 3;
    // From layer 5 down only power-ups and the player wear the crate.
    bool Inner() const;

    // The inner layers: one per hit context, power-ups and the player only.
    ObstacleHitGuards inner{ObstacleHitGuards::OncePerHitContext | ObstacleHitGuards::ReasonMask,
                            HitReasonMask::PowerUpsAndPlayer};
    // The outer layers: a mix strikes once from each slot.
    ObstacleHitGuards outer{ObstacleHitGuards::MixSlotMemory};
};

}  // namespace ombrix::gameplay::match3
