#pragma once
// The rewards of finished decoration quests, keyed "{room}.{quest}" (2.5 is quest 5 of room 2):
// whether a quest pays one, which, paying it into the persistent inventory, and the rewarded
// quests of a room for its progress bar. A key whose quest part is no number is a data error of
// the (remote) table: it is left out of the room's quest list with a log line.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/config/PathData.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/IHasVersion.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Event.h"
#include "platform/json/JsonFields.h"

namespace ombrix::gameplay::integration {

struct MetaRewardData final : data::IHasVersion {
    static constexpr const char* FullName = "Ombrix.Gameplay.MetaReward.MetaRewardData";

    int32_t _version = 0;
    // In the table's order.
    std::vector<std::pair<std::string, std::shared_ptr<data::ConsumableData>>> RewardDict;

    int version() const override { return _version; }
    int32_t Version() const { return _version; }

    static const platform::JsonFields<MetaRewardData>& jsonFields();
};

class MetaRewardInitializer final : public config::RemoteServiceDataInitializer<MetaRewardData> {
public:
    static config::PathData DefaultPath() { return {"mr", "MetaReward", "MetaReward"}; }
    MetaRewardInitializer(platform::FrameTasks& timers, config::PathData pathData,
                          std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}
};

class MetaRewardController {
public:
    // The record is taken from the loader once, at the first question after it has one.
    MetaRewardController(std::shared_ptr<data::PlayerData> playerData,
                         std::shared_ptr<MetaRewardInitializer> metaRewardInitializer);
    MetaRewardController(std::shared_ptr<data::PlayerData> playerData, std::shared_ptr<MetaRewardData> metaRewardData);

    static std::string Key(int32_t conceptIndex, int32_t questIndex);

    bool IsRewardExist(const std::string& key);
    bool IsRewardExist(int32_t conceptIndex, int32_t questIndex);
    // (found, the reward or null).
    std::pair<bool, std::shared_ptr<data::ConsumableData>> GetRewardIfExist(const std::string& key);
    std::pair<bool, std::shared_ptr<data::ConsumableData>> GetRewardIfExist(int32_t conceptIndex, int32_t questIndex);
    // Pays the quest's reward by transaction; true only when it reached the inventory.
    bool GiveReward(const std::string& key);
    bool GiveReward(int32_t conceptIndex, int32_t questIndex);
    int32_t GetRewardCountForConcept(int32_t conceptIndex);
    // The room's rewarded quest indices, in the table's order.
    std::vector<int32_t> GetRewardIndexListForConcept(int32_t conceptIndex);

    const MetaRewardData* GetMetaRewardData() { return Data(); }
    void Dispose() {}

    // (source, reward, parameter lists: none).
    platform::Event<const std::string&, const data::ConsumableData&, const signals::EventListsDataPtr&> OnGiveReward;

private:
    const MetaRewardData* Data();

    std::shared_ptr<data::PlayerData> _playerData;
    std::shared_ptr<MetaRewardInitializer> _metaRewardInitializer;
    std::shared_ptr<MetaRewardData> _metaRewardData;
};

}  // namespace ombrix::gameplay::integration
