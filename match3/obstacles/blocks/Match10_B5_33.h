#pragma once
// A three-by-three crate whose outer layers anything wears, one layer per accepted hit even
// within one match, and whose last five layers only power-up pieces and the player's own actions
// wear, one layer per hit context. It always covers three by three slots from its anchor,
// whatever size its variable names.
#include "match3/obstacles/blocks/CustomBigSimpleBlock.h"
#include "match3/obstacles/blocks/HitGuard.h"
#include "match3/obstacles/blocks/LayeredBigBlock.h"
#include "match3/obstacles/blocks/MixSlotMemory.h"

namespace ombrix::gameplay::match3 {

class Match10_B5_33 : public LayeredBigBlock<CustomBigSimpleBlock> {
public:
    std::shared_ptr<const dataholders::Match10_B5_33Data> match10_B5_33Data;
    // What wears the inner layers: exploding power-up pieces and the player's actions.
    HitReason hitReason = static_cast<HitReason>(6);

    int32_t CustomBigBlockXSize() const override { return Side; }
    int32_t CustomBigBlockYSize() const override { return Side; }

    bool CanBeHit(const HitContext& hit) const override;
    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "Match10_B5_33"; }

private:
    static constexpr int32_t Side = 3;
    // From this layer down only power-ups and the player wear the crate.
    bool Inner() const;

    LastHitContext lastHitContext;
    MixSlotMemory hitSlotsFromNodeBombAndBombHit;
};

}  // namespace ombrix::gameplay::match3
