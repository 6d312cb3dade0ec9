#pragma once
// An analytics adapter: it delivers one event to its service, or drops it, before SendEvent
// returns (no queue, no retry), and keeps nothing of the record. Which service an event reaches
// is decided by the adapter a sender was given: without an id the analytics service's, under
// "AppsFlyerAnalyticsEvent" the attribution service's, under "GameAnalyticsEvent" the
// game-analytics service's.
#include <memory>

#include "foundation/analytics/EventData.h"

namespace ombrix::systems::analytics::analyticsevent {

class EventTokenCollection;

// The ids the attribution and the game-analytics adapters are bound under.
inline constexpr const char* AppsFlyerAnalyticsEventId = "AppsFlyerAnalyticsEvent";
inline constexpr const char* GameAnalyticsEventId = "GameAnalyticsEvent";

class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;
    // The adapter's attribution tokens, or null.
    virtual std::shared_ptr<const EventTokenCollection> TokenCollection() const = 0;
    virtual void SendEvent(const EventData& eventData) = 0;
};

}  // namespace ombrix::systems::analytics::analyticsevent
