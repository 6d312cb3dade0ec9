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
// It also stands for the attribution SDK's ad-revenue report, the game-analytics SDK's business
// and ad events and the engine vendor's analytics (EngineAnalyticsSdk, its data-collection
// start), one line each. It sends nothing anywhere.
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
    static constexpr const char* ParameterCurrency = "currency";
    static constexpr const char* ParameterValue = "value";
    static constexpr const char* ParameterPrice = "price";
    static constexpr const char* ParameterItemId = "item_id";
    static constexpr const char* ParameterItemName = "item_name";
    static constexpr const char* ParameterVirtualCurrencyName = "virtual_currency_name";
    static constexpr const char* ParameterAdPlatform = "ad_platform";
    static constexpr const char* ParameterAdSource = "ad_source";
    static constexpr const char* ParameterAdUnitName = "ad_unit_name";
    static constexpr const char* ParameterAdFormat = "ad_format";
    // The SDK's own event names.
    static constexpr const char* EventPurchase = "purchase";
    static constexpr const char* EventAdImpression = "ad_impression";
    static constexpr const char* EventEarnVirtualCurrency = "earn_virtual_currency";
    static constexpr const char* EventSpendVirtualCurrency = "spend_virtual_currency";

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
    // The revenue of one paid ad impression: the network that served it, the mediation platform
    // that chose it (the SDK's identifier), the currency and amount, and extra text values.
    virtual void LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                              const std::string& currency, double revenue, const TextMap& additional) = 0;
    // Raised with the install's conversion data when the SDK receives them.
    virtual Event<const std::map<std::string, std::string>&>& ConversionDataReceived() = 0;
};

class GameAnalyticsSdk {
public:
    virtual ~GameAnalyticsSdk() = default;
    // Ends when the SDK has started; fails when it cannot.
    virtual Task<> InitializeAsync() = 0;
    // A purchase: the currency, the amount in its smallest unit (cents), the item's type and id,
    // and the cart it was bought from.
    virtual void NewBusinessEvent(const std::string& currency, int32_t amount, const std::string& itemType,
                                  const std::string& itemId, const std::string& cartType) = 0;
    enum class AdAction { Show };
    enum class AdType { Interstitial, RewardedVideo };
    virtual void NewAdEvent(AdAction action, AdType adType, const std::string& adSdkName,
                            const std::string& adPlacement) = 0;
};

// The engine vendor's analytics: it collects nothing until told to start.
class EngineAnalyticsSdk {
public:
    virtual ~EngineAnalyticsSdk() = default;
    virtual void StartDataCollection() = 0;
};

class RecordedAnalyticsSdk final : public AnalyticsSdk,
                                   public AttributionSdk,
                                   public GameAnalyticsSdk,
                                   public EngineAnalyticsSdk {
public:
    static constexpr const char* DefaultApp = "[DEFAULT]";
    // The SDK names of the record's lines.
    static constexpr const char* AnalyticsName = "Firebase";
    static constexpr const char* AttributionName = "AppsFlyer";
    static constexpr const char* GameAnalyticsName = "GameAnalytics";
    static constexpr const char* EngineAnalyticsName = "UnityAnalytics";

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

    void LogAdRevenue(const std::string& monetizationNetwork, const std::string& mediationNetwork,
                      const std::string& currency, double revenue, const TextMap& additional) override;

    Task<> InitializeAsync() override;
    void NewBusinessEvent(const std::string& currency, int32_t amount, const std::string& itemType,
                          const std::string& itemId, const std::string& cartType) override;
    void NewAdEvent(AdAction action, AdType adType, const std::string& adSdkName,
                    const std::string& adPlacement) override;

    void StartDataCollection() override;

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
