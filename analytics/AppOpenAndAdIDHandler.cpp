/*
 * Runs a fire-and-forget coroutine from the constructor that awaits two service starts, one after
 * the other, and then sends one launch event. The coroutine is static and gets shared pointers to
 * the services but weak ones to the adapter and to the handler's life token, so a slow start does
 * not prolong the handler's life.
 */
#include "analytics/AppOpenAndAdIDHandler.h"

#include "foundation/async/IInitializeAsync.h"
#include "foundation/async/TaskExtensions.h"
#include "foundation/sdk/AnalyticsSdkScripts.h"

namespace ombanalytics {

using ombrix::systems::analytics::analyticsevent::EventData;
using ombrix::systems::analytics::analyticsevent::EventListsData;

AppOpenAndAdIDHandler::AppOpenAndAdIDHandler(
    std::shared_ptr<IAnalyticsEvent> analytics,
    std::shared_ptr<ombrix::utilities::common::IInitializeAsync> firebaseInitializer,
    std::shared_ptr<ombrix::services::AppsFlyerSdkScript> appsFlyerScript,
    std::shared_ptr<IAnalyticsEvent> appsFlyerAnalyticsEvent)
    : _analytics(std::move(analytics)), _appsFlyerAnalyticsEvent(std::move(appsFlyerAnalyticsEvent)) {
    // The token alive_ is already set here, since default member initializers run before the
    // constructor's body.
    ombrix::utilities::common::extensions::async::TaskExtensions::FireAndForget(
        Init(std::move(firebaseInitializer), std::move(appsFlyerScript), _appsFlyerAnalyticsEvent, alive_));
}

platform::Task<> AppOpenAndAdIDHandler::Init(
    std::shared_ptr<ombrix::utilities::common::IInitializeAsync> firebaseInitializer,
    std::shared_ptr<ombrix::services::AppsFlyerSdkScript> appsFlyerScript,
    std::weak_ptr<IAnalyticsEvent> appsFlyerAnalyticsEvent, std::weak_ptr<int> alive) {
    const platform::Task<> analyticsStart = firebaseInitializer->InitializeAsync();
    co_await analyticsStart;
    const platform::Task<> scriptStart = appsFlyerScript->InitializeAsync();
    co_await scriptStart;
    // Locking after the waits keeps the adapter alive through the send. The token is tested as
    // well because other owners may keep the adapter alive after the handler is gone.
    const auto adapter = appsFlyerAnalyticsEvent.lock();
    if (alive.expired() || !adapter) co_return;
    SendAppLaunchEvent(*adapter);
}

void AppOpenAndAdIDHandler::SendAppLaunchEvent(IAnalyticsEvent& appsFlyerAnalyticsEvent) {
    auto parameters = std::make_shared<EventListsData::TextList>();
    parameters->emplace_back("DefaultValue", "1");
    appsFlyerAnalyticsEvent.SendEvent(EventData("AppLaunch", std::move(parameters), nullptr, nullptr));
}

}  // namespace ombanalytics
