#pragma once
// Raised by a booster's buy button once it has granted the boosters, shared by every booster buy
// button; the booster button whose buy popup is open listens and presses itself again when play
// resumes.
#include "platform/base/Event.h"

namespace ombrix::powerupuistatemachine {

struct BoosterBoughtEvent {
    static inline platform::Event<> OnBoosterBought;
};

}  // namespace ombrix::powerupuistatemachine
