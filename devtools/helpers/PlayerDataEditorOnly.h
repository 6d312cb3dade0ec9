#pragma once
// A developer's hand on the inventory: adds or removes a change set through the inventory's
// transaction, says whether it committed, and on request copies the persistent inventory into the
// interface's copy afterwards, whatever the outcome (so the counters show what the player holds).
#include <memory>

#include "platform/scene/Component.h"

namespace ombrix::data {
class ConsumableData;
class PlayerData;
class PlayerDataSynchronizer;
}  // namespace ombrix::data

namespace ombrix::devtools {

class PlayerDataEditorOnly final : public platform::Cloneable<PlayerDataEditorOnly> {
public:
    void Construct(std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<data::PlayerData> uiPlayerData,
                   std::shared_ptr<data::PlayerDataSynchronizer> synchronizer);

    void CreateTransactionAndAdd(const data::ConsumableData& changeSet, bool synchronizeUI);
    // A removal that would leave an amount below zero does not commit.
    void CreateTransactionAndRemove(const data::ConsumableData& changeSet, bool synchronizeUI);

private:
    void Report(bool committed, bool synchronizeUI);

    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<data::PlayerData> _uiPlayerData;
    std::shared_ptr<data::PlayerDataSynchronizer> _synchronizer;
};

}  // namespace ombrix::devtools
