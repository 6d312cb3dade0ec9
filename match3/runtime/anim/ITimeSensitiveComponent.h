#pragma once
#include <memory>

namespace ombrix::gameplay::match3 {

class SpaceTime;

// A component of a body that steps by its space's scaled time once the space hands it over,
// instead of by the engine's frame delta. It only keeps the clock it is handed: a body's item
// leaves out a hand of the clock its parts already hold.
class ITimeSensitiveComponent {
public:
    virtual ~ITimeSensitiveComponent() = default;
    virtual void OnChangeTime(std::shared_ptr<SpaceTime> time) = 0;
};

}  // namespace ombrix::gameplay::match3
