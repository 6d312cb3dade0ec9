#pragma once
// The battle pass's three local notifications, scheduled when the application goes to the
// background and cancelled when it comes back, each under its asset's id:
//   finish     three days before the pass ends (nothing in its last three days);
//   unclaimed  at the end, while rewards reached are still unclaimed;
//   start      eight hours after the end, announcing the next pass, when nothing is unclaimed.
// Each delay is moved by the local offset correction, so a notice does not arrive at night. All
// three need the player's notification switch on and the tutorial "BattlePass" seen. Since the
// remaining time of an ended pass is 0, its unclaimed and start notices come after the
// correction alone (and the eight hours).
#include <memory>

#include "features/live_events/battle_pass/BattlePassController.h"
#include "foundation/notifications/LocalNotificationBase.h"
#include "foundation/notifications/NotificationInstallers.h"
#include "foundation/notifications/NotificationPorts.h"
#include "gameplay/integration/ports/ShownTutorialsPort.h"

namespace ombrix::features::liveevents {

class LocalNotificationBattlePass : public notifications::SingleLocalNotificationAbstractBase {
public:
    static constexpr int64_t FinishReminderSeconds = 259200;
    static constexpr int64_t NextPassSeconds = 28800;

    LocalNotificationBattlePass(std::shared_ptr<const notifications::LocalNotificationContentBaseSo> content,
                                BattlePassController& battlePassController,
                                const notifications::INotificationSwitch& settingsDataModel,
                                const gameplay::integration::TutorialDataModel& tutorialDataModel)
        : SingleLocalNotificationAbstractBase(std::move(content)),
          battlePassController_(battlePassController),
          _settingsDataModel(settingsDataModel),
          _tutorialDataModel(tutorialDataModel) {}

    bool IsSystemAvailable() override;
    void CancelNotification() override;

protected:
    // Schedules the asset's notice `seconds` from now.
    void Schedule(int64_t seconds);

    BattlePassController& battlePassController_;

private:
    const notifications::INotificationSwitch& _settingsDataModel;
    const gameplay::integration::TutorialDataModel& _tutorialDataModel;
};

class LocalNotificationBattlePassFinish final : public LocalNotificationBattlePass {
public:
    static constexpr const char* Name = "LocalNotificationBattlePassFinish";
    using LocalNotificationBattlePass::LocalNotificationBattlePass;
    void AddNewNotification() override;
};

class LocalNotificationBattlePassUnclaimed final : public LocalNotificationBattlePass {
public:
    static constexpr const char* Name = "LocalNotificationBattlePassUnclaimed";
    using LocalNotificationBattlePass::LocalNotificationBattlePass;
    void AddNewNotification() override;
};

class LocalNotificationBattlePassStart final : public LocalNotificationBattlePass {
public:
    static constexpr const char* Name = "LocalNotificationBattlePassStart";
    using LocalNotificationBattlePass::LocalNotificationBattlePass;
    void AddNewNotification() override;
};

template <class Kind>
using LocalNotificationBattlePassInstaller =
    notifications::SingleLocalNotificationInstaller<Kind, BattlePassController, notifications::INotificationSwitch,
                                                    gameplay::integration::TutorialDataModel>;
using LocalNotificationBattlePassFinishInstaller =
    LocalNotificationBattlePassInstaller<LocalNotificationBattlePassFinish>;
using LocalNotificationBattlePassUnclaimedInstaller =
    LocalNotificationBattlePassInstaller<LocalNotificationBattlePassUnclaimed>;
using LocalNotificationBattlePassStartInstaller =
    LocalNotificationBattlePassInstaller<LocalNotificationBattlePassStart>;

}  // namespace ombrix::features::liveevents
