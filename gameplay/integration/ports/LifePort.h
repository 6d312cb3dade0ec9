#pragma once
// The lives of the player as the level session sees them: spend one when a level is played,
// add some back, and hear when a life really left the persistent inventory (not while
// unlimited lives run, nor when none was left); as the battle pass's bridge sees them: set the
// limit, and hear lives added. The lives feature implements it.
#include <cstdint>
#include <string>

#include "foundation/data/ConsumableData.h"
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
    // The lives' limit (and as many lives added); zero or below is refused by throwing.
    virtual void SetMaxLife(int32_t maxLife, bool updateUI = false) = 0;

    // Raised after a life was taken from the persistent inventory, with the `updateUI` flag.
    platform::Event<bool> OnLifeSpent;
    // (source, change set) after lives were added and the earn event was asked for.
    platform::Event<const std::string&, const ombrix::data::ConsumableData&> OnLifeAdded;
};

}  // namespace ombrix::gameplay::integration
