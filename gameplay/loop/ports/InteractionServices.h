#pragma once
// What the level flow asks of the interaction watch, which lives with the level session's game
// state: whether a named group of board interactions (power-ups spawning, goals collecting...) is
// still running.
#include <string>

namespace ombrix::gameplay::loop {

class InteractionGroups {
public:
    virtual ~InteractionGroups() = default;
    virtual bool IsAnyInteractionRunning(const std::string& name) const = 0;
};

}  // namespace ombrix::gameplay::loop
