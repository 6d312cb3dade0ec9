/*
 * Runs the daily event's step as a task whose end is the end of the step. HasAction answers
 * beforehand whether there is work, and StartTaskAsync does it: the target popup if it wasn't
 * viewed yet, then a step up or a flight by the bar. Its waits go through completion_, which the
 * closing of the named popup fulfils.
 */
#include "features/live_events/daily_event/DailyEventSequenceStarterNew.h"

#include "platform/base/Log.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::liveevents {

DailyEventSequenceStarterNew::DailyEventSequenceStarterNew(std::shared_ptr<DailyEventManager> dailyEventManager,
                                                           std::shared_ptr<data::CoreDataModel> coreDataModel,
                                                           std::shared_ptr<ui::popups::PopupManager> popupManager)
    : _dailyEventManager(std::move(dailyEventManager)),
      _coreDataModel(std::move(coreDataModel)),
      _popupManager(std::move(popupManager)) {
    if (_popupManager)
        popupClosed_ = _popupManager->PopupClosed.connect(
            [this](const std::shared_ptr<ui::popups::Popup>& popup) { OnPopupClosed(popup); });
}

DailyEventSequenceStarterNew::~DailyEventSequenceStarterNew() { popupClosed_.disconnect(); }

// The manager must not be null. Once the popup was viewed, only a reached target counts: 10 of 10
// is true, 7 of 10 is false.
bool DailyEventSequenceStarterNew::HasAction() {
    const auto& controller = _dailyEventManager->DailyEventController();
    if (!controller.IsEventAvailable() || controller.IsCurrentEventCompleted()) return false;
    if (controller.PlayerData.hasPopupViewed == 0) return true;
    return controller.PlayerData.currentProgress >= controller.CurrentTarget();
}

void DailyEventSequenceStarterNew::OnPopupClosed(const std::shared_ptr<ui::popups::Popup>& popup) {
    if (_sequencePopup.empty() || !popup || !_popupManager) return;
    // Further closings of the same popup do no harm, since trySetResult ignores a source that
    // already has its result.
    if (popup == _popupManager->GetPopupWithGiveName(_sequencePopup)) completion_.trySetResult();
}

void DailyEventSequenceStarterNew::KillElement() {
    NewSequenceElement::KillElement();
    OnKillInOut.raise();
}

platform::Task<> DailyEventSequenceStarterNew::StartTaskAsync(platform::CancellationToken) {
    _dailyEventManager->CheckEventTypeChange();
    auto& controller = _dailyEventManager->DailyEventController();
    if (!controller.IsEventAvailable() || controller.IsCurrentEventCompleted()) co_return;
    // Each run needs a fresh source: a result left from an earlier run would end the waits below
    // at once.
    completion_ = platform::TaskCompletionSource<>();
    if (controller.PlayerData.hasPopupViewed == 0) {
        _sequencePopup = DailyEventPopupNames::Target;
        const bool found = _popupManager && _popupManager->GetPopupWithGiveName(_sequencePopup);
        if (found) _popupManager->OpenPopup(_sequencePopup, true);
        controller.SendDailyEventStartEvent();
        if (found) {
            co_await completion_.task();
            // The popup's closing has used up the first source, so the flight needs a new one. The
            // run then goes on to the progress check.
            completion_ = platform::TaskCompletionSource<>();
        } else {
            platform::Log::error("DailyEvent || " + _sequencePopup + " cannot open: the step goes on without it.");
        }
    }
    const int32_t progress = controller.PlayerData.currentProgress;
    const int32_t shown = controller.TempPlayerData.currentProgress;
    if (progress == shown && progress < controller.CurrentTarget()) co_return;
    const int32_t diff = progress - shown;
    if (diff < 1) {
        controller.StepUp();
        co_return;
    }
    if (EngageFlightCollect.empty()) {
        platform::Log::error("DailyEvent || No progress bar on the map: the step ends without its fly-in.");
        co_return;
    }
    // The source is ready before this call, so a listener that finishes during the raise is not
    // missed.
    EngageFlightCollect.raise(diff);
    platform::Log::info(WaitingLine);
    co_await completion_.task();
}

}  // namespace ombrix::features::liveevents
