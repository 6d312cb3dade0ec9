#pragma once
// The bodies of the disco: its trail flies from where it was emitted to its target's body in a
// set time and then tells the disco it has arrived; the disco's own body is told its disco.
#include <functional>
#include <memory>

#include "platform/base/Vector.h"

namespace ombrix::gameplay::match3 {

class IDiscoTrail {
public:
    virtual ~IDiscoTrail() = default;
    // Flies to the world position `end`; `arrival`, when given, runs as it gets there.
    virtual void Setup(std::function<void()> arrival, platform::Vector3 end) = 0;
};

class SlotContent;

class INodeBombBody {
public:
    virtual ~INodeBombBody() = default;
    virtual void SetDisco(std::weak_ptr<SlotContent> disco) = 0;
};

}  // namespace ombrix::gameplay::match3
