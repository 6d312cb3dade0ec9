#pragma once
// The game's side of the attribution SDK: its start, the in-app events the attribution adapter
// hands it (a name and text values), and the install's conversion data. The first conversion
// data that carry the deep-link facts store them once, in the preferences "DeepLinkUserSegment"
// (from "usersegment") and "DeepLinkCampaignSource" (from "campaignsource"), each only while it
// is not set yet, then raise OnDeepLinkValuesSet for the services that choose by segment.
#include <memory>
#include <string>

#include "foundation/async/InitializeSystemAsync.h"
#include "platform/base/Event.h"
#include "platform/services/AnalyticsSdk.h"

namespace ombrix::services {

class AppsFlyerSdkScript final : public utilities::common::InitializeSystemAsync {
public:
    static constexpr const char* DeepLinkUserSegmentKey = "DeepLinkUserSegment";
    static constexpr const char* DeepLinkCampaignSourceKey = "DeepLinkCampaignSource";
    static constexpr const char* UserSegmentField = "usersegment";
    static constexpr const char* CampaignSourceField = "campaignsource";
    // A label is a short word; a longer value is not the SDK's label and is not stored.
    static constexpr size_t MaxLabelBytes = 256;

    AppsFlyerSdkScript(std::shared_ptr<platform::services::AttributionSdk> sdk, platform::FrameTasks& timers);

    bool IsInitialized() const override { return _isInitialized; }
    std::string InitializationName() const override { return "AppsFlyerSdkScript"; }

    void SendEvent(const std::string& eventName, const platform::services::TextMap& values);

    platform::Event<> OnDeepLinkValuesSet;

protected:
    void SetIsInitialized(bool value) override { _isInitialized = value; }
    platform::Task<> InitializeInternalAsync() override;

private:
    void OnConversionData(const std::map<std::string, std::string>& data);

    std::shared_ptr<platform::services::AttributionSdk> sdk_;
    platform::Connection conversionData_;
    bool _isInitialized = false;
};

// The game's side of the game-analytics SDK: its start only.
class GameAnalyticsSdkObject final : public utilities::common::InitializeSystemAsync {
public:
    GameAnalyticsSdkObject(std::shared_ptr<platform::services::GameAnalyticsSdk> sdk, platform::FrameTasks& timers)
        : InitializeSystemAsync(timers), sdk_(std::move(sdk)) {}

    bool IsInitialized() const override { return _isInitialized; }
    std::string InitializationName() const override { return "GameAnalyticsSdkObject"; }

protected:
    void SetIsInitialized(bool value) override { _isInitialized = value; }
    platform::Task<> InitializeInternalAsync() override;

private:
    std::shared_ptr<platform::services::GameAnalyticsSdk> sdk_;
    bool _isInitialized = false;
};

}  // namespace ombrix::services
