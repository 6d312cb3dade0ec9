/*
 * Carries the treasure's state and events to services outside it. The notification class turns the
 * stored default finish into two scheduled notices and cancels them by the same two ids. The event
 * handler subscribes to the rules in its constructor and forwards what it hears to the signal bus,
 * the attribution adapter or the purchase parameters. The purchase-complete click also runs back
 * into the rules: it closes the popup, waits for that close, and then reports the step as claimed.
 */
#include "features/live_events/endless_treasure/EndlessTreasureOutsideServices.h"

#include <exception>
#include <utility>

#include "analytics/EventAnalyticAdditionalParameters.h"
#include "foundation/analytics/EventListsData.h"
#include "platform/base/Log.h"

namespace ombrix::features::liveevents {

namespace {

using ombrix::systems::analytics::analyticsevent::EventListsData;

// The signal's type selects who hears it; the lists inside are the same shared pointer the rules
// sent, not a copy.
template <class Signal>
void FireTreasureLists(const platform::SignalBus& bus, const signals::EventListsDataPtr& lists) {
    Signal signal;
    signal.EventListsData = lists;
    bus.Fire(signal);
}

}  // namespace

bool LocalNotificationEndlessTreasure::IsSystemAvailable() {
    return _settingsDataModel.Notification() && _systemController.ReachedOpeningLevel();
}

// With 3600 seconds left and a correction of 0 the delay is 3600 + 21600 = 25200. If the remaining
// time comes back as -7200, the sum is still 14400, so a finish less than six hours past still
// gets its notice.
int64_t LocalNotificationEndlessTreasure::FirstNoticeDelay() const {
    return _systemController.RemainingTimeSeconds(_systemController.Model().CurrentDefaultFinishUtcUnixSeconds()) +
           GetSecondsToAddForGmt() + AfterEndSeconds;
}

void LocalNotificationEndlessTreasure::AddNewNotification() {
    int64_t delay = 0;
    // A throw leaves the delay at 0, which the check below treats as nothing to schedule; the
    // pause itself goes on.
    try {
        delay = FirstNoticeDelay();
    } catch (const std::exception& error) {
        platform::Log::exception(std::string("LocalNotification ET offset calculation Exception: ") + error.what());
    }
    if (delay <= 0) {
        // A dated treasure keeps no default finish: there is no end of a week to announce.
        platform::Log::info("LocalNotificationEndlessTreasure | No default treasure ends ahead: nothing scheduled.");
        return;
    }
    // The texts are drawn separately for each notice, so the two may differ.
    const auto first = RandomTexts();
    _notificationController->ScheduleNotificationUtc(NotificationID(), first.title, first.message,
                                                     GetDateTimeSeconds(static_cast<double>(delay)));
    const auto second = RandomTexts();
    _notificationController->ScheduleNotificationUtc(NotificationID() + 1, second.title, second.message,
                                                     GetDateTimeSeconds(static_cast<double>(delay + One_Week_Seconds)));
}

// The ids must match those used in AddNewNotification; a notice scheduled under another id would
// survive the cancel.
void LocalNotificationEndlessTreasure::CancelNotification() {
    _notificationController->CancelNotification(NotificationID());
    _notificationController->CancelNotification(NotificationID() + 1);
}

EndlessTreasureEventHandler::EndlessTreasureEventHandler(
    std::shared_ptr<EndlessTreasureSystemController> systemController,
    std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> attribution,
    std::shared_ptr<platform::SignalBus> signalBus)
    : _systemController(std::move(systemController)),
      _attribution(std::move(attribution)),
      _signalBus(std::move(signalBus)) {
    // The handlers hold a bare pointer to this object, so the connections are kept in heard_ and
    // cut in Dispose, which the destructor also calls.
    auto& rules = *_systemController;
    heard_ += rules.OnEndlessTreasureRewardedWatchedAction.connect([this] { SendAnalyticsEvent(); });
    heard_ += rules.OnEndlessTreasurePopupOpenAction.connect(
        [this](const signals::EventListsDataPtr& lists) { SendPopupOpenEvent(lists); });
    heard_ += rules.OnEndlessTreasurePopupClickAction.connect(
        [this](const signals::EventListsDataPtr& lists) { SendPopupClickEvent(lists); });
    heard_ += rules.OnSetEventAnalyticAdditionalParametersAction.connect(
        [](const signals::EventListsDataPtr& lists) { SetEventAnalyticAdditionalParameters(lists); });
    heard_ += rules.OnPurchaseSuccessPopupClickAction.connect([this] { PurchaseSuccessPopupClick(); });
}

void EndlessTreasureEventHandler::Dispose() {
    heard_.clear();
    closed_.disconnect();
}

void EndlessTreasureEventHandler::SendAnalyticsEvent() const {
    if (!_attribution) return;
    _attribution->SendEvent(systems::analytics::analyticsevent::EventData(
        RewardedShowEvent, std::make_shared<EventListsData::TextList>(EventListsData::TextList{{"DefaultValue", "1"}}),
        nullptr, nullptr));
}

void EndlessTreasureEventHandler::SendPopupOpenEvent(const signals::EventListsDataPtr& lists) const {
    if (_signalBus) FireTreasureLists<signals::IAnalyticPopupEvents::PopupOpen>(*_signalBus, lists);
}

void EndlessTreasureEventHandler::SendPopupClickEvent(const signals::EventListsDataPtr& lists) const {
    if (_signalBus) FireTreasureLists<signals::IAnalyticPopupEvents::PopupClick>(*_signalBus, lists);
}

void EndlessTreasureEventHandler::SetEventAnalyticAdditionalParameters(const signals::EventListsDataPtr& lists) {
    // Null lists stage nothing. A throw while staging is logged and stopped here, so it does not
    // break into the rules' event that led to this call.
    if (!lists) return;
    try {
        ombanalytics::EventAnalyticAdditionalParameters::SetAdditionalParameters(*lists);
    } catch (const std::exception& error) {
        platform::Log::error(std::string("EndlessTreasureEventHandler | The purchase parameters were not staged: ") +
                             error.what());
    }
}

void EndlessTreasureEventHandler::PurchaseSuccessPopupClick() {
    const auto popups = _systemController->PopupManagerOnScreen();
    const auto popup = popups ? popups->GetPopupWithGiveName(PurchaseCompletePopup) : nullptr;
    // With no popup stack, no such popup, or one that is not open, there is no close to wait for,
    // so the claim is reported at once; otherwise the row would never shift.
    if (!popups || !popup || !popups->IsPopupInStack(popup)) {
        _systemController->AfterEndlessTreasureStepClaimed();
        return;
    }
    // The row shifts once the purchase-complete popup is gone, so the player sees the shift.
    closed_ = popups->PopupClosed.connect([this, popup](const ui::popups::PopupManager::PopupPtr& shut) {
        // Other popups may close in the meantime; only the close of the purchase-complete popup
        // ends the wait.
        if (shut != popup) return;
        closed_.disconnect();
        _systemController->AfterEndlessTreasureStepClaimed();
    });
    // Called after the connection is made, since a close reported during this very call would
    // otherwise be missed.
    popups->ClosePopup(popup);
}

}  // namespace ombrix::features::liveevents
