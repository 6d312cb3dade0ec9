#pragma once
// The share events of the map: "share_open" when a share view opens and "share_click" when its
// share button is pressed, each with the text parameters "item" (the room's name key at the
// signal's catalogue position), "type" (the view's kind; empty for the back-room views) and
// "ShareScreen" ("1" or "2"), an empty integer list and no decimal list. A position outside the
// catalogue sends nothing, with one line.
#include <memory>
#include <string>

#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"

namespace ombrix::systems::analytics::analyticsevent {
class IAnalyticsEvent;
}

namespace ombrix::decoration {

class ConceptReferenceHolder;

class ShareAnalyticsEventHandler final : public platform::IDisposable {
public:
    static constexpr const char* OpenEventName = "share_open";
    static constexpr const char* ClickEventName = "share_click";

    ShareAnalyticsEventHandler(std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> analyticsEvent,
                               platform::SignalBus& signalBus,
                               std::shared_ptr<ConceptReferenceHolder> conceptReferenceHolder);

    void ShareOpenEvent(int currentIndex, const std::string& type);
    void ShareClickEvent(int currentIndex, const std::string& type);
    void Dispose() override;

private:
    void Send(const char* eventName, int currentIndex, const std::string& type, const char* screen);

    std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> _analyticsEvent;
    std::shared_ptr<ConceptReferenceHolder> _conceptReferenceHolder;
    platform::SignalSubscription _onOpen;
    platform::SignalSubscription _onClick;
};

}  // namespace ombrix::decoration
