/*
 * Reports each layer above the last to the content goal as it is hit, and keeps a mix from
 * striking twice through one slot.
 */
#include "match3/obstacles/blocks/Match12_22.h"

namespace ombrix::gameplay::match3 {

namespace {

// The last layer is counted by the destruction, not by the hit that takes it.
constexpr int32_t LowestCountedLayer = 2;

}  // namespace

bool Match12_22::CanBeHit(const HitContext& hit) const {
    if (hitSlotsFromNodeBombAndBombHit.Repeats(hit)) return false;
    return visible();
}

int32_t Match12_22::Hit(const std::shared_ptr<HitContext>& hit) {
    if (!hit || !CanBeHit(*hit)) return BigSimpleBlock::Hit(hit);
    auto* goal = Goal();
    // At layer 2 the goal is told; at layer 1, or with no goal, only the base hit runs.
    if (goal == nullptr || layer() < LowestCountedLayer) return BigSimpleBlock::Hit(hit);
    StartCollecting(*goal, hit);
    const int32_t score = BigSimpleBlock::Hit(hit);
    // Recorded after the base hit, so a CanBeHit check during it does not refuse this very slot.
    hitSlotsFromNodeBombAndBombHit.Record(*hit);
    return score;
}

void Match12_22::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    BigSimpleBlock::LoadData(data);
    if (!ValidateData(data, match12_22Data)) return;
    LoadLayered(*match12_22Data);
}

}  // namespace ombrix::gameplay::match3
