#pragma once
// The parameters staged for the next purchase event: a feature's purchase button stages where the
// purchase came from just before it starts; the purchase analytics append them to the event of a
// successful purchase, which empties the staging, or stage the shared empty record on a failure,
// which discards them. The staging holds copies, so a caller's later appends are not staged.
// Main thread only; kept in memory for the run.
#include <memory>

#include "foundation/analytics/EventListsData.h"

namespace ombanalytics {

class EventAnalyticAdditionalParameters {
public:
    using EventListsData = ombrix::systems::analytics::analyticsevent::EventListsData;

    // Replaces the staging by copies of the record's three lists; std::invalid_argument (the
    // staging kept) when one of them is absent.
    static void SetAdditionalParameters(const EventListsData& eventData);
    // Appends the staged text, integer and decimal pairs after the given lists' own, then empties
    // the staging. A list that is absent while pairs of its kind are staged stops it with
    // std::invalid_argument: the earlier kinds are appended, and the staging is kept.
    static void SetAnalyticParameters(const std::shared_ptr<EventListsData::TextList>& parameters,
                                      const std::shared_ptr<EventListsData::LongList>& longParameters,
                                      const std::shared_ptr<EventListsData::DoubleList>& doubleParameters);
    // What is staged now.
    static const EventListsData& Staged() { return *EventData(); }

private:
    static std::shared_ptr<EventListsData>& EventData();
};

}  // namespace ombanalytics
