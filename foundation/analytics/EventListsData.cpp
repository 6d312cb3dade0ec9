/*
 * Creates, empties and shares the parameter record of an event.
 */
#include "foundation/analytics/EventListsData.h"

#include <stdexcept>

namespace ombrix::systems::analytics::analyticsevent {

EventListsData::EventListsData()
    : _parameters(std::make_shared<TextList>()),
      _longParameters(std::make_shared<LongList>()),
      _doubleParameters(std::make_shared<DoubleList>()) {}

void EventListsData::Clear() {
    // All three are tested before the first clear, so a throw leaves no list half done.
    if (!_parameters || !_longParameters || !_doubleParameters)
        throw std::invalid_argument("EventListsData.Clear needs all three lists");
    // The lists are shared, so whoever else holds one sees it emptied too.
    _parameters->clear();
    _longParameters->clear();
    _doubleParameters->clear();
}

const std::shared_ptr<EventListsData>& EventListsData::Empty() {
    static const std::shared_ptr<EventListsData> empty = std::make_shared<EventListsData>();
    return empty;
}

}  // namespace ombrix::systems::analytics::analyticsevent
