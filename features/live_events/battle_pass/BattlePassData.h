#pragma once
// The battle pass's record: 31 steps, each with a free and a paid reward and the keys it needs on
// top of the steps before it, the coins of the bonus bank that follows the last step, and the
// store product of the paid pass. It may come from remote configuration ("BattlePass"), cached as
// "bp", shipped as "BattlePass".
//
// The pass's screens show exactly 31 rows, so a record of any other length cannot run: a remote
// one is refused when adopted (logged, the record in use kept).
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/config/RemoteServiceDataInitializer.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/IHasVersion.h"
#include "platform/json/JsonFields.h"
#include "store/purchase/IAPProductCatalog.h"

namespace ombrix::features::liveevents {

struct BattlePassStep {
    std::shared_ptr<data::ConsumableData> FreeReward = std::make_shared<data::ConsumableData>();
    std::shared_ptr<data::ConsumableData> PaidReward = std::make_shared<data::ConsumableData>();
    int32_t KeyCount = 0;

    static const platform::JsonFields<BattlePassStep>& jsonFields();
};

// The store ids of the paid pass, read from the record's own keys.
struct BattlePassProductID : store::ProductID {
    static const platform::JsonFields<BattlePassProductID>& jsonFields();
};

struct BattlePassData final : data::IHasVersion {
    static constexpr const char* FullName = "Ombrix.Features.LiveEvents.BattlePass.BattlePassData";
    static constexpr size_t RequiredStepCount = 31;

    int32_t _version = 0;
    std::vector<BattlePassStep> Steps;
    int32_t BonusBank = 0;
    liveevents::BattlePassProductID BattlePassProductID;

    int version() const override { return _version; }
    // Exactly RequiredStepCount steps, none needing fewer than zero keys.
    bool IsUsable() const;

    static const platform::JsonFields<BattlePassData>& jsonFields();
};

class BattlePassInitializer final : public config::RemoteServiceDataInitializer<BattlePassData> {
public:
    static constexpr config::ConfigRecordRow Row{"bp", "BattlePass", "BattlePass"};

    BattlePassInitializer(platform::FrameTasks& timers, config::PathData pathData,
                          std::shared_ptr<config::IRemoteConfig> remoteConfig)
        : RemoteServiceDataInitializer(timers, std::move(pathData), std::move(remoteConfig)) {}

protected:
    bool ValidateRemoteData(const BattlePassData& dataFromRemote) override;
};

// The designer's data of the pass: the steps at which a player without the paid pass is reminded
// to buy it, and the chest sprites of the rows whose paid reward holds two or more items.
struct BattlePassConfig {
    std::vector<int32_t> ReminderPopupCheckPoints;
    std::vector<std::string> ChestSprites;
};

}  // namespace ombrix::features::liveevents
