#pragma once
// The disco's trail body: it flies from where it was emitted to its target's body in a set time
// and then tells the disco it has arrived.
#include <functional>

#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

class IDiscoTrail {
public:
    virtual ~IDiscoTrail() = default;
    // Flies to the world position `end`; `arrival`, when given, runs as it gets there.
    virtual void Setup(std::function<void()> arrival, platform::Vector3 end) = 0;
};

}  // namespace ombrix::gameplay::match3
