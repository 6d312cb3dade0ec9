#pragma once
// The local notifications of the lives, the daily event and the welcome-back series. Each is
// scheduled on leaving the game from the state at that moment and cancelled on coming back:
//   full life  - when the last missing life would be back;
//   new life   - when the first life is back after the player ran out (its ids are a block as
//                long as the lives limit);
//   daily event - when the next event begins, shifted to a sensible local hour, worded for its
//                kind (entry 0 of the asset for "redColor", entry 1 for every other);
//   welcome back - one per model, the given number of days later.
// Every one of them obeys the player's notification switch.
#include <memory>
#include <vector>

#include "foundation/notifications/LocalNotificationBase.h"
#include "foundation/notifications/NotificationPorts.h"

namespace ombrix::notifications {

class LocalNotificationAbstractLifeBase : public SingleLocalNotificationAbstractBase {
public:
    LocalNotificationAbstractLifeBase(std::shared_ptr<const LocalNotificationContentBaseSo> content,
                                      ILifeNotificationSource& lives, const INotificationSwitch& settings)
        : SingleLocalNotificationAbstractBase(std::move(content)), _lifeController(lives), _settingsData(settings) {}

    // The switch is on and the lives are neither unlimited nor full.
    bool IsSystemAvailable() override;

protected:
    ILifeNotificationSource& _lifeController;
    const INotificationSwitch& _settingsData;
};

class LocalNotificationFullLife final : public LocalNotificationAbstractLifeBase {
public:
    static constexpr const char* Name = "LocalNotificationFullLife";
    using LocalNotificationAbstractLifeBase::LocalNotificationAbstractLifeBase;
    void AddNewNotification() override;
    void CancelNotification() override;
};

class LocalNotificationNewLife final : public LocalNotificationAbstractLifeBase {
public:
    static constexpr const char* Name = "LocalNotificationNewLife";
    using LocalNotificationAbstractLifeBase::LocalNotificationAbstractLifeBase;
    void AddNewNotification() override;
    void CancelNotification() override;
};

class LocalNotificationDailyEvent final : public SingleLocalNotificationAbstractBase {
public:
    static constexpr const char* Name = "LocalNotificationDailyEvent";
    static constexpr const char* BlankEvent = "blank";
    static constexpr const char* RedColorEvent = "redColor";

    LocalNotificationDailyEvent(std::shared_ptr<const LocalNotificationContentBaseSo> content,
                                IDailyEventNotificationSource& dailyEvent, const INotificationSwitch& settings)
        : SingleLocalNotificationAbstractBase(std::move(content)),
          _dailyEventManager(dailyEvent),
          _settingsData(settings) {}

    bool IsSystemAvailable() override;
    void AddNewNotification() override;
    void CancelNotification() override;

private:
    IDailyEventNotificationSource& _dailyEventManager;
    const INotificationSwitch& _settingsData;
};

class LocalNotificationWelcomeBack final : public MultipleLocalNotificationAbstractBase {
public:
    static constexpr const char* Name = "LocalNotificationWelcomeBack";
    LocalNotificationWelcomeBack(std::vector<MultipleNotificationModel> models, const INotificationSwitch& settings)
        : MultipleLocalNotificationAbstractBase(std::move(models)), _settingsData(settings) {}

    bool IsSystemAvailable() override { return _settingsData.Notification(); }
    void AddNewNotification() override;
    void CancelNotification() override;

private:
    const INotificationSwitch& _settingsData;
};

}  // namespace ombrix::notifications
