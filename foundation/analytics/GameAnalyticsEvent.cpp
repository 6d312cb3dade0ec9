/*
 * Ties the adapter's ready flag to the start of the game-analytics SDK object.
 */
#include "foundation/analytics/GameAnalyticsEvent.h"

#include <stdexcept>

#include "foundation/sdk/AnalyticsSdkScripts.h"

GameAnalyticsEvent::GameAnalyticsEvent(std::shared_ptr<ombrix::services::GameAnalyticsSdkObject> gameAnalytics,
                                       platform::FrameTasks& timers)
    : AnalyticsEventSystem(timers), gameAnalytics_(std::move(gameAnalytics)) {}

platform::Task<> GameAnalyticsEvent::InitializeInternalAsync() {
    const platform::Task<> start = gameAnalytics_->InitializeAsync();
    co_await start;
    // Reached only when the wait returns normally; an exception from the start leaves through the
    // co_await and the flag stays as it was.
    _isInitialized = true;
}

void GameAnalyticsEvent::SendEvent(const ombrix::systems::analytics::analyticsevent::EventData&) {
    throw std::logic_error("GameAnalyticsEvent.SendEvent is not implemented");
}
