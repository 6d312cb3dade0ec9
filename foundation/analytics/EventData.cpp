/*
 * Four constructors fill different members, and the kind of event shows in which optionals are
 * set. The token forms leave the name unset, and the named forms leave the token and currency
 * unset. The price stays 0 unless the revenue form sets it.
 */
#include "foundation/analytics/EventData.h"

#include <utility>

namespace ombrix::systems::analytics::analyticsevent {

EventData::EventData(std::string token)
    : _token(std::move(token)), _eventListsData(analyticsevent::EventListsData::Empty()) {}

EventData::EventData(std::string token, double localizedPrice, std::string isoCurrencyCode)
    : _token(std::move(token)),
      _isoCurrencyCode(std::move(isoCurrencyCode)),
      _localizedPrice(localizedPrice),
      _eventListsData(analyticsevent::EventListsData::Empty()) {}

// The record is new even when all three lists are null, so it is never the shared empty one.
EventData::EventData(std::string eventName, std::shared_ptr<analyticsevent::EventListsData::TextList> parameters,
                     std::shared_ptr<analyticsevent::EventListsData::LongList> longParameters,
                     std::shared_ptr<analyticsevent::EventListsData::DoubleList> doubleParameters)
    : _eventName(std::move(eventName)),
      _eventListsData(std::make_shared<analyticsevent::EventListsData>(std::move(parameters), std::move(longParameters),
                                                                       std::move(doubleParameters))) {}

// A null record is kept as null, and FirebaseAnalyticsEvent::SendEvent throws for such an event.
EventData::EventData(std::string eventName, std::shared_ptr<analyticsevent::EventListsData> eventListsData)
    : _eventName(std::move(eventName)), _eventListsData(std::move(eventListsData)) {}

}  // namespace ombrix::systems::analytics::analyticsevent
