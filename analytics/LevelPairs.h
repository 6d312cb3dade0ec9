#pragma once
// The level context that the revenue and purchase events name themselves, in their order: the
// SDK's level, "RevisionNumber", the SDK's level name (always 0) and "SubLevel", read from the
// player's progress when the event is built; and the revenue events of purchases and ads, which
// differ only in their "Source".
#include <string>

#include "foundation/analytics/EventListsData.h"
#include "foundation/analytics/IAnalyticsEvent.h"

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombanalytics {

void AddRevenueLevelPairs(ombrix::systems::analytics::analyticsevent::EventListsData::LongList& list,
                          const ombrix::data::CoreDataModel& core);

// "custom_revenue" or "custom_revenue_D7": "Source", the currency "USD" and "SourceType", the
// level context, and the amount in US dollars as the SDK's value.
void SendCustomRevenueEvent(ombrix::systems::analytics::analyticsevent::IAnalyticsEvent& analytics,
                            const ombrix::data::CoreDataModel& core, const std::string& eventName,
                            const std::string& source, double revenue, const std::string& sourceType);

}  // namespace ombanalytics
