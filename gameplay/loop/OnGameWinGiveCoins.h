#pragma once
// Pays a won level's coins into the persistent inventory, once per scene and only in the state
// Win. A paid grant is written into the level-end record (the piggy bank books from it), told to
// the analytics bridge and added to the scene's "GameWinRewards" list that the map shows. A
// grant the inventory refused is written nowhere and logged as refused; it is not tried again.
#include <cstdint>
#include <memory>

#include "foundation/data/ConsumableData.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/integration/win/WinCoins.h"
#include "gameplay/loop/LevelEndData.h"
#include "match3/model/ports/SceneCarrierPort.h"
#include "match3/pieces/boosters/BoosterSignals.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::loop {

class OnGameWinGiveCoins {
public:
    void Construct(std::shared_ptr<match3::GameStateManager> gameStateManager,
                   std::shared_ptr<integration::ICalculateCoinsToGiveOnWin> calculateCoinsToGiveOnWin,
                   std::shared_ptr<match3::DataCarrier<LevelEndData>> levelEndDataCarrier);
    // The injected fields: the scene's rewards list and the persistent player data.
    void SetGameWinRewards(std::shared_ptr<data::ConsumableData> gameWinRewards) {
        _gameWinRewards = std::move(gameWinRewards);
    }
    void SetPlayerData(std::shared_ptr<data::PlayerData> playerData) { _playerData = std::move(playerData); }

    void TryGiveCoins();
    bool AlreadyGaveCoins() const { return _alreadyGaveCoins; }

    // The granted change set, after it reached the inventory.
    platform::Event<const data::ConsumableData&> OnGiveCoins;

private:
    std::shared_ptr<data::ConsumableData> _gameWinRewards;
    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<match3::GameStateManager> _gameStateManager;
    std::shared_ptr<integration::ICalculateCoinsToGiveOnWin> _calculateCoinsToGiveOnWin;
    std::shared_ptr<match3::DataCarrier<LevelEndData>> _levelEndDataCarrier;
    bool _alreadyGaveCoins = false;
};

}  // namespace ombrix::gameplay::loop
