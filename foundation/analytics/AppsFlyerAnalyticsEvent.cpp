/*
 * Forwards analytics events to the AppsFlyer script and logs what was sent. SendEvent reduces the
 * event's text parameters to one value per name, and initialization awaits the script's own start
 * before marking the adapter ready.
 */
#include "foundation/analytics/AppsFlyerAnalyticsEvent.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "foundation/sdk/AnalyticsSdkScripts.h"
#include "platform/base/Log.h"

namespace ombanalytics {

using ombrix::systems::analytics::analyticsevent::EventData;

AppsFlyerAnalyticsEvent::AppsFlyerAnalyticsEvent(std::shared_ptr<ombrix::services::AppsFlyerSdkScript> script,
                                                 platform::FrameTasks& timers)
    : AnalyticsEventSystem(timers), script_(std::move(script)) {}

platform::Task<> AppsFlyerAnalyticsEvent::InitializeInternalAsync() {
    const platform::Task<> start = script_->InitializeAsync();
    // If the start throws, the lines below are skipped and the adapter stays uninitialized.
    co_await start;
    _isInitialized = true;
    platform::Log::info("AppsFlyerAnalyticsEvent is initialized.");
}

void AppsFlyerAnalyticsEvent::SendEvent(const EventData& eventData) {
    const auto& record = eventData.EventListsData();
    // Checked before anything is sent, so a rejected event reaches neither the script nor the log.
    if (!record || !record->Parameters())
        throw std::invalid_argument("AppsFlyerAnalyticsEvent.SendEvent: the event has no text parameters");
    platform::services::TextMap values;
    for (const auto& parameter : *record->Parameters()) {
        const std::string& key = parameter.first;
        // The first value wins: level=3 followed by level=4 sends level=3. The search is linear
        // and keeps the parameters in their original order.
        const bool known =
            std::any_of(values.begin(), values.end(), [&key](const auto& kept) { return kept.first == key; });
        if (!known) values.emplace_back(key, parameter.second);
    }
    // An event without a name is still sent, under an empty one.
    const std::string name = eventData.EventName().value_or("");
    script_->SendEvent(name, values);
    std::string log = name + ": \n";
    for (const auto& [parameter, value] : values) log += parameter + ": " + value + "\n";
    // The text goes in as an argument, not as part of the format string, so braces in a value are
    // printed as they are.
    platform::Log::info(fmt::format("<color=pink>AppsFlyer AnalyticsEventLog - {0}</color>", log));
}

}  // namespace ombanalytics
