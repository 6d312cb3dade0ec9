#pragma once
// The game-analytics service's adapter. It starts with the game-analytics SDK, but events do not
// go through it: SendEvent throws std::logic_error, and the services that report to game
// analytics call its SDK themselves.
#include <memory>

#include "foundation/analytics/AnalyticsEventSystem.h"

namespace ombrix::services {
class GameAnalyticsSdkObject;
}  // namespace ombrix::services

class GameAnalyticsEvent final : public ombrix::systems::analytics::analyticsevent::AnalyticsEventSystem {
public:
    GameAnalyticsEvent(std::shared_ptr<ombrix::services::GameAnalyticsSdkObject> gameAnalytics,
                       platform::FrameTasks& timers);

    bool IsInitialized() const override { return _isInitialized; }
    void SendEvent(const ombrix::systems::analytics::analyticsevent::EventData& eventData) override;

protected:
    void SetIsInitialized(bool value) override { _isInitialized = value; }
    platform::Task<> InitializeInternalAsync() override;

private:
    std::shared_ptr<ombrix::services::GameAnalyticsSdkObject> gameAnalytics_;
    bool _isInitialized = false;
};
