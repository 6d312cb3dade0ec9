#pragma once
// The device's analytics SDKs as the game sees them, one interface each:
// - AnalyticsSdk, the analytics and crash SDK: a dependency check that says whether it can run on
//   this device, its default app, events with typed parameters (texts, 64-bit integers, doubles),
//   user properties, and its own predefined parameter names;
// - AttributionSdk, the attribution SDK: its start, in-app events with text parameters, and the
//   conversion data it reports once it knows where the install came from;
// - GameAnalyticsSdk, the game-analytics SDK: its start.
//
// RecordedAnalyticsSdk is the one substitute of a game without them: each start ends as it is
// scripted (succeeds, fails, or is held until the test ends it), and each call an SDK really
// receives becomes one JSON line of its record (SdkRecord), in memory and, when bound, in a file:
//   {"sdk":"Firebase","call":"logEvent","name":"LevelDesign",
//    "parameters":[{"name":"level","type":"long","value":3}, ...]}
// It sends nothing anywhere.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/base/Event.h"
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

// Text names to text values, in the order the names first came.
using TextMap = std::vector<std::pair<std::string, std::string>>;

class AnalyticsSdk {
public:
    // The SDK's own names for the level and the level's name.
    static constexpr const char* ParameterLevel = "level";
    static constexpr const char* ParameterLevelName = "level_name";

    virtual ~AnalyticsSdk() = default;
    // Checks, and where it can fixes, what the SDK needs on the device.
    virtual Task<DependencyStatus> CheckAndFixDependenciesAsync() = 0;
    // The name of the SDK's default app; meaningful once the check answered Available.
    virtual std::string DefaultAppName() const = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

class AttributionSdk {
public:
    virtual ~AttributionSdk() = default;
    // Ends when the SDK has started; fails when it cannot.
    virtual Task<> StartAsync() = 0;
    virtual void SendEvent(const std::string& name, const TextMap& values) = 0;
    // Raised with the install's conversion data when the SDK receives them.
    virtual Event<const std::map<std::string, std::string>&>& ConversionDataReceived() = 0;
};

class GameAnalyticsSdk {
public:
    virtual ~GameAnalyticsSdk() = default;
    // Ends when the SDK has started; fails when it cannot.
    virtual Task<> InitializeAsync() = 0;
};

class RecordedAnalyticsSdk final : public AnalyticsSdk, public AttributionSdk, public GameAnalyticsSdk {
public:
    static constexpr const char* DefaultApp = "[DEFAULT]";
    // The SDK names of the record's lines.
    static constexpr const char* AnalyticsName = "Firebase";
    static constexpr const char* AttributionName = "AppsFlyer";
    static constexpr const char* GameAnalyticsName = "GameAnalytics";

    // How a start of the attribution or game-analytics SDK ends; a held start ends when the test
    // calls the SDK's Finish call.
    enum class Start { Succeeds, Fails, Held };

    explicit RecordedAnalyticsSdk(DependencyStatus scripted = DependencyStatus::Available) : scriptedStatus(scripted) {}

    Task<DependencyStatus> CheckAndFixDependenciesAsync() override;
    std::string DefaultAppName() const override { return DefaultApp; }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    Task<> StartAsync() override;
    void SendEvent(const std::string& name, const TextMap& values) override;
    Event<const std::map<std::string, std::string>&>& ConversionDataReceived() override { return conversionData_; }

    Task<> InitializeAsync() override;

    // The answer of every later check.
    DependencyStatus scriptedStatus;
    // Every later check is held until FinishCheck answers it with scriptedStatus.
    bool holdCheck = false;
    Start attributionStart = Start::Succeeds;
    Start gameAnalyticsStart = Start::Succeeds;

    // End the held starts; a start that is not held is left as it is.
    void FinishCheck();
    void FinishAttributionStart(bool succeeded);
    void FinishGameAnalyticsStart(bool succeeded);
    // Plays the attribution SDK's report of the install's conversion data.
    void DeliverConversionData(const std::map<std::string, std::string>& data);

    // The user properties as they stand now.
    const std::map<std::string, std::string>& userProperties() const { return userProperties_; }
    const SdkRecord& record() const { return record_; }
    // Also writes every line, the ones so far first, to the file (JSON lines, appended).
    bool writeRecordTo(const std::filesystem::path& file) { return record_.writeTo(file); }

private:
    static Task<> Started(Start start, std::optional<TaskCompletionSource<>>& held);

    std::map<std::string, std::string> userProperties_;
    Event<const std::map<std::string, std::string>&> conversionData_;
    std::optional<TaskCompletionSource<DependencyStatus>> heldCheck_;
    std::optional<TaskCompletionSource<>> heldAttribution_;
    std::optional<TaskCompletionSource<>> heldGameAnalytics_;
    SdkRecord record_{AnalyticsName};
};

}  // namespace platform::services
