#pragma once
// The one conversion the crown's flights need from the UI framework: a point seen by the world
// camera as a point of the UI camera's world, where the crown's animation plays.
#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

class UIAndWorldCameraPosExchanger {
public:
    virtual ~UIAndWorldCameraPosExchanger() = default;
    // The result has z 0.
    virtual platform::Vector3 ConvertWorldToUIWorldCameraPos(platform::Vector3 worldPos) const = 0;
};

}  // namespace ombrix::gameplay::match3
