#pragma once
// The daily event's steps as "DailyEvents": a started step ("Start", its stage, target and the
// weekday) and a completed one ("Complete", the same and how many levels the player advanced
// since the step started). The start stores the level it began at first, so the completion can
// count from it. The weekday is that of the device's local date, Monday 1 to Sunday 7, read from
// the injected device clock, not the game clock.
#include <cstdint>
#include <memory>

#include "foundation/analytics/IAnalyticsEvent.h"
#include "platform/base/Event.h"
#include "platform/di/Lifecycle.h"
#include "platform/task/Task.h"

namespace platform {
class Clock;
}  // namespace platform

namespace platform::services {
class EngineAnalyticsSdk;
}  // namespace platform::services

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::gameplay::loop {
class AdsController;
class DailyEventDataModel;
class DailyEventManager;
struct DailyEventStep;
}  // namespace ombrix::gameplay::loop

namespace ombrix::utilities::common {
class IInitializeAsync;
}  // namespace ombrix::utilities::common

namespace ombanalytics {

class DailyEventAnalyticsEventHandler final : public platform::IDisposable {
public:
    using IAnalyticsEvent = ombrix::systems::analytics::analyticsevent::IAnalyticsEvent;

    // Subscribes to the start and then the completion of the manager's controller. `deviceClock`
    // null: the ambient clock.
    DailyEventAnalyticsEventHandler(std::shared_ptr<IAnalyticsEvent> analytics,
                                    std::shared_ptr<const ombrix::data::CoreDataModel> coreDataModel,
                                    std::shared_ptr<ombrix::gameplay::loop::DailyEventDataModel> dailyEventDataModel,
                                    std::shared_ptr<ombrix::gameplay::loop::DailyEventManager> dailyEventManager,
                                    const platform::Clock* deviceClock = nullptr);
    DailyEventAnalyticsEventHandler(const DailyEventAnalyticsEventHandler&) = delete;
    DailyEventAnalyticsEventHandler& operator=(const DailyEventAnalyticsEventHandler&) = delete;

    void Dispose() override;
    // Monday 1 ... Sunday 7 of the device's local date.
    int32_t DailyEventDay() const;

private:
    void DailyEventStartEvent(const ombrix::gameplay::loop::DailyEventStep& step);
    void DailyEventStepCompleted(const ombrix::gameplay::loop::DailyEventStep& step);

    std::shared_ptr<IAnalyticsEvent> _analytics;
    std::shared_ptr<const ombrix::data::CoreDataModel> _coreDataModel;
    std::shared_ptr<ombrix::gameplay::loop::DailyEventDataModel> _dailyEventDataModel;
    std::shared_ptr<ombrix::gameplay::loop::DailyEventManager> _dailyEventManager;
    const platform::Clock* deviceClock_;
    platform::ConnectionList connections_;
};

// Starts the engine vendor's analytics once its online services and the ads service have both
// started; a failed start is logged by the fire-and-forget and nothing is collected.
class UnityAnalyticsEventHandler {
public:
    // `adsController` null: a game without ads, whose start is not waited for.
    UnityAnalyticsEventHandler(std::shared_ptr<ombrix::utilities::common::IInitializeAsync> unityServiceInitializer,
                               std::shared_ptr<ombrix::gameplay::loop::AdsController> adsController,
                               std::shared_ptr<platform::services::EngineAnalyticsSdk> engineAnalytics);

private:
    static platform::Task<> InitializeInternalAsync(
        std::shared_ptr<ombrix::utilities::common::IInitializeAsync> unityServiceInitializer,
        std::shared_ptr<ombrix::gameplay::loop::AdsController> adsController,
        std::shared_ptr<platform::services::EngineAnalyticsSdk> engineAnalytics);
};

}  // namespace ombanalytics
