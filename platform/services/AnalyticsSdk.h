#pragma once
// The device's analytics and crash SDK as the game sees it: a dependency check that says whether
// the SDK can run on this device, its default app, events with typed parameters, and user
// properties. Every analytics service of the game (the main analytics, the attribution and the
// game-analytics services) reports through one SDK of this form, each event naming its service.
//
// RecordedAnalyticsSdk is the substitute of a game without the SDK: it answers the check as it is
// scripted and records every event and property it is given (SdkRecord), for tests and for a
// desktop game. It sends nothing anywhere.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/services/SdkRecord.h"
#include "platform/task/Task.h"

namespace platform::services {

// The answers of the SDK's dependency check; only Available lets the SDK run.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

std::string_view toString(DependencyStatus status);

struct AnalyticsParameter {
    using Value = std::variant<std::string, int64_t, double>;
    std::string name;
    Value value;
};

struct AnalyticsSdkEvent {
    // The game's service the event was reported through ("Firebase", "AppsFlyer"...).
    std::string service;
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;
    // Checks, and where it can fixes, what the SDK needs on the device.
    virtual Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    // The name of the SDK's default app; meaningful once the check answered Available.
    virtual std::string DefaultAppName() const = 0;
    virtual void LogEvent(const AnalyticsSdkEvent& event) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

class RecordedAnalyticsSdk final : public AnalyticsSdk {
public:
    static constexpr const char* DefaultApp = "[DEFAULT]";

    explicit RecordedAnalyticsSdk(DependencyStatus scripted = DependencyStatus::Available) : scriptedStatus(scripted) {}

    Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
    std::string DefaultAppName() const override { return DefaultApp; }
    void LogEvent(const AnalyticsSdkEvent& event) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    // The answer of every later check.
    DependencyStatus scriptedStatus;
    // The events in the order they were logged.
    const std::vector<AnalyticsSdkEvent>& events() const { return events_; }
    // The user properties as they stand now.
    const std::map<std::string, std::string>& userProperties() const { return userProperties_; }
    const SdkRecord& record() const { return record_; }

private:
    std::vector<AnalyticsSdkEvent> events_;
    std::map<std::string, std::string> userProperties_;
    SdkRecord record_{"analytics"};
};

}  // namespace platform::services
