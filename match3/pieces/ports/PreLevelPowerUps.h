#pragma once
// The pre-level power-ups as the board's provider sees them: the provider of the game
// integration that charges the chosen power-ups from the player's inventory and tells what it
// took, and the refund that a level ending in a deadlock gives back. The consumables cross as
// plain names and amounts; the integration turns them into its inventory records.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {

struct ChargedConsumable {
    std::string name;
    int32_t amount = 0;
};
using ChargedConsumables = std::vector<ChargedConsumable>;

class NoPossibleMovesController {
public:
    virtual ~NoPossibleMovesController() = default;
    // Given back with the rest of the refund when no move is left.
    virtual void AddToRefundData(const ChargedConsumables& consumables) = 0;
};

class MPPowerUpsToSpawnProviderBase {
public:
    virtual ~MPPowerUpsToSpawnProviderBase() = default;
    // Ends the provider's own subscriptions; it is done with the game scene.
    virtual void Dispose() {}
    // Empties the carrier of the pre-level power-ups still to place; a provider without a carrier
    // (the board's own, in a level run without the menu) has none to empty.
    virtual void ResetData() {}

    // Raised with what was just taken from the inventory.
    platform::Event<const ChargedConsumables&> OnRemovePowerUpFromPlayerData;
};

}  // namespace ombrix::gameplay::match3
