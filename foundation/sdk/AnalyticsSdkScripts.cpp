/*
 * Starts the attribution and game-analytics SDKs and keeps the install's deep-link values in the
 * preferences. Conversion data arrive through the connection made in the constructor,
 * independently of the start. Values already stored win over later ones, so repeated data change
 * nothing.
 */
#include "foundation/sdk/AnalyticsSdkScripts.h"

#include "platform/base/Log.h"
#include "platform/prefs/PlayerPrefs.h"

namespace ombrix::services {

AppsFlyerSdkScript::AppsFlyerSdkScript(std::shared_ptr<platform::services::AttributionSdk> sdk,
                                       platform::FrameTasks& timers)
    : InitializeSystemAsync(timers), sdk_(std::move(sdk)) {
    conversionData_ = sdk_->ConversionDataReceived().connect(
        [this](const std::map<std::string, std::string>& data) { OnConversionData(data); });
}

platform::Task<> AppsFlyerSdkScript::InitializeInternalAsync() {
    const platform::Task<> start = sdk_->StartAsync();
    co_await start;
    // Reached only when the start ended without an error; a failed one leaves the flag as it was.
    _isInitialized = true;
}

void AppsFlyerSdkScript::SendEvent(const std::string& eventName, const platform::services::TextMap& values) {
    sdk_->SendEvent(eventName, values);
}

void AppsFlyerSdkScript::OnConversionData(const std::map<std::string, std::string>& data) {
    bool stored = false;
    const auto store = [&](const char* key, const char* field) {
        if (platform::PlayerPrefs::HasKey(key)) return;
        const auto found = data.find(field);
        if (found == data.end()) return;
        // A value of 256 bytes is stored, one of 257 is not. The log gets the field and the
        // length, not the value itself.
        if (found->second.size() > MaxLabelBytes) {
            platform::Log::error(std::string("AppsFlyerSdkScript | The conversion data's \"") + field + "\" is " +
                                 std::to_string(found->second.size()) + " bytes long; it is not stored.");
            return;
        }
        platform::PlayerPrefs::SetString(key, found->second);
        stored = true;
    };
    store(DeepLinkUserSegmentKey, UserSegmentField);
    store(DeepLinkCampaignSourceKey, CampaignSourceField);
    // One new value is enough to save and raise the event, and two still raise it once.
    if (!stored) return;
    platform::PlayerPrefs::Save();
    OnDeepLinkValuesSet.raise();
}

platform::Task<> GameAnalyticsSdkObject::InitializeInternalAsync() {
    const platform::Task<> start = sdk_->InitializeAsync();
    co_await start;
    _isInitialized = true;
}

}  // namespace ombrix::services
