/*
 * Ties notifications to the application's pause signal and supplies what the concrete ones share:
 * wording, fire times and the local-hour shift. Construct has to run first, as it sets the
 * notification centre and subscribes to the signal. From then on a pause leads through
 * SendNotification to AddNewNotification, and a resume to CancelNotification. Fire times are UTC,
 * counted from the game clock.
 */
#include "foundation/notifications/LocalNotificationBase.h"

#include <stdexcept>

#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/time/Common.h"
#include "foundation/time/NetworkTimeManager.h"
#include "platform/base/Random.h"

namespace ombrix::notifications {

namespace {

// Offsets above this many hours would put a midnight-UTC fire time deep in the local night of
// the next day; they move it to 03:00 of that local day instead.
constexpr int64_t LatestPlainOffsetHours = 12;
// Offsets below this would fire before 03:00 local time; they are moved to 03:00.
constexpr int64_t EarliestPlainOffsetHours = 3;
constexpr int64_t LocalMorningHour = 3;
// 03:00 of the following day, counted in hours from the local midnight before.
constexpr int64_t HoursToNextLocalMorning = 24 + LocalMorningHour;

const NotificationContentBase& drawFrom(const LocalNotificationContentBaseSo& asset) {
    // Checked before drawing, since an empty list has no valid index. The draw relies on Range
    // leaving out its upper bound: an index equal to count would lie past the end.
    if (asset.NotificationBases.empty()) throw std::out_of_range("the notification asset holds no wording");
    const auto count = static_cast<int32_t>(asset.NotificationBases.size());
    return asset.NotificationBases[static_cast<size_t>(platform::Random::Range(0, count))];
}

}  // namespace

void LocalNotificationAbstractBase::Construct(INotificationCenter& notificationController,
                                              platform::SignalBus& signalBus) {
    _notificationController = &notificationController;
    // The handler holds a bare this, so the object must outlive the subscription, which Dispose
    // ends. The centre is stored before subscribing so that the first signal already finds it.
    pauseSubscription_ = signalBus.Subscribe<utility::SignalApplicationPause>(
        [this](const utility::SignalApplicationPause& signal) { OnApplicationPause(signal); });
}

void LocalNotificationAbstractBase::Dispose() { pauseSubscription_.unsubscribe(); }

void LocalNotificationAbstractBase::SendNotification() {
    if (IsSystemAvailable()) AddNewNotification();
}

// Cancelling does not depend on IsSystemAvailable, so a notification scheduled earlier is removed
// even if its conditions no longer hold.
void LocalNotificationAbstractBase::OnApplicationPause(const utility::SignalApplicationPause& signal) {
    if (signal.PauseStatus)
        SendNotification();
    else
        CancelNotification();
}

std::string LocalNotificationAbstractBase::GetLocalizedTexts(const std::string& key) {
    return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

NotificationTexts LocalNotificationAbstractBase::Localized(const NotificationContentBase& content) {
    return {GetLocalizedTexts(content.TitleKey), GetLocalizedTexts(content.MessageKey)};
}

// An explicitly set clock takes precedence over the network time manager; with neither, this
// throws instead of falling back to the device's time.
platform::DateTime LocalNotificationAbstractBase::GetDateTimeSeconds(double seconds) const {
    const utilities::common::IDateTimeNowProvider* clock =
        clock_ ? clock_ : utilities::common::NetworkTimeManager::Instance();
    if (!clock) throw std::logic_error("no game clock to time a notification by");
    return clock->utcNow().AddSeconds(seconds);
}

const NotificationContentBase& SingleLocalNotificationAbstractBase::GetRandomNotificationContentBase() const {
    return drawFrom(*localNotificationContentBaseSo);
}

int64_t SingleLocalNotificationAbstractBase::GetSecondsToAddForGmt() {
    return GetSecondsToAddForGmt(utilities::common::Common::TimeZoneOffset());
}

int64_t SingleLocalNotificationAbstractBase::GetSecondsToAddForGmt(platform::TimeSpan utcOffset) {
    // Whole hours with the sign kept: +5:30 is 5, -4:30 is -4.
    const int64_t hours = utcOffset.ticks() / platform::TimeSpan::TicksPerHour;
    // Taking a fire time of midnight UTC, an offset of +13 means 13:00 local, and 27 - 13 = 14
    // hours more reach 03:00 of the next day. Offsets from 3 to 12 stay unshifted and fire between
    // 03:00 and noon.
    if (hours > LatestPlainOffsetHours) return (HoursToNextLocalMorning - hours) * One_Hour_Seconds;
    if (hours >= EarliestPlainOffsetHours) return 0;
    // At +1 the shift is 2 hours. At -5 midnight UTC is 19:00 of the day before, and 3 + 5 = 8
    // hours lead to 03:00.
    return (LocalMorningHour - hours) * One_Hour_Seconds;
}

const NotificationContentBase& MultipleLocalNotificationAbstractBase::GetRandomNotificationContentBase(
    const LocalNotificationContentBaseSo& asset) {
    return drawFrom(asset);
}

}  // namespace ombrix::notifications
