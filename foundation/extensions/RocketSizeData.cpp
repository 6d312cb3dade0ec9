/*
 * Binds the size settings to their JSON names and turns an explosion count into one of three
 * uniform scales.
 */
#include "foundation/extensions/RocketSizeData.h"

namespace extentionsassembly {

const platform::JsonFields<RocketSizeData>& RocketSizeData::jsonFields() {
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const auto table =
        platform::JsonFields<RocketSizeData>()
            .field("smallRocketSize", &RocketSizeData::smallRocketSize)
            .field("middleRocketSize", &RocketSizeData::middleRocketSize)
            .field("bigRocketSize", &RocketSizeData::bigRocketSize)
            .field("maxNumberOfExplodeForSmallRocket", &RocketSizeData::maxNumberOfExplodeForSmallRocket)
            .field("maxNumberOfExplodeForMiddleRocket", &RocketSizeData::maxNumberOfExplodeForMiddleRocket);
    return table;
}

platform::Vector3 RocketSizeDataExtensions::GetRocketSize(const RocketSizeData& data, int32_t explodedBallCount) {
    // Big is what remains when neither inclusive bound holds, the small one being tested first.
    // With the defaults, 5 gives 1.0, 6 and 7 give 1.25, and 8 gives 1.4.
    float size = data.bigRocketSize;
    if (explodedBallCount <= data.maxNumberOfExplodeForSmallRocket) {
        size = data.smallRocketSize;
    } else if (explodedBallCount <= data.maxNumberOfExplodeForMiddleRocket) {
        size = data.middleRocketSize;
    }
    return {size, size, size};
}

}  // namespace extentionsassembly
