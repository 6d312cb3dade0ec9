/*
 * Turns the ads controller's four signals into analytics events. A shown ad becomes a small event
 * for the attribution adapter, while a paid ad runs through RevenueSequence, which reports the
 * same payment to the attribution SDK, the Firebase adapter and the game analytics SDK. Both SDKs
 * are optional and are skipped when null; the adapters, the progress model and the ads controller
 * are used without a check and must be present. Listening starts in the constructor and ends when
 * the connections are cleared.
 */
#include "analytics/ads/MediationEventHandler.h"

#include <fmt/format.h>

#include "analytics/LevelPairs.h"
#include "foundation/analytics/EventListsData.h"
#include "foundation/data/CoreDataModel.h"
#include "gameplay/integration/GameplayData.h"
#include "gameplay/loop/ports/AdsController.h"
#include "platform/base/Log.h"
#include "platform/base/Settings.h"
#include "platform/services/AnalyticsSdk.h"

namespace ombanalytics {

using ombrix::systems::analytics::analyticsevent::EventData;
using ombrix::systems::analytics::analyticsevent::EventListsData;
using platform::services::AnalyticsSdk;

// Each setting has a fallback, so a missing one does not stop the handler from being made.
MediationEventHandler::Platform MediationEventHandler::Platform::FromSettings() {
    return {platform::Settings::getOr(NameSetting, ""), platform::Settings::getOr(AttributionIdSetting, "")};
}

MediationEventHandler::MediationEventHandler(
    std::shared_ptr<IAnalyticsEvent> firebaseAnalytics, std::shared_ptr<IAnalyticsEvent> appsFlyerAnalytics,
    std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel,
    std::shared_ptr<const ombrix::gameplay::loop::IInterstitialShowCondition> interstitialShowPerTime,
    std::shared_ptr<ombrix::gameplay::loop::AdsController> adsController,
    std::shared_ptr<platform::services::AttributionSdk> attribution,
    std::shared_ptr<platform::services::GameAnalyticsSdk> gameAnalytics, Platform platform)
    : _firebaseAnalytics(std::move(firebaseAnalytics)),
      _appsFlyerAnalytics(std::move(appsFlyerAnalytics)),
      _coreDataModel(std::move(coreDataModel)),
      _interstitialShowPerTime(std::move(interstitialShowPerTime)),
      _adsController(std::move(adsController)),
      attribution_(std::move(attribution)),
      gameAnalytics_(std::move(gameAnalytics)),
      platform_(std::move(platform)) {
    // The member is used because the parameter of nearly the same name has already been moved
    // from. The callbacks below capture this, so the connections must not outlast the handler.
    auto& ads = *_adsController;
    connections_ += ads.OnInterstitialRevenuePaid.connect(
        [this](const AdRevenueInfo& info) { OnInterstitialRevenuePaidEvent(info); });
    connections_ += ads.OnInterstitialAdShown.connect([this] { OnInterstitialShow(); });
    connections_ +=
        ads.OnRewardedRevenuePaid.connect([this](const AdRevenueInfo& info) { OnRewardedAdRevenuePaidEvent(info); });
    connections_ += ads.OnRewardedAdShown.connect([this] { OnRewardedShow(); });
}

// Dropping the connections ends all reporting, since the signals are the only way into the private
// sending methods from here; the services themselves stay held.
void MediationEventHandler::Dispose() { connections_.clear(); }

// Show events carry one text pair and go to the attribution adapter alone, not to Firebase.
void MediationEventHandler::ShowEvent(const std::string& name) {
    auto texts = std::make_shared<EventListsData::TextList>();
    texts->emplace_back("DefaultValue", "1");
    _appsFlyerAnalytics->SendEvent(EventData(name, std::move(texts), nullptr, nullptr));
}

void MediationEventHandler::OnInterstitialShow() { ShowEvent("AdsShow"); }
void MediationEventHandler::OnRewardedShow() { ShowEvent("RewardedShow"); }

void MediationEventHandler::OnInterstitialRevenuePaidEvent(const AdRevenueInfo& info) { RevenueSequence(info, true); }
void MediationEventHandler::OnRewardedAdRevenuePaidEvent(const AdRevenueInfo& info) { RevenueSequence(info, false); }

// A rewarded payment sends five events to the Firebase adapter: the monetization event, two
// impressions and two revenue events. An interstitial sends the same five, or four when no
// time-based show condition is available.
void MediationEventHandler::RevenueSequence(const AdRevenueInfo& info, bool interstitial) {
    platform::Log::debug(fmt::format(
        "MediationEventHandler | {} revenue paid: Revenue {}, CountryCode {}, NetworkName {}, NetworkPlacement {}, "
        "AdUnitIdentifier {}, CreativeIdentifier {}, Placement {}",
        interstitial ? "Interstitial" : "Rewarded", info.Revenue, info.CountryCode, info.NetworkName,
        info.NetworkPlacement, info.AdUnitIdentifier, info.CreativeIdentifier, info.Placement));
    if (attribution_)
        attribution_->LogAdRevenue(info.NetworkName, platform_.attributionId, "USD", info.Revenue,
                                   {{"country", info.CountryCode},
                                    {"ad_unit", info.AdUnitIdentifier},
                                    {"ad_type", interstitial ? "Interstitial" : "Rewarded"},
                                    {"placement", info.Placement}});
    // The events use the lower-case format name, while the log and the attribution call use the
    // capitalised one, so the two spellings are not interchangeable.
    const std::string adFormat = interstitial ? "interstitial" : "rewarded";
    if (!interstitial) {
        // Rewarded ads have no pacing time, and the -1 makes EventMonetization leave "TimeLag"
        // out.
        EventMonetization(adFormat, info.Placement, -1);
    } else if (const auto condition = _adsController->InterstitialShowCondition()) {
        if (const auto* perTime = condition->AsShowPerTime())
            EventMonetization(adFormat, info.Placement, static_cast<int32_t>(perTime->GetCalculatedAdsTime()));
    }
    AdImpressionEvent(adFormat, info.NetworkName, info.Revenue, info.AdUnitIdentifier);
    CustomAdImpressionEvent(adFormat, info.NetworkName, info.Revenue, info.AdUnitIdentifier, info.NetworkPlacement,
                            info.Placement, info.Waterfall);
    // Both events carry the same amount and differ only in name, with the ad's placement as their
    // source type.
    CustomRevenueEvent("custom_revenue", info.Revenue, info.Placement);
    CustomRevenueEvent("custom_revenue_D7", info.Revenue, info.Placement);
    if (gameAnalytics_) {
        using Sdk = platform::services::GameAnalyticsSdk;
        gameAnalytics_->NewAdEvent(Sdk::AdAction::Show,
                                   interstitial ? Sdk::AdType::Interstitial : Sdk::AdType::RewardedVideo,
                                   info.NetworkName, info.Placement);
    }
}

// The level pairs are written out here and not taken from AddRevenueLevelPairs, because this event
// puts the play attempt among them and has "SubLevel" ahead of the level name.
void MediationEventHandler::EventMonetization(const std::string& adType, const std::string& eventType,
                                              int32_t timeLag) {
    auto texts = std::make_shared<EventListsData::TextList>();
    texts->emplace_back("ParameterAdType", adType);
    texts->emplace_back("ParameterEventType", eventType);
    const auto& core = *_coreDataModel;
    auto integers = std::make_shared<EventListsData::LongList>();
    integers->emplace_back(AnalyticsSdk::ParameterLevel, core.currentLevel());
    integers->emplace_back("RevisionNumber", core.currentLevelRevision());
    // The stored attempt is one lower than the number reported: 0 is sent as 1. It is widened to
    // 64 bits before the addition, so the sum is not limited to the range of a narrower type.
    integers->emplace_back("LevelPlayAttempt",
                           int64_t{ombrix::gameplay::integration::GameplayDataModel::PlayAttempt} + 1);
    integers->emplace_back("SubLevel", core.currentLevelSubLevels());
    integers->emplace_back(AnalyticsSdk::ParameterLevelName, 0);
    // Zero is a real lag and is sent; only negative values count as absent.
    if (timeLag >= 0) integers->emplace_back("TimeLag", timeLag);
    _firebaseAnalytics->SendEvent(EventData("EventMonetization", std::move(texts), std::move(integers), nullptr));
}

// This is the SDK's own ad impression event, built from its named parameters. It has no level
// context, hence the null integer list; CustomAdImpressionEvent carries that for the same payment.
void MediationEventHandler::AdImpressionEvent(const std::string& adFormat, const std::string& networkName,
                                              double revenue, const std::string& adUnit) {
    auto texts = std::make_shared<EventListsData::TextList>();
    texts->emplace_back(AnalyticsSdk::ParameterAdPlatform, platform_.name);
    texts->emplace_back(AnalyticsSdk::ParameterAdSource, networkName);
    texts->emplace_back(AnalyticsSdk::ParameterAdUnitName, adUnit);
    texts->emplace_back(AnalyticsSdk::ParameterAdFormat, adFormat);
    texts->emplace_back(AnalyticsSdk::ParameterCurrency, "USD");
    auto decimals = std::make_shared<EventListsData::DoubleList>();
    decimals->emplace_back(AnalyticsSdk::ParameterValue, revenue);
    _firebaseAnalytics->SendEvent(
        EventData(AnalyticsSdk::EventAdImpression, std::move(texts), nullptr, std::move(decimals)));
}

void MediationEventHandler::CustomAdImpressionEvent(const std::string& adFormat, const std::string& networkName,
                                                    double revenue, const std::string& adUnit,
                                                    const std::string& networkPlacement, const std::string& sourceType,
                                                    const std::string& waterfall) {
    auto texts = std::make_shared<EventListsData::TextList>();
    texts->emplace_back(AnalyticsSdk::ParameterAdPlatform, platform_.name);
    texts->emplace_back(AnalyticsSdk::ParameterAdSource, networkName);
    texts->emplace_back(AnalyticsSdk::ParameterAdFormat, adFormat);
    texts->emplace_back(AnalyticsSdk::ParameterCurrency, "USD");
    texts->emplace_back(AnalyticsSdk::ParameterAdUnitName, adUnit);
    texts->emplace_back("NetworkPlacement", networkPlacement);
    texts->emplace_back("SourceType", sourceType);
    texts->emplace_back("Waterfall", waterfall);
    auto integers = std::make_shared<EventListsData::LongList>();
    AddRevenueLevelPairs(*integers, *_coreDataModel);
    // The version follows the four level pairs. It is read from the condition given at
    // construction, and 0 stands in when there was none.
    integers->emplace_back("data_version", _interstitialShowPerTime ? _interstitialShowPerTime->DataVersion() : 0);
    auto decimals = std::make_shared<EventListsData::DoubleList>();
    decimals->emplace_back(AnalyticsSdk::ParameterValue, revenue);
    _firebaseAnalytics->SendEvent(
        EventData("custom_ad_impression", std::move(texts), std::move(integers), std::move(decimals)));
}

void MediationEventHandler::CustomRevenueEvent(const std::string& eventName, double revenue,
                                               const std::string& sourceType) {
    // The fixed "ad" source is what sets these events apart from other revenue sent through the
    // shared helper.
    SendCustomRevenueEvent(*_firebaseAnalytics, *_coreDataModel, eventName, "ad", revenue, sourceType);
}

}  // namespace ombanalytics
