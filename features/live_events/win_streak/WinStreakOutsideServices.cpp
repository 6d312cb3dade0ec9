/*
 * Turns the win streak's state into scheduled notifications and analytics. The notification half
 * works out the seconds to the next window from the week start and the windows' day indexes, then
 * schedules a pair of notices that CancelNotification removes by the same two ids. The event half
 * subscribes to the system controller in its constructor, and each callback reads the schedule and
 * models at that moment to build what it sends. Dispose ends those subscriptions.
 */
#include "features/live_events/win_streak/WinStreakOutsideServices.h"

#include <stdexcept>
#include <utility>

#include "foundation/analytics/EventData.h"
#include "foundation/analytics/EventListsData.h"
#include "platform/services/AnalyticsSdk.h"

namespace ombrix::features::liveevents {

namespace {

namespace ev = ombrix::systems::analytics::analyticsevent;

// Monday 1 to Sunday 7 of the UTC day holding `unixSeconds`.
int64_t UtcWeekday(int64_t unixSeconds) {
    const int64_t weekStart = WinStreakDataController::WeekStartUnixSeconds(unixSeconds);
    // Before 08:00 on a Monday the week's start lies later that day: still a Monday.
    if (unixSeconds < weekStart) return 1;
    // Taking the start hour off the week start gives Monday 00:00, so days change at midnight and
    // not at 08:00. Wednesday 10:00 is 58 hours after that: two whole days, plus one, gives 3.
    return (unixSeconds - (weekStart - WinStreakDataController::WeekStartHourSeconds)) /
               WinStreakDataController::DaySeconds +
           1;
}

}  // namespace

bool LocalNotificationWinStreak::IsSystemAvailable() {
    return _settingsData.Notification() && _winStreakSystemController.CanWinStreakShow();
}

// The first opening later than now in list order wins, so the list has to be sorted by
// StartDayIndex for it to be the nearest. With windows on days 0 and 4, two days after the week
// start gives two days (4 - 2); five days after it both have opened, and next week's day 0 is
// again two days off (7 + 0 - 5).
int64_t LocalNotificationWinStreak::SecondsToNextWindow(const WinStreakData& data, int64_t nowUnixSeconds) {
    if (data.WinStreakActiveDaysList.empty()) return -1;
    const int64_t weekStart = WinStreakDataController::WeekStartUnixSeconds(nowUnixSeconds);
    for (const auto& window : data.WinStreakActiveDaysList) {
        const int64_t opening = weekStart + window.StartDayIndex * WinStreakDataController::DaySeconds;
        // The comparison is strict: a window opening at this very second counts as already open
        // and is passed over.
        if (opening > nowUnixSeconds) return opening - nowUnixSeconds;
    }
    const int64_t nextWeek = weekStart +
                             data.WinStreakActiveDaysList.front().StartDayIndex * WinStreakDataController::DaySeconds +
                             One_Week_Seconds;
    return nextWeek - nowUnixSeconds;
}

void LocalNotificationWinStreak::AddNewNotification() {
    const auto& schedule = _winStreakSystemController.Schedule();
    if (!schedule.CanWinStreakSystemActive()) return;
    const int64_t seconds = SecondsToNextWindow(schedule.GetWinStreakData(), schedule.NowUnixSeconds());
    // Negative means there are no windows at all, so there is nothing to announce.
    if (seconds < 0) return;
    const auto texts = RandomTexts();
    _notificationController->ScheduleNotificationUtc(NotificationID(), texts.title, texts.message,
                                                     GetDateTimeSeconds(static_cast<double>(seconds)));
    // The second notice reuses the texts drawn above and takes the next id. CancelNotification
    // must cover the same two ids, or a notice would outlive the resume.
    _notificationController->ScheduleNotificationUtc(
        NotificationID() + 1, texts.title, texts.message,
        GetDateTimeSeconds(static_cast<double>(seconds + One_Week_Seconds)));
}

void LocalNotificationWinStreak::CancelNotification() {
    _notificationController->CancelNotification(NotificationID());
    _notificationController->CancelNotification(NotificationID() + 1);
}

WinStreakEventHandler::WinStreakEventHandler(
    std::shared_ptr<WinStreakSystemController> winStreakSystemController,
    std::shared_ptr<const data::CoreDataModel> coreDataModel,
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> dateTimeManager,
    std::shared_ptr<ev::IAnalyticsEvent> analyticsEvent, std::shared_ptr<platform::SignalBus> signalBus)
    : _winStreakSystemController(std::move(winStreakSystemController)),
      _coreDataModel(std::move(coreDataModel)),
      _dateTimeManager(std::move(dateTimeManager)),
      _analyticsEvent(std::move(analyticsEvent)),
      _signalBus(std::move(signalBus)) {
    // Checked once here, before anything is connected, because the send methods dereference these
    // services without checking them again.
    if (!_winStreakSystemController || !_coreDataModel || !_dateTimeManager || !_analyticsEvent || !_signalBus)
        throw std::invalid_argument("WinStreakEventHandler misses one of its services");
    // The callbacks capture a bare this, so the connections are kept in heard_ and have to be
    // dropped before the handler dies; the destructor does so through Dispose.
    heard_ +=
        _winStreakSystemController->OnLevelFinishSendWinStreakEventAction.connect([this] { SendWinStreakEvent(); });
    heard_ += _winStreakSystemController->OnWinStreakEarnVirtualCurrencyAction.connect(
        [this](const std::string& source, const data::ConsumableData& items, const signals::EventListsDataPtr& lists) {
            SendWinStreakEarnVirtualCurrencyEvent(source, items, lists);
        });
}

void WinStreakEventHandler::Dispose() { heard_.clear(); }

void WinStreakEventHandler::SendWinStreakEvent() const {
    using platform::services::AnalyticsSdk;
    const auto& schedule = _winStreakSystemController->Schedule();
    // An inactive schedule sends nothing, even though a level has finished.
    if (!schedule.CanWinStreakSystemActive()) return;
    const auto& model = _winStreakSystemController->Model();
    const data::CoreDataModel& core = *_coreDataModel;
    auto integers = std::make_shared<ev::EventListsData::LongList>(ev::EventListsData::LongList{
        {AnalyticsSdk::ParameterLevel, core.currentLevel()},
        {AnalyticsSdk::ParameterLevelName, 0},
        {"RevisionNumber", core.currentLevelRevision()},
        {"SubLevel", core.currentLevelSubLevels()},
        {"WinStreakCycle", model.SystemCycleCount()},
        {"WinStreakDays", UtcWeekday(_dateTimeManager->utcNowTimestamp())},
        {"WinStreakMaxStep", schedule.GetLastTotalStreakCount()},
        {"WinStreakStep", model.Progress()},
        {"WinStreakBaloon", model.Life()},
        {"WinStreakNextReward", schedule.GetNextTotalStreakCount(model.Progress())},
    });
    auto texts = std::make_shared<ev::EventListsData::TextList>(
        ev::EventListsData::TextList{{"WinStreakName", schedule.GetWinStreakEventName()}});
    _analyticsEvent->SendEvent(ev::EventData(EventName, std::move(texts), std::move(integers), nullptr));
}

void WinStreakEventHandler::SendWinStreakEarnVirtualCurrencyEvent(
    const std::string& source, const data::ConsumableData& consumableData,
    const signals::EventListsDataPtr& eventListsData) const {
    signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency earned;
    earned.Source = source;
    // The signal gets its own copy of the items, while the event lists are passed on as the shared
    // pointer.
    earned.ConsumableData = consumableData.Copy();
    earned.EventListsData = eventListsData;
    _signalBus->Fire(earned);
}

}  // namespace ombrix::features::liveevents
