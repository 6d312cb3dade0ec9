/*
 * Runs the ad life cycle as a loop driven by SDK events. InitializeAsync starts the SDK; the ready
 * event connects the listeners of both formats and queues the first loads, and from then on failed
 * loads, closed ads and display failures each lead to the next load. A show stores the caller's
 * callbacks in members, raises OnAdStarted and hands over to the SDK, whose later events run those
 * callbacks. Each format has one set of stored callbacks, so they belong to the latest show.
 */
#include "store/ads/ApplovinAdsController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "platform/base/Log.h"
#include "platform/base/Settings.h"

namespace ombrix::store::ads {

namespace {

using platform::services::AdFormat;
using platform::services::AdInfo;

constexpr const char* LogName = "ApplovinAdsController | ";

}  // namespace

ApplovinAdsController::Units ApplovinAdsController::UnitsFromSettings() {
    return Units{platform::Settings::getOr("ads.sdkKey", ""), platform::Settings::getOr("ads.interstitialUnit", ""),
                 platform::Settings::getOr("ads.rewardedUnit", "")};
}

ApplovinAdsController::ApplovinAdsController(
    std::shared_ptr<platform::services::AdMediationSdk> sdk,
    std::shared_ptr<gameplay::loop::IInterstitialShowCondition> interstitialShowCondition, platform::FrameTasks& tasks,
    Units units)
    : _sdk(std::move(sdk)),
      _interstitialShowCondition(std::move(interstitialShowCondition)),
      tasks_(tasks),
      units_(std::move(units)) {
    // The members are tested because the parameters were already moved from. Past this point
    // neither pointer is checked again.
    if (!_sdk) throw std::invalid_argument("ApplovinAdsController needs the ad-mediation SDK");
    if (!_interstitialShowCondition) throw std::invalid_argument("ApplovinAdsController needs the pacing rule");
}

ApplovinAdsController::~ApplovinAdsController() = default;

platform::Task<> ApplovinAdsController::InitializeAsync() {
    // A second call returns the task of the first, so the SDK is started once and several callers
    // can wait for it.
    if (started_) return started_->task();
    started_ = std::make_shared<platform::TaskCompletionSource<>>();
    auto task = started_->task();
    // The listener, the delay parameter and the key all come before InitializeSdk, so an SDK that
    // reports ready inside that call is already heard and finds started_ set.
    initialized_ = _sdk->OnSdkInitialized.connect([this] { OnSdkInitialized(); });
    _sdk->SetExtraParameter(DisplayDelayParameter, "false");
    _sdk->SetSdkKey(units_.sdkKey);
    _sdk->InitializeSdk();
    return task;
}

void ApplovinAdsController::OnSdkInitialized() {
    // Dropped first so that a repeated ready report cannot connect the listeners again; each
    // failed load would then count twice and queue two retries.
    initialized_.disconnect();
    platform::Log::info(std::string(LogName) + "SDK initialized");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    // Set before the task completes, so code resumed by the task sees IsInitialized() as true.
    _isInitialized = true;
    if (started_) started_->trySetResult();
}

// The listeners are connected before the first load is queued, so its result is heard. The empty
// unit id in that first load stands for the default unit.
void ApplovinAdsController::InitializeInterstitialAds() {
    auto& events = _sdk->Events(AdFormat::Interstitial);
    heard_ += events.OnLoaded.connect([this](const std::string&, const AdInfo& info) {
        interstitialRetryAttempt = 0;
        platform::Log::info(std::string(LogName) + "Interstitial loaded from " + info.NetworkName);
        OnInterstitialAdLoaded.raise();
    });
    heard_ += events.OnLoadFailed.connect([this](const std::string& unit, const std::string& error) {
        // Counted before the wait is worked out, so the first failure passes 1 and waits 2 s, not
        // 1 s.
        ++interstitialRetryAttempt;
        const double wait = RetryDelay(interstitialRetryAttempt);
        platform::Log::info(std::string(LogName) + "Interstitial failed to load with error code: " + error +
                            ", retrying in " + std::to_string(static_cast<int>(wait)) + " s");
        TryLoadInterstitial(unit, wait);
    });
    heard_ += events.OnDisplayed.connect([](const std::string&, const AdInfo&) {
        platform::Log::info(std::string(LogName) + "Interstitial displayed");
    });
    // A display failure neither raises OnInterstitialAdShown nor calls AdShownActions, so it does
    // not restart the pacing. The next load is asked for inside this handler, because a delay of 0
    // skips the timer.
    heard_ += events.OnDisplayFailed.connect([this](const std::string& unit, const std::string& error, const AdInfo&) {
        platform::Log::warning(std::string(LogName) + "Interstitial failed to display with error code: " + error);
        if (OnInterstitialFailEvent) OnInterstitialFailEvent();
        OnAdCompleted.raise();
        TryLoadInterstitial(unit, 0);
    });
    // The pacing rule is told before OnAdCompleted is raised, so a listener that resumes the game
    // there finds the rule already informed. The caller's callback comes ahead of both.
    heard_ += events.OnHidden.connect([this](const std::string& unit, const AdInfo&) {
        platform::Log::info(std::string(LogName) + "Interstitial hidden");
        if (OnInterstitialDismissEvent) OnInterstitialDismissEvent();
        OnInterstitialAdShown.raise();
        _interstitialShowCondition->AdShownActions();
        OnAdCompleted.raise();
        TryLoadInterstitial(unit, InterstitialReloadDelay);
    });
    heard_ += events.OnRevenuePaid.connect([this](const std::string&, const AdInfo& info) {
        platform::Log::info(std::string(LogName) + "Interstitial revenue paid");
        OnInterstitialRevenuePaid.raise(RevenueInfoOf(info));
    });
    TryLoadInterstitial({}, FirstInterstitialLoadDelay);
}

void ApplovinAdsController::InitializeRewardedAds() {
    auto& events = _sdk->Events(AdFormat::Rewarded);
    heard_ += events.OnLoaded.connect([this](const std::string&, const AdInfo& info) {
        rewardedRetryAttempt = 0;
        platform::Log::info(std::string(LogName) + "Rewarded ad loaded from " + info.NetworkName);
        OnRewardedAdLoaded.raise();
    });
    heard_ += events.OnLoadFailed.connect([this](const std::string& unit, const std::string& error) {
        ++rewardedRetryAttempt;
        const double wait = RetryDelay(rewardedRetryAttempt);
        platform::Log::info(std::string(LogName) + "Rewarded ad failed to load with error code: " + error +
                            ", retrying in " + std::to_string(static_cast<int>(wait)) + " s");
        TryLoadRewarded(unit, wait);
    });
    heard_ += events.OnDisplayFailed.connect([this](const std::string& unit, const std::string& error, const AdInfo&) {
        OnClaimReward = nullptr;
        platform::Log::warning(std::string(LogName) + "Rewarded ad failed to display with error code: " + error);
        // Taken before the call: the failure step may start another ad, whose steps must stay.
        auto fail = std::exchange(OnRewardedFail, nullptr);
        if (fail) fail();
        TryLoadRewarded(unit, 0);
        OnAdCompleted.raise();
    });
    heard_ += events.OnDisplayed.connect([this](const std::string&, const AdInfo&) {
        platform::Log::info(std::string(LogName) + "Rewarded ad displayed: " + _rewardedVideoTag);
    });
    heard_ += events.OnClicked.connect(
        [](const std::string&, const AdInfo&) { platform::Log::info(std::string(LogName) + "Rewarded ad clicked"); });
    // The flag is set before the claim runs, because the claim may start another ad and
    // ShowRewardedAds resets the flag for it. The claim does not wait for the ad to close.
    heard_ += events.OnRewardReceived.connect([this](const std::string&, const AdInfo&) {
        platform::Log::info(std::string(LogName) + "Rewarded ad received reward: " + _rewardedVideoTag);
        _receiveReward = true;
        ClaimReward();
    });
    // Neither callback runs here; after a close without a reward both stay stored until
    // ShowRewardedAds clears them for the next ad.
    heard_ += events.OnHidden.connect([this](const std::string& unit, const AdInfo&) {
        OnAdCompleted.raise();
        OnRewardedAdShown.raise();
        _interstitialShowCondition->AdShownActions();
        platform::Log::info(std::string(LogName) + "Rewarded ad hidden, reward " +
                            (_receiveReward ? "received" : "not received") + ": " + _rewardedVideoTag);
        TryLoadRewarded(unit, 0);
    });
    heard_ += events.OnRevenuePaid.connect([this](const std::string&, const AdInfo& info) {
        platform::Log::info(std::string(LogName) + "Rewarded ad revenue paid: " + _rewardedVideoTag);
        OnRewardedRevenuePaid.raise(RevenueInfoOf(info));
    });
    TryLoadRewarded({}, FirstRewardedLoadDelay);
}

// The exponent is capped, not the result: attempts 6 and 60 both give 2^6 = 64 s.
double ApplovinAdsController::RetryDelay(int attempt) { return std::pow(2.0, std::min(MaxRetryExponent, attempt)); }

// Runs load after the wait, or inside this call when the wait is under a millisecond: 0.0004 s
// becomes 0, while 2 s goes to the timer. Callers must therefore expect that the load may happen
// before After returns.
void ApplovinAdsController::After(double seconds, std::function<void()> load) {
    // The wait is counted in whole milliseconds, the fraction below dropped.
    const double wait = std::floor(seconds * 1000.0) / 1000.0;
    if (wait <= 0) {
        load();
        return;
    }
    // Finished waits are removed here and not in the timer's callback, which only sets the flag,
    // so no timer connection is destroyed while its own callback runs. With A fired and B pending,
    // adding C leaves B and C.
    std::erase_if(waits_, [](const Wait& pending) { return *pending.fired; });
    auto fired = std::make_shared<bool>(false);
    auto timer = tasks_.schedule(wait, platform::DelayType::Realtime, [fired, load = std::move(load)] {
        *fired = true;
        load();
    });
    waits_.push_back(Wait{std::move(timer), std::move(fired)});
}

// The unit is copied into the lambda because the caller's string may be gone when the timer fires,
// up to 64 s later.
void ApplovinAdsController::TryLoadInterstitial(const std::string& adUnitId, double retryDelay) {
    const std::string unit = adUnitId.empty() ? units_.interstitial : adUnitId;
    After(retryDelay, [this, unit] { LoadInterstitialAds(unit); });
}

void ApplovinAdsController::TryLoadRewarded(const std::string& adUnitId, double retryDelay) {
    const std::string unit = adUnitId.empty() ? units_.rewarded : adUnitId;
    After(retryDelay, [this, unit] { LoadRewardedAds(unit); });
}

void ApplovinAdsController::LoadInterstitialAds(const std::string& adUnitId) {
    const std::string unit = adUnitId.empty() ? units_.interstitial : adUnitId;
    platform::Log::info(std::string(LogName) + "Loading interstitial " + unit);
    _sdk->Load(AdFormat::Interstitial, unit);
}

void ApplovinAdsController::LoadRewardedAds(const std::string& adUnitId) {
    const std::string unit = adUnitId.empty() ? units_.rewarded : adUnitId;
    platform::Log::info(std::string(LogName) + "Loading rewarded ad " + unit);
    _sdk->Load(AdFormat::Rewarded, unit);
}

bool ApplovinAdsController::IsInterstitialAdReady(const std::string& adUnitId) const {
    return _sdk->IsReady(AdFormat::Interstitial, adUnitId.empty() ? units_.interstitial : adUnitId);
}

bool ApplovinAdsController::IsRewardedAdReady(const std::string& adUnitId) const {
    return _sdk->IsReady(AdFormat::Rewarded, adUnitId.empty() ? units_.rewarded : adUnitId);
}

// Two gates come before a show: the pacing rule, then readiness. A refusal by the rule ends the
// call without asking for a load; a missing ad asks for one at once and then reports the failure.
void ApplovinAdsController::ShowInterstitialAds(std::function<void()> OnSuccessCallback,
                                                std::function<void()> OnFailedCallback, const std::string& adUnitId,
                                                const std::string& _tag) {
    const std::string unit = adUnitId.empty() ? units_.interstitial : adUnitId;
    if (!_interstitialShowCondition->ShowInterstitial(_tag)) {
        if (OnFailedCallback) OnFailedCallback();
        return;
    }
    if (!IsInterstitialAdReady(unit)) {
        TryLoadInterstitial(unit, 0);
        platform::Log::info(std::string(LogName) + "Interstitial not ready: " + _tag);
        if (OnFailedCallback) OnFailedCallback();
        return;
    }
    platform::Log::info(std::string(LogName) + "Interstitial shows: " + _tag);
    // Stored only after both gates, so a refused call leaves the callbacks of an earlier ad
    // untouched.
    OnInterstitialDismissEvent = std::move(OnSuccessCallback);
    OnInterstitialFailEvent = std::move(OnFailedCallback);
    // Raised before the SDK is asked: an SDK that ends the ad inside the call must find the game
    // already paused, or its end would be undone by the start.
    OnAdStarted.raise();
    _sdk->Show(AdFormat::Interstitial, unit, _tag);
}

void ApplovinAdsController::ShowRewardedAds(std::function<void()> onClaimReward, std::function<void()> onClaimFail,
                                            const std::string& adUnitId, const std::string& _tag) {
    const std::string unit = adUnitId.empty() ? units_.rewarded : adUnitId;
    _rewardedVideoTag = _tag;
    platform::Log::info(std::string(LogName) + "rewarded ad placement: " + _tag);
    if (!IsRewardedAdReady(unit)) {
        platform::Log::info(std::string(LogName) + "Rewarded ad not ready: " + _tag);
        if (onClaimFail) onClaimFail();
        TryLoadRewarded({}, 0);
        return;
    }
    _receiveReward = false;
    // Must come before the two assignments, or it would wipe them; and both must be in place
    // before Show, since the SDK may report the reward inside that call.
    ClearEvents();
    OnClaimReward = std::move(onClaimReward);
    OnRewardedFail = std::move(onClaimFail);
    platform::Log::info(std::string(LogName) + "Rewarded ad shows: " + _tag);
    OnAdStarted.raise();
    _sdk->Show(AdFormat::Rewarded, unit, _tag);
}

// A second reward report for the same ad finds no stored step and does nothing.
void ApplovinAdsController::ClaimReward() {
    // The steps are cleared before the claim runs: a later display failure of the same ad cannot
    // also run the failure step, and the claim may start another ad.
    auto claim = std::exchange(OnClaimReward, nullptr);
    ClearEvents();
    if (claim) claim();
}

// Drops the steps of both formats, so a rewarded show also forgets an interstitial's callbacks;
// ShowInterstitialAds replaces only its own two.
void ApplovinAdsController::ClearEvents() {
    OnClaimReward = nullptr;
    OnRewardedFail = nullptr;
    OnInterstitialDismissEvent = nullptr;
    OnInterstitialFailEvent = nullptr;
}

// The values go in by position, so their order must follow AdRevenueInfo. The country is the one
// value asked of the SDK at the time of the report; the others come from info.
gameplay::loop::AdRevenueInfo ApplovinAdsController::RevenueInfoOf(const AdInfo& info) const {
    return gameplay::loop::AdRevenueInfo{info.AdUnitIdentifier, info.Format,         info.NetworkName,
                                         info.NetworkPlacement, info.Placement,      info.CreativeIdentifier,
                                         info.WaterfallName,    _sdk->CountryCode(), info.Revenue};
}

}  // namespace ombrix::store::ads
