#pragma once
// A scripted input source for automated play: what is fed is what the reader consumes.
#include <tuple>

#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

class IMonkeyControlProvider {
public:
    virtual ~IMonkeyControlProvider() = default;
    virtual void Feed(bool isTouchStart, bool isTouchEnd, platform::Vector3 touchPosition) = 0;
    // (isTouchStart, isTouchEnd, touchPosition)
    virtual std::tuple<bool, bool, platform::Vector3> Consume() = 0;
};

}  // namespace ombrix::gameplay::match3
