#pragma once
// One analytics event, fixed once made: a named event with its parameter record, or a token
// event of a token-based attribution service (its token, and for a revenue event the price and
// its ISO 4217 currency). The game sends named events only; the token forms exist for such a
// service, and no adapter reads them.
#include <memory>
#include <optional>
#include <string>

#include "foundation/analytics/EventListsData.h"

namespace ombrix::systems::analytics::analyticsevent {

class EventData {
public:
    // A token event: no name, the shared empty record.
    explicit EventData(std::string token);
    // A token revenue event.
    EventData(std::string token, double localizedPrice, std::string isoCurrencyCode);
    // A named event over a new record holding the given lists (each may be null).
    EventData(std::string eventName, std::shared_ptr<analyticsevent::EventListsData::TextList> parameters,
              std::shared_ptr<analyticsevent::EventListsData::LongList> longParameters,
              std::shared_ptr<analyticsevent::EventListsData::DoubleList> doubleParameters);
    // A named event holding the given record.
    EventData(std::string eventName, std::shared_ptr<analyticsevent::EventListsData> eventListsData);

    const std::optional<std::string>& Token() const { return _token; }
    const std::optional<std::string>& IsoCurrencyCode() const { return _isoCurrencyCode; }
    double LocalizedPrice() const { return _localizedPrice; }
    const std::optional<std::string>& EventName() const { return _eventName; }
    const std::shared_ptr<analyticsevent::EventListsData>& EventListsData() const { return _eventListsData; }

private:
    std::optional<std::string> _token;
    std::optional<std::string> _isoCurrencyCode;
    double _localizedPrice = 0;
    std::optional<std::string> _eventName;
    std::shared_ptr<analyticsevent::EventListsData> _eventListsData;
};

}  // namespace ombrix::systems::analytics::analyticsevent
