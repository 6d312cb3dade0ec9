#include "platform/services/AnalyticsSdk.h"

namespace platform::services {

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

Task<DependencyStatus> RecordedAnalyticsSdk::CheckAndFixDependenciesAsync() {
    record_.add("checkDependencies", {{"answer", std::string(toString(scriptedStatus))}});
    return fromResult(scriptedStatus);
}

void RecordedAnalyticsSdk::LogEvent(const AnalyticsSdkEvent& event) {
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    for (const auto& parameter : event.parameters)
        std::visit([&](const auto& value) { parameters[parameter.name] = value; }, parameter.value);
    record_.add("logEvent", {{"service", event.service}, {"event", event.name}, {"parameters", parameters}});
    events_.push_back(event);
}

void RecordedAnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
    record_.add("setUserProperty", {{"name", name}, {"value", value}});
    userProperties_[name] = value;
}

}  // namespace platform::services
