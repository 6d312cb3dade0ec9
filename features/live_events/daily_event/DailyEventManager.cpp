/*
 * Starts the player's daily event state afresh when the schedule moves to another type, and drops
 * a level's unbooked items when it is quit without a win. The constructor hooks both triggers and
 * runs the first check; Dispose unhooks them. The status line at the end reads the same
 * controller.
 */
#include "features/live_events/daily_event/DailyEventManager.h"

#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"

namespace ombrix::features::liveevents {

DailyEventManager::DailyEventManager(std::shared_ptr<liveevents::DailyEventController> controller,
                                     utilities::common::DayChangeListenerUtc* dayChange,
                                     std::shared_ptr<platform::SignalBus> signalBus)
    : controller_(std::move(controller)), signalBus_(std::move(signalBus)) {
    // Both handlers capture this, so Dispose has to cut them before the manager goes.
    if (dayChange) dayChanged_ = dayChange->DayChanged.connect([this] { CheckEventTypeChange(); });
    if (signalBus_)
        levelQuit_ = signalBus_->Subscribe<signals::SignalLevelQuit>([this](const signals::SignalLevelQuit& quit) {
            if (!quit.isGameWin) controller_->ResetTempProgress();
        });
    // A reset found here raises OnPlayerDataReset before anyone could connect to it, so later
    // listeners must read the state themselves.
    CheckEventTypeChange();
}

DailyEventManager::~DailyEventManager() { Dispose(); }

void DailyEventManager::CheckEventTypeChange() {
    // Taken by reference, so the edits below change the controller's own state and not a copy.
    auto& playerData = controller_->PlayerData;
    const std::string& current = controller_->CurrentEvent().eventTypeString;
    if (playerData.currentEvent == current) return;
    platform::Log::info("DailyEvent || Event type changed from '" + playerData.currentEvent + "' to '" + current +
                        "': the player's progress starts again.");
    playerData.currentProgress = 0;
    playerData.currentStep = 0;
    playerData.hasPopupViewed = 0;
    playerData.currentEvent = current;
    // Saving and clearing come before the signal, so a listener already sees the new key with zero
    // progress.
    controller_->SaveData(playerData);
    controller_->ResetTempData();
    OnPlayerDataReset.raise();
}

void DailyEventManager::Dispose() {
    dayChanged_.disconnect();
    levelQuit_.unsubscribe();
}

std::string DailyEventStatusLine(const DailyEventManager& manager) {
    const auto& controller = manager.DailyEventController();
    const auto& event = controller.CurrentEvent();
    if (!controller.IsEventAvailable()) return "daily event: none (" + event.eventTypeString + ")";
    const auto steps = std::to_string(event.eventSteps.size());
    if (controller.IsCurrentEventCompleted()) return "daily event: " + event.eventTypeString + ", complete";
    // With currentStep 0, three steps and 4 of 10 items, this ends in "step 1 of 3, progress
    // 4/10".
    return "daily event: " + event.eventTypeString + ", step " + std::to_string(controller.PlayerData.currentStep + 1) +
           " of " + steps + ", progress " + std::to_string(controller.PlayerData.currentProgress) + "/" +
           std::to_string(controller.CurrentTarget());
}

}  // namespace ombrix::features::liveevents
