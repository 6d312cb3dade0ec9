#pragma once
// A two-by-two crate that only power-up pieces and the player's own actions wear: matches beside
// it are refused, and one blast takes one layer however many of its slots it covers.
#include "match3/obstacles/blocks/BigSimpleBlock.h"
#include "match3/obstacles/blocks/HitGuard.h"
#include "match3/obstacles/blocks/LayeredBigBlock.h"

namespace ombrix::gameplay::match3 {

class B_Match5_22 : public LayeredBigBlock<BigSimpleBlock> {
public:
    std::shared_ptr<const dataholders::B_Match5_22Data> b_Match5_22Data;
    // Exploding power-up pieces and the player's actions.
    HitReason hitReason = static_cast<HitReason>(6);

    int32_t Hit(const std::shared_ptr<HitContext>& hit) override;
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    std::string ClassName() const override { return "B_Match5_22"; }

private:
    LastHitContext lastHitContext;
};

}  // namespace ombrix::gameplay::match3
