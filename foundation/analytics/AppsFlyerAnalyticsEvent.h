#pragma once
// The attribution service's adapter: an event's text pairs go to the attribution script as text
// values, each name once with its first value; integer and decimal pairs are not sent. Events go
// to the script whether or not it has started: the SDK keeps what comes before its start.
#include <memory>

#include "foundation/analytics/AnalyticsEventSystem.h"

namespace ombrix::services {
class AppsFlyerSdkScript;
}  // namespace ombrix::services

namespace ombanalytics {

class AppsFlyerAnalyticsEvent final : public ombrix::systems::analytics::analyticsevent::AnalyticsEventSystem {
public:
    // The prefix of the milestone events ("VM_Level_10_Completed", "VM_Room_2_Completed").
    static constexpr const char* GAME_KEYWORD = "VM";

    AppsFlyerAnalyticsEvent(std::shared_ptr<ombrix::services::AppsFlyerSdkScript> script, platform::FrameTasks& timers);

    bool IsInitialized() const override { return _isInitialized; }
    // Throws std::invalid_argument for an event without a text list.
    void SendEvent(const ombrix::systems::analytics::analyticsevent::EventData& eventData) override;

protected:
    void SetIsInitialized(bool value) override { _isInitialized = value; }
    // The script's start; logs "AppsFlyerAnalyticsEvent is initialized." once it has succeeded.
    platform::Task<> InitializeInternalAsync() override;

private:
    std::shared_ptr<ombrix::services::AppsFlyerSdkScript> script_;
    bool _isInitialized = false;
};

}  // namespace ombanalytics
