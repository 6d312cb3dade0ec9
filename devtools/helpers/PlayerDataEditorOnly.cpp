/*
 * Adds or removes consumables through a transaction on the player's data, logs the outcome and, on
 * request, synchronizes the UI copy. Construct has to supply the player data first; until then
 * both operations return without logging.
 */
#include "devtools/helpers/PlayerDataEditorOnly.h"

#include "foundation/data/ConsumableData.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/PlayerDataHandler.h"
#include "foundation/data/Transaction.h"
#include "platform/base/Log.h"

namespace ombrix::devtools {

void PlayerDataEditorOnly::Construct(std::shared_ptr<data::PlayerData> playerData,
                                     std::shared_ptr<data::PlayerData> uiPlayerData,
                                     std::shared_ptr<data::PlayerDataSynchronizer> synchronizer) {
    _playerData = std::move(playerData);
    _uiPlayerData = std::move(uiPlayerData);
    _synchronizer = std::move(synchronizer);
}

void PlayerDataEditorOnly::Report(bool committed, bool synchronizeUI) {
    platform::Log::info(committed ? "PlayerDataEditorOnly | Transaction successful."
                                  : "PlayerDataEditorOnly | Transaction failed.");
    // Depends on the flag and not on `committed`, so it also runs after a failed commit.
    // `_playerData` is not tested here because both callers return early when it is null.
    if (synchronizeUI && _synchronizer && _uiPlayerData) _synchronizer->Synchronize(*_uiPlayerData, *_playerData);
}

void PlayerDataEditorOnly::CreateTransactionAndAdd(const data::ConsumableData& changeSet, bool synchronizeUI) {
    if (!_playerData) return;
    data::Transaction<data::ConsumableData> transaction(*_playerData->consumableData());
    // The commit is evaluated as an argument, so it has finished before Report synchronizes the UI
    // data.
    Report(transaction.AddThenCommit(changeSet), synchronizeUI);
}

void PlayerDataEditorOnly::CreateTransactionAndRemove(const data::ConsumableData& changeSet, bool synchronizeUI) {
    if (!_playerData) return;
    data::Transaction<data::ConsumableData> transaction(*_playerData->consumableData());
    Report(transaction.RemoveThenCommit(changeSet), synchronizeUI);
}

}  // namespace ombrix::devtools
