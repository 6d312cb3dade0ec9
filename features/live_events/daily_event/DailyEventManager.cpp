#include "features/live_events/daily_event/DailyEventManager.h"

#include "platform/base/Log.h"

namespace ombrix::features::liveevents {

DailyEventManager::DailyEventManager(std::shared_ptr<liveevents::DailyEventController> controller,
                                     utilities::common::DayChangeListenerUtc* dayChange)
    : controller_(std::move(controller)) {
    if (dayChange) dayChanged_ = dayChange->DayChanged.connect([this] { CheckEventTypeChange(); });
    CheckEventTypeChange();
}

DailyEventManager::~DailyEventManager() { Dispose(); }

void DailyEventManager::CheckEventTypeChange() {
    auto& playerData = controller_->PlayerData;
    const std::string& current = controller_->CurrentEvent().eventTypeString;
    if (playerData.currentEvent == current) return;
    platform::Log::info("DailyEvent || Event type changed from '" + playerData.currentEvent + "' to '" + current +
                        "': the player's progress starts again.");
    playerData.currentProgress = 0;
    playerData.currentStep = 0;
    playerData.hasPopupViewed = 0;
    playerData.currentEvent = current;
    controller_->SaveData(playerData);
    controller_->ResetTempData();
    OnPlayerDataReset.raise();
}

void DailyEventManager::Dispose() { dayChanged_.disconnect(); }

std::string DailyEventStatusLine(const DailyEventManager& manager) {
    const auto& controller = manager.DailyEventController();
    const auto& event = controller.CurrentEvent();
    if (!controller.IsEventAvailable()) return "daily event: none (" + event.eventTypeString + ")";
    const auto steps = std::to_string(event.eventSteps.size());
    if (controller.IsCurrentEventCompleted()) return "daily event: " + event.eventTypeString + ", complete";
    return "daily event: " + event.eventTypeString + ", step " + std::to_string(controller.PlayerData.currentStep + 1) +
           " of " + steps + ", progress " + std::to_string(controller.PlayerData.currentProgress) + "/" +
           std::to_string(controller.CurrentTarget());
}

}  // namespace ombrix::features::liveevents
