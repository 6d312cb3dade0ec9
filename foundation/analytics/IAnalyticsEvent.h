#pragma once
// An analytics adapter (the main analytics service, the attribution service...): it sends an
// event. The game binds each adapter under its own id; without the services' SDKs the app binds
// recorders that keep what they were given, readable as JSON lines.
#include <string>
#include <vector>

#include "foundation/analytics/EventData.h"

namespace ombrix::analytics {

class IAnalyticsEvent {
public:
    virtual ~IAnalyticsEvent() = default;
    virtual void SendEvent(const EventData& eventData) = 0;
};

// Keeps every event sent, in order.
class RecordedAnalyticsEvent final : public IAnalyticsEvent {
public:
    void SendEvent(const EventData& eventData) override { sent_.push_back(eventData); }
    const std::vector<EventData>& sent() const { return sent_; }
    // One JSON line per event, each ending in a line break.
    std::string JsonLines() const;

private:
    std::vector<EventData> sent_;
};

}  // namespace ombrix::analytics
