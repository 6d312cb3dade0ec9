/*
 * Pays the current day in one pass: bundle lists are merged, added to one change set, committed to
 * the inventory, and then reported and recorded. Everything after the commit depends on its
 * success. The day's bundles and the streak are read before the claim event is fired, because that
 * event moves the streak.
 */
#include "features/live_events/daily_reward/DailyRewardClaim.h"

#include <utility>
#include <vector>

#include "features/live_events/daily_reward/DailyRewardData.h"
#include "features/live_events/daily_reward/DailyRewardDataModel.h"
#include "features/live_events/daily_reward/DailyRewardRules.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/data/PlayerData.h"
#include "foundation/data/Transaction.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"

namespace ombrix::features::liveevents::dailyreward {

namespace {

namespace analyticsevent = systems::analytics::analyticsevent;

// Sums into a new object, so the record's shared bundles are left as they are. Null entries are
// skipped, and an empty list gives an empty bundle, not null, so callers can dereference the
// result.
std::shared_ptr<data::ConsumableData> MergedBundles(const Bundles& bundles) {
    auto merged = std::make_shared<data::ConsumableData>();
    for (const auto& bundle : bundles)
        if (bundle) merged->Add(*bundle);
    return merged;
}

}  // namespace

void DailyRewardAnalyticsEventHandler::DailyRewardEarnVirtualCurrency(const data::ConsumableData& bundle,
                                                                      int rewardStep, const std::string& itemName) {
    if (!_signalBus) return;
    signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency earned;
    earned.Source = Source;
    earned.ConsumableData = bundle.Copy();
    // The step is widened before 1 is added: a streak of 4 before the claim is reported as
    // RewardStep 5.
    earned.EventListsData = std::make_shared<analyticsevent::EventListsData>(
        std::make_shared<analyticsevent::EventListsData::TextList>(
            analyticsevent::EventListsData::TextList{{"item_name", itemName}, {"RewardType", "Free"}}),
        std::make_shared<analyticsevent::EventListsData::LongList>(
            analyticsevent::EventListsData::LongList{{"RewardStep", static_cast<int64_t>(rewardStep) + 1}}),
        nullptr);
    _signalBus->Fire(earned);
}

// The model and the data handler must be set; the other services may be null. Missing player data
// or inventory takes the same path as a refused commit.
DailyRewardGrant GrantDailyReward(const DailyRewardClaimServices& services) {
    DailyRewardGrant grant;
    grant.dayBundle = MergedBundles(services.dataHandler->GetCurrentIndexReward());
    const int32_t streakBefore = services.model->DailyRewardStreak();
    grant.bigRewardAvailable =
        services.bigPackageController && services.bigPackageController->CalculateBigPackageData();
    std::shared_ptr<data::ConsumableData> bigBundle;
    if (grant.bigRewardAvailable)
        bigBundle = MergedBundles(services.bigPackageController->GetAvailableBigDailyReward());
    // One change of the inventory for both, so a grant is never half paid.
    data::ConsumableData changeSet;
    changeSet.Add(*grant.dayBundle);
    if (bigBundle) changeSet.Add(*bigBundle);
    const auto& inventory = services.playerData ? services.playerData->consumableData() : nullptr;
    if (!inventory || !data::Transaction<data::ConsumableData>(*inventory).AddThenCommit(changeSet)) {
        platform::Log::error(data::transactionFailedLine("DailyRewardClaimButtonListener", "ClaimTreasureRewards") +
                             " The day's reward stays claimable.");
        // The calculation above may have set this already, but nothing was paid. The merged day
        // bundle stays in the result.
        grant.bigRewardAvailable = false;
        return grant;
    }
    grant.committed = true;
    if (services.analytics) {
        services.analytics->DailyRewardEarnVirtualCurrency(*grant.dayBundle, streakBefore, "DailyReward");
        // The handler adds 1 to the step, so level 7 is passed as 6 and reported as 7. A non-null
        // big bundle implies that the controller exists.
        if (bigBundle)
            services.analytics->DailyRewardEarnVirtualCurrency(
                *bigBundle, services.bigPackageController->GetBigDailyRewardLevel() - 1, "DailyRewardBonus");
    }
    // Set before the event, so its listeners find the day already claimed.
    services.model->SetIsDailyRewardClaimed(true);
    services.model->SetIsDailyRewardReady(true);
    if (services.eventHandler) services.eventHandler->FireRewardClaimed();
    return grant;
}

}  // namespace ombrix::features::liveevents::dailyreward
