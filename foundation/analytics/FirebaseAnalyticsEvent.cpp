/*
 * Flattens an event's three typed lists into one parameter vector for the analytics SDK, and
 * builds a readable log text alongside it. SendEvent fills both through one local helper, writes
 * the log, then hands the vector over if the SDK is ready. Readiness and start-up are delegated to
 * the shared initialiser, so the adapter keeps no state of its own for them.
 */
#include "foundation/analytics/FirebaseAnalyticsEvent.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "platform/base/Log.h"
#include "platform/services/AnalyticsSdk.h"

namespace ombanalytics {

namespace {

using ombrix::systems::analytics::analyticsevent::EventData;
using ombrix::systems::analytics::analyticsevent::EventListsData;
using platform::services::AnalyticsParameter;
using platform::services::AnalyticsSdk;

// The store receipt of a failed purchase goes to the service but never into the log.
constexpr const char* ReceiptParameter = "Receipt";
constexpr const char* RedactedValue = "<redacted>";

// Exact, case-sensitive match by linear scan, run once for each default of an event.
bool HasIntegerNamed(const EventListsData::LongList& list, const std::string& name) {
    return std::any_of(list.begin(), list.end(), [&](const auto& pair) { return pair.first == name; });
}

}  // namespace

FirebaseAnalyticsEvent::FirebaseAnalyticsEvent(
    std::shared_ptr<AnalyticsSdk> sdk, std::shared_ptr<ombrix::utilities::common::IInitializeAsync> sdkInitializer,
    std::shared_ptr<const IDefaultParameterProvider> defaultParameterProvider, platform::FrameTasks& timers)
    : AnalyticsEventSystem(timers),
      sdk_(std::move(sdk)),
      sdkInitializer_(std::move(sdkInitializer)),
      _defaultParameterProvider(std::move(defaultParameterProvider)) {}

// Asked afresh on each call, so a start that succeeds late opens the adapter with no further step
// here.
bool FirebaseAnalyticsEvent::IsInitialized() const { return sdkInitializer_->IsInitialized(); }

platform::Task<> FirebaseAnalyticsEvent::InitializeInternalAsync() { return sdkInitializer_->InitializeAsync(); }

void FirebaseAnalyticsEvent::SendEvent(const EventData& eventData) {
    const auto& record = eventData.EventListsData();
    // Only a missing record is refused; a record whose lists are all null passes and gives an
    // event without parameters.
    if (!record) throw std::invalid_argument("FirebaseAnalyticsEvent.SendEvent: the event has no parameter record");
    const std::string name = eventData.EventName().value_or("");
    std::string log = name + ": \n";
    std::vector<AnalyticsParameter> parameters;
    // Value and log text are passed separately, so a text "Receipt" reaches the vector in full
    // while the log shows the redacted form.
    const auto add = [&](const std::string& parameter, AnalyticsParameter::Value value, const std::string& shown) {
        parameters.push_back({parameter, std::move(value)});
        log += parameter + ": " + shown + "\n";
    };

    if (const auto& texts = record->Parameters())
        for (const auto& [parameter, value] : *texts)
            add(parameter, value, parameter == ReceiptParameter ? RedactedValue : value);
    if (const auto& decimals = record->DoubleParameters())
        for (const auto& [parameter, value] : *decimals) add(parameter, value, fmt::format("{}", value));
    // Presence counts, not content: an empty list still gets the defaults. With a provider at
    // level 12, revision 2, and a list holding only SubLevel = 3, the vector gets level 12, level
    // name 0, RevisionNumber 2, and then the list's own SubLevel 3.
    if (const auto& integers = record->LongParameters()) {
        if (_defaultParameterProvider) {
            const IDefaultParameterProvider& defaults = *_defaultParameterProvider;
            const auto addDefault = [&](const std::string& parameter, int32_t value) {
                if (!HasIntegerNamed(*integers, parameter)) add(parameter, int64_t{value}, std::to_string(value));
            };
            addDefault(AnalyticsSdk::ParameterLevel, defaults.CurrentLevel());
            addDefault(AnalyticsSdk::ParameterLevelName, defaults.LevelName());
            addDefault("RevisionNumber", defaults.RevisionNumber());
            addDefault("SubLevel", defaults.SubLevel());
        } else if (!missingProviderLogged_) {
            // The flag lasts as long as the adapter, so the error is logged once and not for each
            // event; the integer pairs below still go.
            missingProviderLogged_ = true;
            platform::Log::error(
                "FirebaseAnalyticsEvent | No default parameter provider is bound; events go "
                "without the level context.");
        }
        for (const auto& [parameter, value] : *integers) add(parameter, value, std::to_string(value));
    }

    // Comes before the readiness check, so a dropped event still leaves its log entry.
    platform::Log::info(fmt::format("<color=orange>AnalyticsEventLog - {0}</color>", log));
    if (!IsInitialized()) return;
    sdk_->LogEvent(name, parameters);
}

}  // namespace ombanalytics
