#pragma once
// The board's provider of the chosen pre-level power-ups. The power-ups it charges from the
// player's inventory at the level's first move go into the refund of a deadlock as well, so a
// level that ends with no move left gives them back.
//
// The chosen power-ups are inventory items; on the board each is placed by the key of its
// piece, which the power-up spawner turns into a rocket, an area bomb and a disco.
//
// The refund is a layer over any provider: the game integration's provider, which does the
// charging, is the base in the game; a bare provider serves where nothing charges.
#include <memory>
#include <string_view>
#include <utility>

#include "match3/pieces/ports/PreLevelPowerUps.h"

namespace ombrix::gameplay::match3 {

// The spawner's key of a pre-level power-up item ("MPPowerUp1" to "MPPowerUp3"); empty for
// any other item.
std::string_view PreLevelPowerUpKey(std::string_view item);

template <class Provider = MPPowerUpsToSpawnProviderBase>
class MPPowerUpsToSpawnProviderMatch3 final : public Provider {
public:
    template <class... ProviderArgs>
    explicit MPPowerUpsToSpawnProviderMatch3(std::shared_ptr<NoPossibleMovesController> noPossibleMovesController,
                                             ProviderArgs&&... providerArgs)
        : Provider(std::forward<ProviderArgs>(providerArgs)...),
          _noPossibleMovesController(std::move(noPossibleMovesController)) {
        _refund = this->OnRemovePowerUpFromPlayerData.connect([this](const ChargedConsumables& removed) {
            if (_noPossibleMovesController) _noPossibleMovesController->AddToRefundData(removed);
        });
    }
    ~MPPowerUpsToSpawnProviderMatch3() override { _refund.disconnect(); }
    // The base's subscriptions end first, then the refund's.
    void Dispose() override {
        Provider::Dispose();
        _refund.disconnect();
    }

private:
    std::shared_ptr<NoPossibleMovesController> _noPossibleMovesController;
    platform::Connection _refund;
};

}  // namespace ombrix::gameplay::match3
