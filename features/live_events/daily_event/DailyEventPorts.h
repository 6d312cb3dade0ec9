/*
 * Answers the notifications' and the play-on bar's questions about the daily event by asking the
 * manager's controller. Both adapters share ownership of the manager and keep no other state, so
 * an answer reflects the event at the moment of the call. The manager must not be null, as no
 * method checks it.
 */
#pragma once
// The daily event as the notifications and the play-on bar ask about it, over the manager.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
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
        // A completed event answers false before any sum is made. Otherwise this level's items
        // count on top of the stored progress: 7 stored and 3 collected reach a target of 10, 7
        // and 2 do not.
        if (controller.IsCurrentEventCompleted()) return false;
        return controller.PlayerData.currentProgress + controller.TempProgress() >= controller.CurrentTarget();
    }
    std::string EventIcon() const override {
        // Without a type for the current event the icon's name is empty.
        const auto type = manager_->DailyEventController().CurrentEventType();
        return type ? type->EventIcon : std::string();
    }
    // The left number is the stored progress plus this level's items, capped at the target, so the
    // bar shows how far giving up would set the player back.
    std::optional<playon::PlayOnDailyEventStep> CurrentStep() const override {
        const auto& controller = manager_->DailyEventController();
        const auto& steps = controller.CurrentEvent().eventSteps;
        const int32_t index = controller.PlayerData.currentStep;
        // A negative step, or one equal to the number of steps, gives no step; this also keeps the
        // index below within the list.
        if (index < 0 || index >= static_cast<int32_t>(steps.size())) return std::nullopt;
        const auto& step = steps[static_cast<size_t>(index)];
        playon::PlayOnDailyEventStep shown;
        shown.target = step.targetAmount;
        // With 8 stored, 5 collected and a target of 10 the bar gets 10, not 13.
        shown.progress = std::min(controller.PlayerData.currentProgress + controller.TempProgress(), step.targetAmount);
        shown.gift = step.gift;
        return shown;
    }

private:
    std::shared_ptr<DailyEventManager> manager_;
};

}  // namespace ombrix::features::liveevents
