/*
 * Counts the crate's layers towards its goal as they are hit, all but the last, and passes the
 * counted hits through the mix guard.
 */
#include "match3/obstacles/blocks/multi_slot/Match12_22.h"

namespace ombrix::gameplay::match3 {

namespace {

// The last layer is counted by the destruction, not by the hit that takes it.
constexpr int32_t Match12LowestCountedLayer = 2;

}  // namespace

bool Match12_22::CanBeHit(const HitContext& hit) const { return !guards.RefusesMixHit(hit) && visible(); }

int32_t Match12_22::Hit(const std::shared_ptr<HitContext>& hit) {
    const auto baseHit = [this](const std::shared_ptr<HitContext>& accepted) {
        return LayeredObstacle<BigSimpleBlockBase>::Hit(accepted);
    };
    if (!hit || !CanBeHit(*hit)) return baseHit(hit);
    const auto collecting = goal.Find(*this);
    // A crate at layer 3 counts its hits at 3 and 2 here; at 1 the hit goes straight to the base,
    // or that item would be counted twice.
    if (!collecting || layer() < Match12LowestCountedLayer) return baseHit(hit);
    collecting->OnStartCollecting(*this, hit.get(), {});
    return guards.Hit(*this, hit, baseHit);
}

void Match12_22::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    LayeredObstacle<BigSimpleBlockBase>::LoadData(data);
    if (!ValidateData(data, match12_22Data)) return;
    LoadLayeredParts(*match12_22Data);
}

}  // namespace ombrix::gameplay::match3
