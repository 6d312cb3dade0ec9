/*
 * Turns share signals from the bus into analytics events. The constructor subscribes one handler
 * for each of the two signals; both handlers go through Send, which looks up the room's name in
 * the catalogue and builds the event's parameters. Events flow from construction until Dispose
 * ends both subscriptions, and the public event methods can also be called directly.
 */
#include "decoration/photos/ShareAnalyticsEventHandler.h"

#include "decoration/catalogue/ConceptAssets.h"
#include "foundation/analytics/EventData.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"

namespace ombrix::decoration {

namespace analyticsevent = systems::analytics::analyticsevent;

ShareAnalyticsEventHandler::ShareAnalyticsEventHandler(std::shared_ptr<analyticsevent::IAnalyticsEvent> analyticsEvent,
                                                       platform::SignalBus& signalBus,
                                                       std::shared_ptr<ConceptReferenceHolder> conceptReferenceHolder)
    : _analyticsEvent(std::move(analyticsEvent)), _conceptReferenceHolder(std::move(conceptReferenceHolder)) {
    using Signals = signals::IShareScreenShoot;
    // Both handlers capture a bare this, so the subscriptions must end before the object does.
    _onOpen = signalBus.Subscribe<Signals::OnShareButtonOpen>(
        [this](const Signals::OnShareButtonOpen& signal) { ShareOpenEvent(signal.currentIndex, signal.type); });
    _onClick = signalBus.Subscribe<Signals::OnShareButtonClick>(
        [this](const Signals::OnShareButtonClick& signal) { ShareClickEvent(signal.currentIndex, signal.type); });
}

void ShareAnalyticsEventHandler::ShareOpenEvent(int currentIndex, const std::string& type) {
    Send(OpenEventName, currentIndex, type, "1");
}

void ShareAnalyticsEventHandler::ShareClickEvent(int currentIndex, const std::string& type) {
    Send(ClickEventName, currentIndex, type, "2");
}

void ShareAnalyticsEventHandler::Dispose() {
    _onOpen.unsubscribe();
    _onClick.unsubscribe();
}

void ShareAnalyticsEventHandler::Send(const char* eventName, int currentIndex, const std::string& type,
                                      const char* screen) {
    // Without an analytics service or a catalogue the event is dropped without a log line.
    if (!_analyticsEvent || !_conceptReferenceHolder) return;
    const auto& rooms = _conceptReferenceHolder->Entries();
    // The negative test comes first because the cast would turn -1 into a huge position. With 10
    // rooms, 0 to 9 pass; -1, which the share buttons send when they know no room, is refused.
    if (currentIndex < 0 || static_cast<size_t>(currentIndex) >= rooms.size()) {
        platform::Log::warning(std::string("ShareAnalyticsEventHandler | No room at catalogue position ") +
                               std::to_string(currentIndex) + ": " + eventName + " not sent.");
        return;
    }
    // An empty type is still sent as a parameter, so the event has the same three texts for every
    // view.
    auto texts = std::make_shared<analyticsevent::EventListsData::TextList>(analyticsevent::EventListsData::TextList{
        {"item", rooms[static_cast<size_t>(currentIndex)].ConceptName}, {"type", type}, {"ShareScreen", screen}});
    _analyticsEvent->SendEvent(analyticsevent::EventData(
        eventName, std::move(texts), std::make_shared<analyticsevent::EventListsData::LongList>(), nullptr));
}

}  // namespace ombrix::decoration
