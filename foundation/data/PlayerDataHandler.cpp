/*
 * Builds a player inventory from the item catalogue, ties its saving to the model's list event and
 * upgrades an inventory whose stored version is behind. A provider with a file name creates the
 * handler, passes it to InitData and then runs the upgrade. The synchronizer works on two models
 * directly and involves no handler.
 */
#include "foundation/data/PlayerDataHandler.h"

#include "foundation/data/ConsumableItemNames.h"
#include "platform/base/Log.h"

namespace ombrix::data {

namespace {

std::shared_ptr<ConsumableItem> itemFor(const ConsumableItemModel& entry) {
    auto item = std::make_shared<ConsumableItem>(entry.Name, entry.StartAmount, entry.MaxCount);
    item->SetIsUnlimited(entry.IsUnlimited);
    return item;
}

}  // namespace

std::shared_ptr<PlayerData> PlayerDataHandler::CreateEmptyData() {
    auto data = std::make_shared<PlayerData>();
    for (const auto& entry : ConsumableItemNames::AllItems()) {
        data->consumableData()->ConsumableItems.push_back(itemFor(entry));
    }
    return data;
}

void PlayerDataHandler::ModelReady(const std::shared_ptr<PlayerData>& model) {
    // Through the model, not the list: the list may be replaced, and its successor must save too.
    saveConnections_ += model->ListChanged().connect([this](ConsumableData&, const ConsumableData&) { SaveData(); });
}

// An inventory at version 0 under a catalogue at version 3 is upgraded and stamped 3; the next
// call sees 3 >= 3 and returns before touching or saving anything. Items the catalogue no longer
// names stay in the list.
void PlayerDataHandler::CheckConsumableFileVersion() {
    const auto& catalogue = ConsumableItemNames::Model();
    if (!Data || Data->itemVersion() >= catalogue.Version) return;
    platform::Log::info("PlayerDataHandler | User consumable data version changed.");
    Data->SetItemVersion(catalogue.Version);
    auto& list = *Data->consumableData();
    for (const auto& entry : catalogue.ConsumableItems) {
        if (auto item = list[entry.Name]) {
            item->SetMaxCount(entry.MaxCount);
        } else {
            list.ConsumableItems.push_back(itemFor(entry));
        }
    }
    // One save at the end covers the new version, the caps and the appended items together.
    SaveData();
}

PlayerDataProvider::PlayerDataProvider(std::string fileName) : fileName_(std::move(fileName)) {
    if (fileName_.empty()) {
        Model = std::make_shared<PlayerData>();
        return;
    }
    PrepareDataHandler();
}

void PlayerDataProvider::PrepareDataHandler() {
    auto handler = std::make_shared<PlayerDataHandler>(fileName_);
    // InitData comes first because the version check reads the handler's Data and returns at once
    // while that is null.
    InitData(handler);
    handler->CheckConsumableFileVersion();
}

void PlayerDataSynchronizer::Synchronize(PlayerData& target, const PlayerData& source) const {
    source.CopyInto(target);
}

platform::Task<> PlayerDataSynchronizer::SynchronizeLifeAsTask(PlayerData& target, const PlayerData& source) const {
    const auto from = (*source.consumableData())[ConsumableItemNames::Energy];
    const auto to = (*target.consumableData())[ConsumableItemNames::Energy];
    // Both sides must hold the item; otherwise the target keeps its amount and clock.
    if (from && to) {
        to->SetAmount(from->amount());
        to->SetLastConsumeTime(from->lastConsumeTime());
    }
    return platform::completedTask();
}

}  // namespace ombrix::data
