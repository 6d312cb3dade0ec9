#pragma once
// The inventory file ("pyr"). Beyond the shared load pattern, the handler saves on every change
// of the inventory's list as well as of the model, and upgrades an inventory built from an older
// catalogue: new names are appended with their start amounts, caps follow the catalogue, and
// amounts, flags and refill clocks stay as they are. A change of one item alone (its cap, its
// refill clock) is saved with the next change of the list or the model.
//
// The provider with no file name owns a model without a file: the interface copy of the
// inventory, which PlayerDataSynchronizer keeps in step with the persistent one.
#include <memory>
#include <string>

#include "foundation/data/DataProvider.h"
#include "foundation/data/DefaultingDataHandler.h"
#include "foundation/data/PlayerData.h"
#include "platform/task/Task.h"

namespace ombrix::data {

class PlayerDataHandler : public DefaultingDataHandler<PlayerData> {
public:
    using DefaultingDataHandler<PlayerData>::DefaultingDataHandler;

    // One item per catalogue entry, in catalogue order, with its start amount, cap and flag;
    // item version 0.
    static std::shared_ptr<PlayerData> CreateEmptyData();
    // Brings the inventory up to the catalogue's version (see above); saves when it did.
    void CheckConsumableFileVersion();

protected:
    std::string handlerName() const override { return "PlayerDataHandler"; }
    std::shared_ptr<PlayerData> CreateDefaultData() override { return CreateEmptyData(); }
    void ModelReady(const std::shared_ptr<PlayerData>& model) override;
};

class PlayerDataProvider final : public DataProvider<PlayerData> {
public:
    // No name: a model without a file (the interface copy).
    explicit PlayerDataProvider(std::string fileName = {});
    // The inventory's file: whoever must know what reached the disk hears its saves.
    const std::shared_ptr<DataHandler<PlayerData>>& FileHandler() const { return dataHandler(); }

protected:
    void PrepareDataHandler() override;

private:
    std::string fileName_;
};

// Keeps the interface copy of the inventory in step with the persistent one.
class PlayerDataSynchronizer {
public:
    // source.CopyInto(target).
    void Synchronize(PlayerData& target, const PlayerData& source) const;
    // The target's lives take the source's amount (silently) and refill clock (raising that
    // item's OnChanged). The copy is done when it returns, so the task is already completed:
    // the scene-change step that awaits it goes on at once.
    platform::Task<> SynchronizeLifeAsTask(PlayerData& target, const PlayerData& source) const;
};

}  // namespace ombrix::data
