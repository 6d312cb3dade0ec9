#include "match3/obstacles/blocks/multi_slot/Match10_B5_33.h"

namespace ombrix::gameplay::match3 {

namespace {

// The five inner layers (1 to 5) open only to power-ups; layers above them open to anything.
constexpr int32_t LowestOuterLayer = 6;

}  // namespace

bool Match10_B5_33::Inner() const { return layer() < LowestOuterLayer; }

bool Match10_B5_33::CanBeHit(const HitContext& hit) const {
    if (hit.IsNodeBombAndBombMix) {
        if (outer.RefusesMixHit(hit)) return false;
        if (Inner() &&
            (hit.reason == HitReason::Matching || hit.nodeBombAndBombMixId == lastHitFromNodeBombAndBombMixId))
            return false;
    }
    return visible();
}

int32_t Match10_B5_33::Hit(const std::shared_ptr<HitContext>& hit) {
    const auto baseHit = [this](const std::shared_ptr<HitContext>& accepted) { return Base::Hit(accepted); };
    if (Inner()) return inner.Hit(*this, hit, baseHit);
    const int32_t score = outer.Hit(*this, hit, baseHit);
    if (score < 1) return 0;
    // A blast that took an outer layer is the last context the inner layers have seen.
    inner.lastHitContext = hit;
    return score;
}

void Match10_B5_33::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    Base::LoadData(data);
    if (!ValidateData(data, match10_B5_33Data)) return;
    LoadLayeredParts(*match10_B5_33Data);
}

}  // namespace ombrix::gameplay::match3
