/*
 * Starts three coroutines, one for each settings object, as soon as a stored segment or a report
 * of deep-link values allows it. Each reads the label from the preferences, waits for the load its
 * settings already have, and starts a new load with that label. The coroutines own shared pointers
 * to what they use and do not touch the bridge, so Dispose stops further reports from starting
 * loads but leaves running ones alone.
 */
#include "app/middlemen/DeepLinkMiddleMan.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "foundation/async/TaskExtensions.h"
#include "foundation/sdk/AnalyticsSdkScripts.h"
#include "platform/base/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace velmora::app {

namespace {

using SegmentSettings = std::shared_ptr<ombrix::gameplay::integration::SegmentSettingsLoad>;
using UserProperty = std::shared_ptr<ombrix::gameplay::integration::AnalyticsUserProperty>;

// A routine that failed before its first wait has ended already, which the fire-and-forget helper
// leaves unsaid: its error is logged here.
void StartUnawaited(platform::Task<> task) {
    // The error is read before the task is moved away below; an ended task has nothing left to
    // run, so it is not handed on.
    if (task.valid() && task.isFaulted()) {
        platform::Log::exception(platform::describeError(task.error()));
        return;
    }
    ombrix::utilities::common::extensions::async::TaskExtensions::FireAndForget(std::move(task));
}

std::string DeepLinkLabel() { return platform::PlayerPrefs::GetString(DeepLinkMiddleMan::DeepLinkUserSegment, ""); }

// The settings' own running or last load comes first, so the segment's load is not refused as a
// second one.
platform::Task<> WaitForLoad(const SegmentSettings& settings) {
    // The settings are taken by reference, which holds because the calling coroutine keeps its own
    // pointer in its frame while it awaits this one. A task that is not valid means there is no
    // load to wait for.
    platform::Task<> running = settings->InitializeTask();
    if (running.valid()) co_await running;
}

platform::Task<> LoadInterstitialPacing(SegmentSettings pacing, UserProperty analytics) {
    // Both values are read before the wait, so a preference changed during it does not reach this
    // load or the properties.
    const std::string label = DeepLinkLabel();
    const std::string campaignSource = platform::PlayerPrefs::GetString(DeepLinkMiddleMan::DeepLinkCampaignSource, "");
    platform::Task<> waited = WaitForLoad(pacing);
    co_await waited;
    platform::Log::info("Deeplink middle man deeplink label " + label);
    // The load is started but not awaited, so the properties below are written without waiting for
    // its result.
    StartUnawaited(pacing->LoadData(label));
    if (analytics) {
        analytics->SetUserProperty("DeepLinkLabel", label);
        analytics->SetUserProperty("DeepLinkCampaignSource", campaignSource);
    }
}

platform::Task<> LoadRewardedAds(SegmentSettings rewardedAds) {
    const std::string label = DeepLinkLabel();
    platform::Task<> waited = WaitForLoad(rewardedAds);
    co_await waited;
    platform::Log::info("Deeplink middle man deeplink label (rewarded)" + label);
    StartUnawaited(rewardedAds->LoadData(label));
}

platform::Task<> LoadShopRewards(SegmentSettings shopRewards) {
    const std::string label = DeepLinkLabel();
    platform::Task<> waited = WaitForLoad(shopRewards);
    co_await waited;
    StartUnawaited(shopRewards->LoadData(label));
}

}  // namespace

DeepLinkMiddleMan::DeepLinkMiddleMan(
    std::shared_ptr<ombrix::gameplay::loop::IInterstitialShowCondition> interstitialShowCondition,
    std::shared_ptr<ombrix::services::AppsFlyerSdkScript> appsFlyerSdkScript,
    std::shared_ptr<ombrix::gameplay::integration::RewardedAdsRemoteConfigManager> rewardedAds,
    std::shared_ptr<ombrix::store::ShopRewardsManager> shopRewardsManager,
    std::shared_ptr<ombrix::gameplay::integration::AnalyticsUserProperty> analytics)
    : _interstitialShowCondition(std::move(interstitialShowCondition)),
      _appsFlyerSdkScript(std::move(appsFlyerSdkScript)),
      _rewardedAds(std::move(rewardedAds)),
      _shopRewardsManager(std::move(shopRewardsManager)),
      _analytics(std::move(analytics)) {
    // The attribution script and the analytics may be null: without the script no report can start
    // the loads, and without the analytics the pacing still loads but no property is written.
    if (!_interstitialShowCondition || !_rewardedAds || !_shopRewardsManager)
        throw std::invalid_argument("DeepLinkMiddleMan needs the pacing, rewarded-ads and shop-rewards settings");
    // The presence of the key decides, not its text. The early return leaves the report
    // unconnected, so the loads start once for this object.
    if (platform::PlayerPrefs::HasKey(DeepLinkUserSegment)) {
        LoadSegments();
        return;
    }
    // The connection stays after the first report, so a further one starts the three loads again
    // until Dispose.
    if (_appsFlyerSdkScript)
        deepLinkValuesSet_ = _appsFlyerSdkScript->OnDeepLinkValuesSet.connect([this] { LoadSegments(); });
}

void DeepLinkMiddleMan::Dispose() { deepLinkValuesSet_.disconnect(); }

void DeepLinkMiddleMan::LoadSegments() {
    // The order of these calls carries no dependency, since none of the routines uses a result of
    // another.
    StartUnawaited(LoadInterstitialPacing(_interstitialShowCondition, _analytics));
    StartUnawaited(LoadRewardedAds(_rewardedAds));
    StartUnawaited(LoadShopRewards(_shopRewardsManager));
}

}  // namespace velmora::app
