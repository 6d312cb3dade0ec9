#pragma once
// The endless treasure's links to the outside, for the whole run:
//   LocalNotificationEndlessTreasure  on pause, with the player's notification switch on and the
//                                     level of the tutorial "Endless" reached, announces the end
//                                     of the default treasure six hours late (moved by the local
//                                     offset correction) and again a week later (ids N, N + 1);
//                                     a fire time already past (a dated treasure stores no
//                                     default finish) is not scheduled. The resume cancels both.
//   EndlessTreasureEventHandler       the rules' events become the analytics signals
//                                     "popup_open" and "popup_click", the staged parameters of
//                                     the next purchase event, the attribution event
//                                     "RewardedShow_EndlessTreasure" of a watched ad; and the
//                                     purchase-complete popup's button closes that popup, then
//                                     lets the chain popup shift once the close has run.
#include <cstdint>
#include <memory>
#include <string>

#include "features/live_events/endless_treasure/EndlessTreasureSystemController.h"
#include "foundation/analytics/IAnalyticsEvent.h"
#include "foundation/notifications/LocalNotificationBase.h"
#include "foundation/notifications/NotificationInstallers.h"
#include "foundation/notifications/NotificationPorts.h"
#include "platform/di/Lifecycle.h"
#include "platform/di/SignalBus.h"

namespace ombrix::features::liveevents {

class LocalNotificationEndlessTreasure final : public notifications::SingleLocalNotificationAbstractBase {
public:
    static constexpr const char* Name = "LocalNotificationEndlessTreasure";
    static constexpr int64_t AfterEndSeconds = 21600;

    LocalNotificationEndlessTreasure(std::shared_ptr<const notifications::LocalNotificationContentBaseSo> content,
                                     const notifications::INotificationSwitch& settingsDataModel,
                                     EndlessTreasureSystemController& systemController)
        : SingleLocalNotificationAbstractBase(std::move(content)),
          _settingsDataModel(settingsDataModel),
          _systemController(systemController) {}

    bool IsSystemAvailable() override;
    void AddNewNotification() override;
    void CancelNotification() override;

    // Seconds from now to the first notice: the stored default finish less now, plus the local
    // correction and six hours.
    int64_t FirstNoticeDelay() const;

private:
    const notifications::INotificationSwitch& _settingsDataModel;
    EndlessTreasureSystemController& _systemController;
};

using LocalNotificationEndlessTreasureInstaller = notifications::SingleLocalNotificationInstaller<
    LocalNotificationEndlessTreasure, notifications::INotificationSwitch, EndlessTreasureSystemController>;

class EndlessTreasureEventHandler final : public platform::IDisposable {
public:
    static constexpr const char* PurchaseCompletePopup = "Popup_EndlessTreasurePurchaseCompleteMultiple_Simple";
    static constexpr const char* RewardedShowEvent = "RewardedShow_EndlessTreasure";

    // The attribution adapter is optional: without one a watched ad is not reported.
    EndlessTreasureEventHandler(std::shared_ptr<EndlessTreasureSystemController> systemController,
                                std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> attribution,
                                std::shared_ptr<platform::SignalBus> signalBus);
    ~EndlessTreasureEventHandler() override { Dispose(); }
    void Dispose() override;

    void SendAnalyticsEvent() const;
    void SendPopupOpenEvent(const signals::EventListsDataPtr& lists) const;
    void SendPopupClickEvent(const signals::EventListsDataPtr& lists) const;
    static void SetEventAnalyticAdditionalParameters(const signals::EventListsDataPtr& lists);
    void PurchaseSuccessPopupClick();

private:
    std::shared_ptr<EndlessTreasureSystemController> _systemController;
    std::shared_ptr<systems::analytics::analyticsevent::IAnalyticsEvent> _attribution;
    std::shared_ptr<platform::SignalBus> _signalBus;
    platform::ConnectionList heard_;
    platform::Connection closed_;
};

}  // namespace ombrix::features::liveevents
