#pragma once
// The plain adapter of one analytics service over the device's analytics SDK: every event goes to
// the SDK as it is, named by the adapter's service, with its text, integer and decimal parameters
// in that order. The game binds one per service id (the main analytics service, the attribution
// service, the game-analytics service).
#include <memory>
#include <string>

#include "foundation/analytics/IAnalyticsEvent.h"

namespace platform::services {
class AnalyticsSdk;
}  // namespace platform::services

namespace ombrix::analytics {

class SdkAnalyticsEvent final : public IAnalyticsEvent {
public:
    // The services' names in the SDK's record.
    static constexpr const char* FirebaseService = "Firebase";
    static constexpr const char* AppsFlyerService = "AppsFlyer";
    static constexpr const char* GameAnalyticsService = "GameAnalytics";
    // The ids the attribution and game-analytics adapters are bound under; the main one has none.
    static constexpr const char* AppsFlyerId = "AppsFlyerAnalyticsEvent";
    static constexpr const char* GameAnalyticsId = "GameAnalyticsEvent";

    SdkAnalyticsEvent(std::shared_ptr<platform::services::AnalyticsSdk> sdk, std::string service)
        : sdk_(std::move(sdk)), service_(std::move(service)) {}

    void SendEvent(const EventData& eventData) override;
    const std::string& service() const { return service_; }

private:
    std::shared_ptr<platform::services::AnalyticsSdk> sdk_;
    std::string service_;
};

}  // namespace ombrix::analytics
