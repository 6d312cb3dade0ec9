/*
 * Builds the level context and the custom revenue event that ads share with other revenue sources.
 * Progress is read during the call, so an event carries the level at the moment it is sent.
 */
#include "analytics/LevelPairs.h"

#include "foundation/data/CoreDataModel.h"
#include "platform/services/AnalyticsSdk.h"

namespace ombanalytics {

void AddRevenueLevelPairs(ombrix::systems::analytics::analyticsevent::EventListsData::LongList& list,
                          const ombrix::data::CoreDataModel& core) {
    using platform::services::AnalyticsSdk;
    // Pairs are appended and the list is not cleared first. Level 12 with revision 3 and sub-level
    // value 2 adds 12, 3, 0 and 2, in that order.
    list.emplace_back(AnalyticsSdk::ParameterLevel, core.currentLevel());
    list.emplace_back("RevisionNumber", core.currentLevelRevision());
    list.emplace_back(AnalyticsSdk::ParameterLevelName, 0);
    list.emplace_back("SubLevel", core.currentLevelSubLevels());
}

void SendCustomRevenueEvent(ombrix::systems::analytics::analyticsevent::IAnalyticsEvent& analytics,
                            const ombrix::data::CoreDataModel& core, const std::string& eventName,
                            const std::string& source, double revenue, const std::string& sourceType) {
    using ombrix::systems::analytics::analyticsevent::EventData;
    using ombrix::systems::analytics::analyticsevent::EventListsData;
    using platform::services::AnalyticsSdk;
    // Each call builds fresh lists, because their ownership moves into the event at the end; two
    // events for one payment therefore share no list.
    auto texts = std::make_shared<EventListsData::TextList>();
    texts->emplace_back("Source", source);
    texts->emplace_back(AnalyticsSdk::ParameterCurrency, "USD");
    texts->emplace_back("SourceType", sourceType);
    auto integers = std::make_shared<EventListsData::LongList>();
    AddRevenueLevelPairs(*integers, core);
    auto decimals = std::make_shared<EventListsData::DoubleList>();
    decimals->emplace_back(AnalyticsSdk::ParameterValue, revenue);
    analytics.SendEvent(EventData(eventName, std::move(texts), std::move(integers), std::move(decimals)));
}

}  // namespace ombanalytics
