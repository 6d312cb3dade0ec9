#pragma once
// Reports the app's start to the attribution service: once the analytics SDK's start and then
// the attribution script's start have ended, "AppLaunch" ("DefaultValue" = "1") goes through the
// attribution adapter, once per handler. A failed start ends the wait without the event, and the
// failure is logged by the fire-and-forget.
#include <memory>

#include "foundation/analytics/IAnalyticsEvent.h"
#include "platform/task/Task.h"

namespace ombrix::services {
class AppsFlyerSdkScript;
}  // namespace ombrix::services

namespace ombrix::utilities::common {
class IInitializeAsync;
}  // namespace ombrix::utilities::common

namespace ombanalytics {

class AppOpenAndAdIDHandler {
public:
    using IAnalyticsEvent = ombrix::systems::analytics::analyticsevent::IAnalyticsEvent;

    // `analytics` is kept and not used: the event is the attribution service's.
    AppOpenAndAdIDHandler(std::shared_ptr<IAnalyticsEvent> analytics,
                          std::shared_ptr<ombrix::utilities::common::IInitializeAsync> firebaseInitializer,
                          std::shared_ptr<ombrix::services::AppsFlyerSdkScript> appsFlyerScript,
                          std::shared_ptr<IAnalyticsEvent> appsFlyerAnalyticsEvent);
    AppOpenAndAdIDHandler(const AppOpenAndAdIDHandler&) = delete;
    AppOpenAndAdIDHandler& operator=(const AppOpenAndAdIDHandler&) = delete;

private:
    // The starts are awaited on services the handler shares, so a handler that is gone when they
    // end is simply not there to send.
    static platform::Task<> Init(std::shared_ptr<ombrix::utilities::common::IInitializeAsync> firebaseInitializer,
                                 std::shared_ptr<ombrix::services::AppsFlyerSdkScript> appsFlyerScript,
                                 std::weak_ptr<IAnalyticsEvent> appsFlyerAnalyticsEvent, std::weak_ptr<int> alive);
    static void SendAppLaunchEvent(IAnalyticsEvent& appsFlyerAnalyticsEvent);

    std::shared_ptr<IAnalyticsEvent> _analytics;
    std::shared_ptr<IAnalyticsEvent> _appsFlyerAnalyticsEvent;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace ombanalytics
