#pragma once
// The lives of the player as the level session sees them: spend one when a level is played,
// add some back, and hear when a life really left the persistent inventory (not while
// unlimited lives run, nor when none was left). The lives feature implements it.
#include <cstdint>
#include <string>

#include "platform/base/Event.h"

namespace ombrix::gameplay::integration {

class LifeController {
public:
    virtual ~LifeController() = default;
    // False when no life was left or the change could not be saved; true also while unlimited
    // lives run, when nothing is taken. With `updateUI` the on-screen copy loses it too.
    virtual bool TrySpendLife(bool updateUI = false) = 0;
    // Adds up to the lives' limit; a zero or negative amount is refused by throwing.
    virtual void AddLife(int32_t amount, bool updateUI = false, const std::string& source = {},
                         bool triggerEarnEvent = true) = 0;

    // Raised after a life was taken from the persistent inventory, with the `updateUI` flag.
    platform::Event<bool> OnLifeSpent;
};

}  // namespace ombrix::gameplay::integration
