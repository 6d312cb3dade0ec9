#pragma once
// The scale of a rocket by how many pieces it blew up: small up to the first bound, middle up
// to the second, big above it. Designer data may override the defaults.
#include <cstdint>

#include "platform/base/Vector.h"
#include "platform/json/JsonFields.h"

namespace extentionsassembly {

struct RocketSizeData {
    float smallRocketSize = 1.0f;
    float middleRocketSize = 1.25f;
    float bigRocketSize = 1.4f;
    int32_t maxNumberOfExplodeForSmallRocket = 5;
    int32_t maxNumberOfExplodeForMiddleRocket = 7;

    static const platform::JsonFields<RocketSizeData>& jsonFields();
};

class RocketSizeDataExtensions {
public:
    // The uniform scale (s, s, s) for the count.
    static platform::Vector3 GetRocketSize(const RocketSizeData& data, int32_t explodedBallCount);
};

}  // namespace extentionsassembly
