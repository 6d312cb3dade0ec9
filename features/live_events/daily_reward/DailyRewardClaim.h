#pragma once
// Today's grant of the daily reward, the part of the claim that changes the player's inventory
// and reports it: the day's bundles and, when the claim reaches a big level, the big reward's,
// are committed in one change of the inventory, all or nothing. Only a committed grant marks the
// day claimed, sends its earn signals (the day's first, RewardStep = the streak reached, then the
// big reward's, RewardStep = its level) and advances the streak; a refused grant logs one line
// and leaves the day claimable and the streak where it was.
#include <memory>
#include <string>

#include "foundation/data/ConsumableData.h"

namespace ombrix::data {
class PlayerData;
}  // namespace ombrix::data

namespace platform {
class SignalBus;
}  // namespace platform

namespace ombrix::features::liveevents::dailyreward {

class DailyRewardBigPackageController;
class DailyRewardConsumableDataHandler;
class DailyRewardDataModel;
class DailyRewardEventHandler;

class DailyRewardAnalyticsEventHandler {
public:
    static constexpr const char* Source = "DailyReward";

    explicit DailyRewardAnalyticsEventHandler(std::shared_ptr<platform::SignalBus> signalBus)
        : _signalBus(std::move(signalBus)) {}
    // The earn signal of one grant; `rewardStep` + 1 is reported as "RewardStep".
    void DailyRewardEarnVirtualCurrency(const data::ConsumableData& bundle, int rewardStep,
                                        const std::string& itemName);

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
};

struct DailyRewardGrant {
    bool committed = false;
    // The day's bundles merged: what the claim's flight shows.
    std::shared_ptr<data::ConsumableData> dayBundle;
    // A big reward was paid with the day's.
    bool bigRewardAvailable = false;
};

struct DailyRewardClaimServices {
    std::shared_ptr<DailyRewardDataModel> model;
    std::shared_ptr<data::PlayerData> playerData;
    std::shared_ptr<const DailyRewardConsumableDataHandler> dataHandler;
    std::shared_ptr<DailyRewardEventHandler> eventHandler;
    std::shared_ptr<DailyRewardBigPackageController> bigPackageController;
    std::shared_ptr<DailyRewardAnalyticsEventHandler> analytics;
};

// Grants today's reward as above. The streak moves (through the claim event) only when it
// committed.
DailyRewardGrant GrantDailyReward(const DailyRewardClaimServices& services);

}  // namespace ombrix::features::liveevents::dailyreward
