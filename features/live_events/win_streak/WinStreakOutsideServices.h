#pragma once
// The win streak's two links to the outside, both for the whole run:
//   LocalNotificationWinStreak  on pause, while the streak is shown to the player and the
//                               player's notification switch is on, announces the opening of
//                               the next window: the first of this week's windows that opens
//                               after now, else next week's first, and again a week later
//                               (ids N and N + 1); the resume cancels both.
//   WinStreakEventHandler       every level result the rules applied becomes the event
//                               "WinStreak" (the level, the streak's cycle, weekday, steps,
//                               lives and name after the result); every paid claim becomes the
//                               earned-currency signal.
#include <cstdint>
#include <memory>
#include <string>

#include "features/live_events/win_streak/WinStreakSystemController.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/notifications/LocalNotificationBase.h"
#include "foundation/notifications/NotificationInstallers.h"
#include "foundation/notifications/NotificationPorts.h"
#include "platform/di/Lifecycle.h"

namespace ombrix::features::liveevents {

class LocalNotificationWinStreak final : public notifications::SingleLocalNotificationAbstractBase {
public:
    static constexpr const char* Name = "LocalNotificationWinStreak";

    LocalNotificationWinStreak(std::shared_ptr<const notifications::LocalNotificationContentBaseSo> content,
                               const notifications::INotificationSwitch& settingsData,
                               WinStreakSystemController& winStreakSystemController)
        : SingleLocalNotificationAbstractBase(std::move(content)),
          _settingsData(settingsData),
          _winStreakSystemController(winStreakSystemController) {}

    bool IsSystemAvailable() override;
    void AddNewNotification() override;
    void CancelNotification() override;

    // Seconds from `nowUnixSeconds` to the next window's opening of `data`; -1 without a window.
    static int64_t SecondsToNextWindow(const WinStreakData& data, int64_t nowUnixSeconds);

private:
    const notifications::INotificationSwitch& _settingsData;
    WinStreakSystemController& _winStreakSystemController;
};

using LocalNotificationWinStreakInstaller =
    notifications::SingleLocalNotificationInstaller<LocalNotificationWinStreak, notifications::INotificationSwitch,
                                                    WinStreakSystemController>;

class WinStreakEventHandler final : public platform::IDisposable {
public:
    static constexpr const char* EventName = "WinStreak";

    WinStreakEventHandler(std::shared_ptr<WinStreakSystemController> winStreakSystemController,
                          std::shared_ptr<const data::CoreDataModel> coreDataModel,
                          std::shared_ptr<const utilities::common::IDateTimeNowProvider> dateTimeManager,
                          std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> analyticsEvent,
                          std::shared_ptr<platform::SignalBus> signalBus);
    ~WinStreakEventHandler() override { Dispose(); }
    void Dispose() override;

    void SendWinStreakEvent() const;
    void SendWinStreakEarnVirtualCurrencyEvent(const std::string& source, const data::ConsumableData& consumableData,
                                               const signals::EventListsDataPtr& eventListsData) const;

private:
    std::shared_ptr<WinStreakSystemController> _winStreakSystemController;
    std::shared_ptr<const data::CoreDataModel> _coreDataModel;
    std::shared_ptr<const utilities::common::IDateTimeNowProvider> _dateTimeManager;
    std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> _analyticsEvent;
    std::shared_ptr<platform::SignalBus> _signalBus;
    platform::ConnectionList heard_;
};

}  // namespace ombrix::features::liveevents
