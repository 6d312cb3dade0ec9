#pragma once
// The base of every feature's local notification: it is composed and scheduled when the
// application goes to the background, if the feature is available then, and cancelled when
// the application comes back, whatever the feature says. Fire times are the game clock's UTC
// time plus a delay. A single-content notification draws its title and message from one
// wording of its asset; a multiple one schedules one notification per model.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/notifications/INotificationCenter.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "foundation/utility/SignalApplicationPause.h"
#include "platform/base/TimeSpan.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"

namespace ombrix::notifications {

struct NotificationContentBase {
    std::string TitleKey;
    std::string MessageKey;
};

struct LocalNotificationContentBaseSo {
    int32_t NotificationID = 0;
    std::vector<NotificationContentBase> NotificationBases;
};

struct MultipleNotificationModel {
    int notificationDayCount = 0;
    std::shared_ptr<const LocalNotificationContentBaseSo> localNotificationContentBaseSo;
};

struct NotificationTexts {
    std::string title;
    std::string message;
};

class LocalNotificationAbstractBase : public platform::IDisposable {
public:
    static constexpr int64_t One_Week_Seconds = 604800;
    static constexpr int64_t One_Day_Seconds = 86400;
    static constexpr int64_t One_Hour_Seconds = 3600;

    virtual ~LocalNotificationAbstractBase() = default;

    // Stores the centre and hears the pause signal from now on, until Dispose; the bus must have
    // SignalApplicationPause declared.
    void Construct(INotificationCenter& notificationController, platform::SignalBus& signalBus);
    // The clock of the fire times; the game clock's single instance when none is set.
    void SetClock(const utilities::common::IDateTimeNowProvider* clock) { clock_ = clock; }

    // Stops hearing the pause signal (the container calls it when it ends).
    void Dispose() override;
    virtual bool IsSystemAvailable() = 0;
    virtual void CancelNotification() = 0;
    virtual void AddNewNotification() = 0;

    void SendNotification();
    void OnApplicationPause(const utility::SignalApplicationPause& signal);

protected:
    static std::string GetLocalizedTexts(const std::string& key);
    platform::DateTime GetDateTimeSeconds(double seconds) const;
    static NotificationTexts Localized(const NotificationContentBase& content);

    INotificationCenter* _notificationController = nullptr;

private:
    const utilities::common::IDateTimeNowProvider* clock_ = nullptr;
    platform::SignalSubscription pauseSubscription_;
};

class SingleLocalNotificationAbstractBase : public LocalNotificationAbstractBase {
public:
    explicit SingleLocalNotificationAbstractBase(std::shared_ptr<const LocalNotificationContentBaseSo> content)
        : localNotificationContentBaseSo(std::move(content)) {}

    void SetLocalNotificationContentBaseSo(std::shared_ptr<const LocalNotificationContentBaseSo> content) {
        localNotificationContentBaseSo = std::move(content);
    }
    // One wording of the asset, drawn uniformly.
    const NotificationContentBase& GetRandomNotificationContentBase() const;
    // The localized title and message of one draw: both from the same wording.
    NotificationTexts RandomTexts() const { return Localized(GetRandomNotificationContentBase()); }

    // Seconds that move a fire time at 00:00 UTC to a sensible hour of the device's day.
    static int64_t GetSecondsToAddForGmt();
    static int64_t GetSecondsToAddForGmt(platform::TimeSpan utcOffset);

protected:
    int32_t NotificationID() const { return localNotificationContentBaseSo->NotificationID; }

    std::shared_ptr<const LocalNotificationContentBaseSo> localNotificationContentBaseSo;
};

class MultipleLocalNotificationAbstractBase : public LocalNotificationAbstractBase {
public:
    explicit MultipleLocalNotificationAbstractBase(std::vector<MultipleNotificationModel> models)
        : multipleNotificationModelList(std::move(models)) {}

    static const NotificationContentBase& GetRandomNotificationContentBase(const LocalNotificationContentBaseSo& asset);
    static NotificationTexts GetTitleAndMessageText(const LocalNotificationContentBaseSo& asset) {
        return Localized(GetRandomNotificationContentBase(asset));
    }

protected:
    std::vector<MultipleNotificationModel> multipleNotificationModelList;
};

}  // namespace ombrix::notifications
