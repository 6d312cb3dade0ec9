/*
 * Turns calls on four SDK interfaces into lines of one shared record, filed under the name of the
 * SDK concerned. The check and the two starts that return tasks write their line first, then
 * answer at once or hand out the task of a completion source kept in a member slot, as scripted.
 * The matching Finish call later empties that slot and ends the task, adding no line of its own.
 */
#include "platform/services/AnalyticsSdk.h"

#include <stdexcept>

namespace platform::services {

namespace {

// A TextMap value arrives here as a std::string and so takes the string alternative. A parameter
// "price" holding the double 0.5 gives {"name":"price","type":"double","value":0.5}, its keys in
// insertion order because the JSON type is ordered.
nlohmann::ordered_json Triple(const std::string& name, const AnalyticsParameter::Value& value) {
    nlohmann::ordered_json triple = {{"name", name}};
    std::visit(
        [&](const auto& held) {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, std::string>) {
                triple["type"] = "string";
            } else if constexpr (std::is_same_v<Held, int64_t>) {
                triple["type"] = "long";
            } else {
                // Only double is left here; a further alternative in AnalyticsParameter::Value
                // would also be labelled double unless it got its own branch.
                triple["type"] = "double";
            }
            triple["value"] = held;
        },
        value);
    return triple;
}

// Ends a held start, or does nothing when none is held. The slot is emptied before the source
// completes: code that reacts by starting again then gets a fresh source, which a reset made
// afterwards would wipe out.
void Finish(std::optional<TaskCompletionSource<>>& held, bool succeeded, const char* sdk) {
    if (!held) return;
    auto source = std::move(*held);
    held.reset();
    if (succeeded) {
        source.trySetResult();
    } else {
        source.trySetError(std::make_exception_ptr(std::runtime_error(std::string(sdk) + " did not start")));
    }
}

}  // namespace

std::string_view toString(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    return "UnavailableOther";
}

// Checks made while one is held share its task, so a single FinishCheck answers them all. Clearing
// holdCheck lets later checks answer at once but leaves the held one waiting.
Task<DependencyStatus> RecordedAnalyticsSdk::CheckAndFixDependenciesAsync() {
    record_.add("checkDependencies", {{"answer", holdCheck ? "held" : std::string(toString(scriptedStatus))}});
    if (!holdCheck) return fromResult(scriptedStatus);
    if (!heldCheck_) heldCheck_.emplace();
    return heldCheck_->task();
}

void RecordedAnalyticsSdk::FinishCheck() {
    if (!heldCheck_) return;
    auto source = std::move(*heldCheck_);
    heldCheck_.reset();
    // The status is read now, not when the check was made: a check held under Available answers
    // UnavailableMissing if scriptedStatus was changed to that in between.
    source.trySetResult(scriptedStatus);
}

void RecordedAnalyticsSdk::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    // Begins as an array because a default JSON value is null, which an event without parameters
    // would otherwise record.
    nlohmann::ordered_json triples = nlohmann::ordered_json::array();
    for (const auto& parameter : parameters) triples.push_back(Triple(parameter.name, parameter.value));
    record_.add("logEvent", {{"name", name}, {"parameters", std::move(triples)}});
}

void RecordedAnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
    record_.add("setUserProperty", {{"name", name}, {"value", value}});
    // Setting one name twice leaves two lines in the record but only the latest value here.
    userProperties_[name] = value;
}

// A scripted failure comes back inside the task and is not thrown. Each SDK passes its own slot,
// so ending one held start leaves the other waiting.
Task<> RecordedAnalyticsSdk::Started(Start start, std::optional<TaskCompletionSource<>>& held) {
    switch (start) {
        case Start::Succeeds: return completedTask();
        case Start::Fails:
            return Task<>::fromError(std::make_exception_ptr(std::runtime_error("the SDK did not start")));
        case Start::Held: break;
    }
    if (!held) held.emplace();
    return held->task();
}

Task<> RecordedAnalyticsSdk::StartAsync() {
    record_.addFor(AttributionName, "start");
    return Started(attributionStart, heldAttribution_);
}

void RecordedAnalyticsSdk::FinishAttributionStart(bool succeeded) {
    Finish(heldAttribution_, succeeded, AttributionName);
}

void RecordedAnalyticsSdk::SendEvent(const std::string& name, const TextMap& values) {
    nlohmann::ordered_json triples = nlohmann::ordered_json::array();
    for (const auto& [parameter, value] : values) triples.push_back(Triple(parameter, value));
    record_.addFor(AttributionName, "sendEvent", {{"name", name}, {"parameters", std::move(triples)}});
}

void RecordedAnalyticsSdk::LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                                        const std::string& currency, double revenue, const TextMap& additional) {
    nlohmann::ordered_json values = nlohmann::ordered_json::array();
    for (const auto& [parameter, value] : additional) values.push_back(Triple(parameter, value));
    record_.addFor(AttributionName, "logAdRevenue",
                   {{"monetizationNetwork", monetizationNetwork},
                    {"mediationNetwork", mediationNetwork},
                    {"currency", currency},
                    {"revenue", revenue},
                    {"additional", std::move(values)}});
}

void RecordedAnalyticsSdk::DeliverConversionData(const std::map<std::string, std::string>& data) {
    // Recorded before the handlers run, so any calls they make on this object are filed after it.
    record_.addFor(AttributionName, "conversionData", {{"data", data}});
    conversionData_.raise(data);
}

Task<> RecordedAnalyticsSdk::InitializeAsync() {
    record_.addFor(GameAnalyticsName, "initialize");
    return Started(gameAnalyticsStart, heldGameAnalytics_);
}

void RecordedAnalyticsSdk::NewBusinessEvent(const std::string& currency, int32_t amount, const std::string& itemType,
                                            const std::string& itemId, const std::string& cartType) {
    record_.addFor(GameAnalyticsName, "businessEvent",
                   {{"currency", currency},
                    {"amount", amount},
                    {"itemType", itemType},
                    {"itemId", itemId},
                    {"cartType", cartType}});
}

void RecordedAnalyticsSdk::NewAdEvent(AdAction, AdType adType, const std::string& adSdkName,
                                      const std::string& adPlacement) {
    // The action is a literal since Show is its sole enumerator, and an ad type other than
    // Interstitial is recorded as RewardedVideo; a new enumerator in either needs a change here.
    record_.addFor(GameAnalyticsName, "adEvent",
                   {{"action", "Show"},
                    {"adType", adType == AdType::Interstitial ? "Interstitial" : "RewardedVideo"},
                    {"adSdkName", adSdkName},
                    {"adPlacement", adPlacement}});
}

void RecordedAnalyticsSdk::StartDataCollection() { record_.addFor(EngineAnalyticsName, "startDataCollection"); }

void RecordedAnalyticsSdk::FinishGameAnalyticsStart(bool succeeded) {
    Finish(heldGameAnalytics_, succeeded, GameAnalyticsName);
}

}  // namespace platform::services
