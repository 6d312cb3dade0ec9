/*
 * Keeps one record of staged event parameters for the whole process and hands it over to the lists
 * of the next event. Setting replaces the record; taking it appends the pairs and then clears
 * them, so pairs taken successfully are not added to a second event.
 */
#include "analytics/EventAnalyticAdditionalParameters.h"

#include <stdexcept>

namespace ombanalytics {

namespace {

template <class List>
void AppendStaged(const List& staged, const std::shared_ptr<List>& target, const char* kind) {
    // This test comes before the one for a missing list, so a null target is accepted as long as
    // no pair of its kind is staged.
    if (staged.empty()) return;
    if (!target)
        throw std::invalid_argument(std::string("EventAnalyticAdditionalParameters: no ") + kind +
                                    " list to append the staged pairs to");
    target->insert(target->end(), staged.begin(), staged.end());
}

}  // namespace

std::shared_ptr<EventAnalyticAdditionalParameters::EventListsData>& EventAnalyticAdditionalParameters::EventData() {
    static std::shared_ptr<EventListsData> _eventData = std::make_shared<EventListsData>();
    return _eventData;
}

void EventAnalyticAdditionalParameters::SetAdditionalParameters(const EventListsData& eventData) {
    // Checking before the replacement keeps the earlier staging on failure, and lets
    // SetAnalyticParameters dereference the lists unchecked.
    if (!eventData.Parameters() || !eventData.LongParameters() || !eventData.DoubleParameters())
        throw std::invalid_argument("EventAnalyticAdditionalParameters: the staged record needs all three lists");
    EventData() =
        std::make_shared<EventListsData>(std::make_shared<EventListsData::TextList>(*eventData.Parameters()),
                                         std::make_shared<EventListsData::LongList>(*eventData.LongParameters()),
                                         std::make_shared<EventListsData::DoubleList>(*eventData.DoubleParameters()));
}

void EventAnalyticAdditionalParameters::SetAnalyticParameters(
    const std::shared_ptr<EventListsData::TextList>& parameters,
    const std::shared_ptr<EventListsData::LongList>& longParameters,
    const std::shared_ptr<EventListsData::DoubleList>& doubleParameters) {
    const EventListsData& staged = *EventData();
    // With one text pair in the list and two staged, the list ends with three, its own pair first.
    AppendStaged(*staged.Parameters(), parameters, "text");
    AppendStaged(*staged.LongParameters(), longParameters, "integer");
    AppendStaged(*staged.DoubleParameters(), doubleParameters, "decimal");
    EventData()->Clear();
}

}  // namespace ombanalytics
