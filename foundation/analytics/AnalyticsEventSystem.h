#pragma once
// The base of the three analytics adapters: a start-up service (one shared start whose end is the
// adapter's readiness) and an adapter. No adapter is given attribution tokens, so TokenCollection
// stays null unless an adapter sets it.
#include <memory>

#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/async/InitializeSystemAsync.h"

namespace ombrix::systems::analytics::analyticsevent {

class AnalyticsEventSystem : public utilities::common::InitializeSystemAsync, public IAnalyticsEvent {
public:
    std::shared_ptr<const EventTokenCollection> TokenCollection() const final { return _tokenCollection; }

protected:
    explicit AnalyticsEventSystem(platform::FrameTasks& timers) : InitializeSystemAsync(timers) {}

    std::shared_ptr<const EventTokenCollection> _tokenCollection;
};

}  // namespace ombrix::systems::analytics::analyticsevent
