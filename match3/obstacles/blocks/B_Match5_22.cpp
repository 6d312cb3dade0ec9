/*
 * Lets a hit through only if its context is new and its reason fits the mask; a refused hit scores
 * 0 and leaves the remembered context unchanged.
 */
#include "match3/obstacles/blocks/B_Match5_22.h"

namespace ombrix::gameplay::match3 {

int32_t B_Match5_22::Hit(const std::shared_ptr<HitContext>& hit) {
    if (!hit || lastHitContext.IsRepeat(*hit) || !ReasonWithin(hit->reason, hitReason)) return 0;
    lastHitContext.Remember(hit);
    return BigSimpleBlock::Hit(hit);
}

void B_Match5_22::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    BigSimpleBlock::LoadData(data);
    if (!ValidateData(data, b_Match5_22Data)) return;
    LoadLayered(*b_Match5_22Data);
}

}  // namespace ombrix::gameplay::match3
