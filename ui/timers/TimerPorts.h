#pragma once
// What the consumable timers take from the layers above: the copy of the player's inventory the
// interface shows (bound by the composition root; flying rewards change it only when they land,
// so it differs from the persistent inventory) and the lives service's refill countdown.
#include <cstdint>
#include <memory>

#include "foundation/data/PlayerData.h"

namespace ombrix::ui::timers {

// The interface's copy of the player's data, under its own type so injection cannot mistake it
// for the persistent inventory.
struct UIPlayerData {
    std::shared_ptr<data::PlayerData> playerData;
};

class ILifeCooldownSource {
public:
    virtual ~ILifeCooldownSource() = default;
    // Seconds until the next life comes back; below 0 when no refill is pending (lives full).
    virtual int64_t GetLifeCooldownDuration() = 0;
};

}  // namespace ombrix::ui::timers
