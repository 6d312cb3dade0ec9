#pragma once
// The daily event as the notifications and the play-on bar ask about it, over the manager.
#include <cstdint>
#include <memory>
#include <string>

#include "features/live_events/daily_event/DailyEventManager.h"
#include "foundation/notifications/NotificationPorts.h"
#include "offers/playon/PlayOnPorts.h"

namespace ombrix::features::liveevents {

class DailyEventNotificationSource final : public notifications::IDailyEventNotificationSource {
public:
    explicit DailyEventNotificationSource(std::shared_ptr<DailyEventManager> manager) : manager_(std::move(manager)) {}
    bool IsEventAvailable() const override { return manager_->DailyEventController().IsEventAvailable(); }
    std::string NextEventTypeString() const override {
        return manager_->DailyEventController().NextEvent().eventTypeString;
    }
    platform::TimeSpan RemainingTime() const override { return manager_->DailyEventController().RemainingTime(); }

private:
    std::shared_ptr<DailyEventManager> manager_;
};

class DailyEventPlayOn final : public playon::IPlayOnDailyEvent {
public:
    explicit DailyEventPlayOn(std::shared_ptr<DailyEventManager> manager) : manager_(std::move(manager)) {}
    bool IsEventAvailable() const override { return manager_->DailyEventController().IsEventAvailable(); }
    int32_t TempProgress() const override { return manager_->DailyEventController().TempProgress(); }
    bool WouldCompleteCurrentStep() const override {
        const auto& controller = manager_->DailyEventController();
        if (controller.IsCurrentEventCompleted()) return false;
        return controller.PlayerData.currentProgress + controller.TempProgress() >= controller.CurrentTarget();
    }

private:
    std::shared_ptr<DailyEventManager> manager_;
};

}  // namespace ombrix::features::liveevents
