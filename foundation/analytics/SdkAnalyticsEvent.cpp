/*
 * Copies an event into the SDK's own event type and logs it at once, with no readiness check here.
 */
#include "foundation/analytics/SdkAnalyticsEvent.h"

#include "platform/services/AnalyticsSdk.h"

namespace ombrix::analytics {

void SdkAnalyticsEvent::SendEvent(const EventData& eventData) {
    platform::services::AnalyticsSdkEvent event{service_, eventData.eventName, {}};
    for (const auto& [name, value] : eventData.parameters) event.parameters.push_back({name, value});
    // The integer and decimal lists are optional and skipped when absent; repeated names stay
    // separate parameters.
    if (eventData.longParameters)
        for (const auto& [name, value] : *eventData.longParameters) event.parameters.push_back({name, value});
    if (eventData.doubleParameters)
        for (const auto& [name, value] : *eventData.doubleParameters) event.parameters.push_back({name, value});
    sdk_->LogEvent(event);
}

}  // namespace ombrix::analytics
