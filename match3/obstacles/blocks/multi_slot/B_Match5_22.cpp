/*
 * Runs each hit through the guards, which pass accepted ones on to the layered hit, and reads the
 * layer settings only once the record has passed its check.
 */
#include "match3/obstacles/blocks/multi_slot/B_Match5_22.h"

namespace ombrix::gameplay::match3 {

int32_t B_Match5_22::Hit(const std::shared_ptr<HitContext>& hit) {
    return guards.Hit(*this, hit, [this](const std::shared_ptr<HitContext>& accepted) {
        return LayeredObstacle<BigSimpleBlockBase>::Hit(accepted);
    });
}

void B_Match5_22::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    LayeredObstacle<BigSimpleBlockBase>::LoadData(data);
    if (!ValidateData(data, b_Match5_22Data)) return;
    LoadLayeredParts(*b_Match5_22Data);
}

}  // namespace ombrix::gameplay::match3
