#pragma once
// A named call a clip makes at a moment of its time line, with the parameters the designer set.
#include <any>
#include <cstdint>
#include <string>

namespace platform {

struct AnimationEvent {
    float time = 0.0f;
    std::string functionName;
    float floatParameter = 0.0f;
    int32_t intParameter = 0;
    std::string stringParameter;
    // An engine object the event hands over; empty when none is set.
    std::any objectReferenceParameter;
};

// A component that takes the events of the clips its object's Animation plays: the first
// receiver on the object that answers true has taken the event.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual bool ReceiveAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace platform
