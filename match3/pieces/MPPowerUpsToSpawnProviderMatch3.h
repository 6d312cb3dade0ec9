#pragma once
// The board's provider of the chosen pre-level power-ups. The power-ups it charges from the
// player's inventory at the level's first move go into the refund of a deadlock as well, so a
// level that ends with no move left gives them back.
//
// The chosen power-ups are inventory items; on the board each is placed by the key of its
// piece, which the power-up spawner turns into a rocket, an area bomb and a disco.
#include <memory>
#include <string_view>

#include "match3/pieces/ports/PreLevelPowerUps.h"

namespace ombrix::gameplay::match3 {

// The spawner's key of a pre-level power-up item ("MPPowerUp1" to "MPPowerUp3"); empty for
// any other item.
std::string_view PreLevelPowerUpKey(std::string_view item);

class MPPowerUpsToSpawnProviderMatch3 final : public MPPowerUpsToSpawnProviderBase {
public:
    explicit MPPowerUpsToSpawnProviderMatch3(std::shared_ptr<NoPossibleMovesController> noPossibleMovesController);
    // The base's subscriptions end first, then the refund's.
    void Dispose() override;

private:
    std::shared_ptr<NoPossibleMovesController> _noPossibleMovesController;
    platform::Connection _refund;
};

}  // namespace ombrix::gameplay::match3
