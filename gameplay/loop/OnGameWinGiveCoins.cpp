/*
 * Grants the win's coins in a fixed order: check the state, close the gate, work out the amount,
 * commit to the inventory, and only then tell everyone else. The level-end record, the event and
 * the scene's rewards list are reached only after a successful commit, so they cannot show coins
 * the player did not get.
 */
#include "gameplay/loop/OnGameWinGiveCoins.h"

#include <string>

#include "foundation/data/ConsumableItem.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/Transaction.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::loop {

// Null services are accepted here, since TryGiveCoins checks each one before using it.
void OnGameWinGiveCoins::Construct(std::shared_ptr<match3::GameStateManager> gameStateManager,
                                   std::shared_ptr<integration::ICalculateCoinsToGiveOnWin> calculateCoinsToGiveOnWin,
                                   std::shared_ptr<match3::DataCarrier<LevelEndData>> levelEndDataCarrier) {
    _gameStateManager = std::move(gameStateManager);
    _calculateCoinsToGiveOnWin = std::move(calculateCoinsToGiveOnWin);
    _levelEndDataCarrier = std::move(levelEndDataCarrier);
}

void OnGameWinGiveCoins::TryGiveCoins() {
    // A missing state manager counts as not won. This return leaves the gate open, so a call made
    // too early can be repeated once the state is Win.
    if (!_gameStateManager || _gameStateManager->CurrentGameState() != match3::GameState::Win) {
        platform::Log::warning("OnGameWinGiveCoins : Attempting to give coins but game state is not win! Returning...");
        return;
    }
    if (_alreadyGaveCoins) {
        platform::Log::warning(
            "OnGameWinGiveCoins : Attempting to give coins but already gave coins for this level! Returning...");
        return;
    }
    // Whatever comes of it, this level's grant has been made: no second attempt.
    _alreadyGaveCoins = true;
    // With no calculator the amount is 0, and the zero grant still goes through the transaction
    // and the steps after it.
    const int32_t amount = _calculateCoinsToGiveOnWin ? _calculateCoinsToGiveOnWin->GetCoinsToGive() : 0;

    data::ConsumableData changeSet;
    changeSet.ConsumableItems.push_back(
        std::make_shared<data::ConsumableItem>(data::ConsumableItemNames::VirtualCurrency, amount, -1));
    // Stays false when there is no player data or no inventory, so that case takes the same path
    // as a refused commit.
    bool committed = false;
    if (_playerData && _playerData->consumableData()) {
        data::Transaction<data::ConsumableData> transaction(*_playerData->consumableData());
        committed = transaction.AddThenCommit(changeSet);
    }
    if (!committed) {
        // Coins that never reached the inventory are not recorded as paid: the piggy bank books
        // from the record.
        platform::Log::error(data::transactionFailedLine("OnGameWinGiveCoins", "TryGiveCoins"));
        return;
    }
    // Written before the event is raised, so a listener that reads the record finds the amount:
    // for a grant of 150, coinFromGameWin is already 150.
    if (_levelEndDataCarrier && _levelEndDataCarrier->Data) _levelEndDataCarrier->Data->coinFromGameWin = amount;
    OnGiveCoins.raise(changeSet);
    if (_gameWinRewards) _gameWinRewards->Add(changeSet);
    platform::Log::info("OnGameWinGiveCoins : Gave " + std::to_string(amount) + " coins for game win.");
}

}  // namespace ombrix::gameplay::loop
