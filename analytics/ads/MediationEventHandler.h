#pragma once
// Reports shown ads and paid ad impressions, one handler per map or game scene. A shown ad sends
// "AdsShow" or "RewardedShow" to the attribution adapter. A paid impression runs, in order: a
// debug line, the ad-revenue report to the attribution SDK, "EventMonetization" (for an
// interstitial only while the pacing rule in force is the per-time one), the analytics service's
// ad-impression event, "custom_ad_impression", "custom_revenue", "custom_revenue_D7" and the
// game-analytics ad event. Nothing is caught: a failing step ends the report.
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/analytics/IAnalyticsEvent.h"
#include "platform/base/Event.h"
#include "platform/di/Lifecycle.h"

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::gameplay::loop {
class AdsController;
class IInterstitialShowCondition;
struct AdRevenueInfo;
}  // namespace ombrix::gameplay::loop

namespace platform::services {
class AttributionSdk;
class GameAnalyticsSdk;
}  // namespace platform::services

namespace ombanalytics {

class MediationEventHandler final : public platform::IDisposable {
public:
    using IAnalyticsEvent = ombrix::systems::analytics::analyticsevent::IAnalyticsEvent;
    using AdRevenueInfo = ombrix::gameplay::loop::AdRevenueInfo;

    // The mediation platform, named the two ways the services know it.
    struct Platform {
        // Settings "ads.adPlatformName" and "ads.attributionMediationNetwork".
        static constexpr const char* NameSetting = "ads.adPlatformName";
        static constexpr const char* AttributionIdSetting = "ads.attributionMediationNetwork";
        // The product name the impression events carry.
        std::string name;
        // The attribution SDK's identifier of the platform.
        std::string attributionId;
        // From the settings.
        static Platform FromSettings();
    };

    // Subscribes to the four events of the ads service. The SDKs may be null: their reports are
    // then not made.
    MediationEventHandler(
        std::shared_ptr<IAnalyticsEvent> firebaseAnalytics, std::shared_ptr<IAnalyticsEvent> appsFlyerAnalytics,
        std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel,
        std::shared_ptr<const ombrix::gameplay::loop::IInterstitialShowCondition> interstitialShowPerTime,
        std::shared_ptr<ombrix::gameplay::loop::AdsController> adsController,
        std::shared_ptr<platform::services::AttributionSdk> attribution,
        std::shared_ptr<platform::services::GameAnalyticsSdk> gameAnalytics, Platform platform);
    MediationEventHandler(const MediationEventHandler&) = delete;
    MediationEventHandler& operator=(const MediationEventHandler&) = delete;

    void Dispose() override;

    void OnInterstitialShow();
    void OnRewardedShow();
    void OnInterstitialRevenuePaidEvent(const AdRevenueInfo& info);
    void OnRewardedAdRevenuePaidEvent(const AdRevenueInfo& info);

private:
    void RevenueSequence(const AdRevenueInfo& info, bool interstitial);
    void ShowEvent(const std::string& name);
    void EventMonetization(const std::string& adType, const std::string& eventType, int32_t timeLag);
    void AdImpressionEvent(const std::string& adFormat, const std::string& networkName, double revenue,
                           const std::string& adUnit);
    void CustomAdImpressionEvent(const std::string& adFormat, const std::string& networkName, double revenue,
                                 const std::string& adUnit, const std::string& networkPlacement,
                                 const std::string& sourceType, const std::string& waterfall);
    void CustomRevenueEvent(const std::string& eventName, double revenue, const std::string& sourceType);

    std::shared_ptr<IAnalyticsEvent> _firebaseAnalytics;
    std::shared_ptr<IAnalyticsEvent> _appsFlyerAnalytics;
    std::shared_ptr<const ombrix::data::CoreDataModel> _coreDataModel;
    std::shared_ptr<const ombrix::gameplay::loop::IInterstitialShowCondition> _interstitialShowPerTime;
    std::shared_ptr<ombrix::gameplay::loop::AdsController> _adsController;
    std::shared_ptr<platform::services::AttributionSdk> attribution_;
    std::shared_ptr<platform::services::GameAnalyticsSdk> gameAnalytics_;
    Platform platform_;
    platform::ConnectionList connections_;
};

}  // namespace ombanalytics
