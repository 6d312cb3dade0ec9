#pragma once
// One step of the level flow, as the game-loop manager's lists hold it. `Tick` builds a fresh
// routine on every call and nothing of the step runs before that routine is started, so a tick
// in a list that runs many times (the main loop, the field creation) performs its step afresh
// each time; what the tick keeps in its own members carries over between runs.
#include <string>

#include "platform/routine/Routine.h"

namespace ombrix::gameplay::loop {

class ITick {
public:
    virtual ~ITick() = default;
    // Whether the list waits for this tick's routine to end before it starts the next tick.
    virtual bool willWait() const = 0;
    virtual platform::Routine Tick() = 0;
    virtual std::string DebugInfo() const = 0;
    // Called once at the start of a level, for the ticks of the main loop and first-time lists.
    virtual void InitTick() = 0;
    // The tick's name as its template names it (its text form in logs).
    virtual std::string ToString() const = 0;
};

}  // namespace ombrix::gameplay::loop
