#pragma once
// The piggy bank's local notification, scheduled when the application goes to the background and
// cancelled when it comes back, under its asset's id: four hours after the week's end, moved by
// the local offset correction so that it does not arrive at night. It needs the player's
// notification switch on and the tutorial "PiggyBank" seen; a week already over gives a notice
// about four hours after the pause.
#include <memory>

#include "features/live_events/piggy_bank/PiggyBankController.h"
#include "foundation/notifications/LocalNotificationBase.h"
#include "foundation/notifications/NotificationInstallers.h"
#include "foundation/notifications/NotificationPorts.h"
#include "gameplay/integration/ports/ShownTutorialsPort.h"

namespace ombrix::features::liveevents {

class LocalNotificationPiggyBank final : public notifications::SingleLocalNotificationAbstractBase {
public:
    static constexpr const char* Name = "LocalNotificationPiggyBank";
    static constexpr int64_t AfterEndSeconds = 14400;

    LocalNotificationPiggyBank(std::shared_ptr<const notifications::LocalNotificationContentBaseSo> content,
                               PiggyBankController& piggyBankController,
                               const notifications::INotificationSwitch& settingsDataModel,
                               const gameplay::integration::TutorialDataModel& tutorialDataModel)
        : SingleLocalNotificationAbstractBase(std::move(content)),
          _piggyBankController(piggyBankController),
          _settingsDataModel(settingsDataModel),
          _tutorialDataModel(tutorialDataModel) {}

    bool IsSystemAvailable() override;
    void AddNewNotification() override;
    void CancelNotification() override;

private:
    PiggyBankController& _piggyBankController;
    const notifications::INotificationSwitch& _settingsDataModel;
    const gameplay::integration::TutorialDataModel& _tutorialDataModel;
};

using LocalNotificationPiggyBankInstaller =
    notifications::SingleLocalNotificationInstaller<LocalNotificationPiggyBank, PiggyBankController,
                                                    notifications::INotificationSwitch,
                                                    gameplay::integration::TutorialDataModel>;

}  // namespace ombrix::features::liveevents
