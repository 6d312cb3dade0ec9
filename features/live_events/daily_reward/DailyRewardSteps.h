#pragma once
// How the daily reward reaches the player: the map step "DailyReward" of the list "Session" and
// the reminder notification.
//
// The opening rule: the early opening first (it succeeds at most once, for a player below the
// level gate); otherwise the popup opens when the tutorial "DailyReward" has been shown, the
// player reached the feature early or is past the gate, and today's reward is unclaimed.
// DailyRewardSequenceControllerNew opens "Popup_DailyReward" with the shared background when the
// rule holds and ends when that popup closes (other popups closing are ignored); otherwise, or
// when the popup cannot open (logged), it ends at once. DailyRewardSessionSequenceController is
// the same step in the older, report-driven lists: completed when that popup closes, no action
// when the rule does not hold or the popup cannot open.
//
// LocalNotificationDailyReward is scheduled when the game goes to the background, 24 h ahead of
// the game clock, while the notification switch is on, the player is at or past the gate (the
// early opening does not count) and today's reward is unclaimed; it is cancelled on return.
#include <memory>
#include <string>

#include "foundation/notifications/LocalNotificationBase.h"
#include "map/sequence/AbstractSequenceElement.h"
#include "map/sequence/MapSessionSteps.h"
#include "map/sequence/PopupOpening.h"
#include "platform/content/ContentStore.h"
#include "platform/di/Installer.h"

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::gameplay::integration {
class TutorialDataModel;
}  // namespace ombrix::gameplay::integration

namespace ombrix::notifications {
class INotificationSwitch;
}  // namespace ombrix::notifications

namespace ombrix::features::liveevents::dailyreward {

class DailyRewardDataModel;
class DailyRewardManager;

class DailyRewardSequenceControllerNew final : public map::sequence::PopupSequenceElement {
public:
    static constexpr const char* kName = "DailyReward";
    static constexpr const char* SequencePopup = "Popup_DailyReward";

    DailyRewardSequenceControllerNew(std::shared_ptr<ombrix::ui::popups::PopupManager> popupManager,
                                     std::shared_ptr<DailyRewardManager> dailyRewardManager,
                                     std::shared_ptr<const gameplay::integration::TutorialDataModel> tutorialDataModel)
        : PopupSequenceElement(std::move(popupManager)),
          _dailyRewardManager(std::move(dailyRewardManager)),
          _tutorialDataModel(std::move(tutorialDataModel)) {}
    std::string Name() const override { return kName; }
    bool HasAction() override;
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;

private:
    std::shared_ptr<DailyRewardManager> _dailyRewardManager;
    std::shared_ptr<const gameplay::integration::TutorialDataModel> _tutorialDataModel;
    platform::TaskCompletionSource<> _completionSource;
};

class DailyRewardSessionSequenceController final
    : public platform::Cloneable<DailyRewardSessionSequenceController, map::sequence::AbstractSequenceElement> {
public:
    DailyRewardSessionSequenceController() = default;
    // A copy shares the services; it has opened nothing.
    DailyRewardSessionSequenceController(const DailyRewardSessionSequenceController& other)
        : Cloneable(other),
          _popupManager(other._popupManager),
          _dailyRewardManager(other._dailyRewardManager),
          _tutorialDataModel(other._tutorialDataModel) {}

    void Construct(std::shared_ptr<ombrix::ui::popups::PopupManager> popupManager,
                   std::shared_ptr<DailyRewardManager> dailyRewardManager,
                   std::shared_ptr<const gameplay::integration::TutorialDataModel> tutorialDataModel) {
        _popupManager = std::move(popupManager);
        _dailyRewardManager = std::move(dailyRewardManager);
        _tutorialDataModel = std::move(tutorialDataModel);
    }
    void StartElementSequence() override;

protected:
    void onDestroy() override { watch_.Stop(); }

private:
    void SequenceElementCompleted();
    void SequenceElementNoAction() { OnSequenceElementNoAction(); }

    std::shared_ptr<ombrix::ui::popups::PopupManager> _popupManager;
    std::shared_ptr<DailyRewardManager> _dailyRewardManager;
    std::shared_ptr<const gameplay::integration::TutorialDataModel> _tutorialDataModel;
    map::sequence::PopupCloseWatch watch_;
};

// The opening rule above, shared by every step that opens the popup.
bool DailyRewardOpeningRule(DailyRewardManager& manager, const gameplay::integration::TutorialDataModel* tutorials);

class LocalNotificationDailyReward final : public notifications::SingleLocalNotificationAbstractBase {
public:
    static constexpr const char* Name = "LocalNotificationDailyReward";

    LocalNotificationDailyReward(std::shared_ptr<const notifications::LocalNotificationContentBaseSo> content,
                                 std::shared_ptr<const DailyRewardDataModel> model,
                                 std::shared_ptr<const DailyRewardManager> manager,
                                 std::shared_ptr<const notifications::INotificationSwitch> settingsData)
        : SingleLocalNotificationAbstractBase(std::move(content)),
          _model(std::move(model)),
          _manager(std::move(manager)),
          _settingsData(std::move(settingsData)) {}

    bool IsSystemAvailable() override;
    void AddNewNotification() override;
    void CancelNotification() override;
    bool IsDailyRewardClaimed() const;

private:
    std::shared_ptr<const DailyRewardDataModel> _model;
    std::shared_ptr<const DailyRewardManager> _manager;
    std::shared_ptr<const notifications::INotificationSwitch> _settingsData;
};

// Binds the reminder, made when the container starts, with its content asset
// "LocalNotificationDailyReward" ({"NotificationID", "NotificationBases": [{"TitleKey",
// "MessageKey"}]}) read from the content store; an asset that cannot be read or holds no wording
// is logged and the reminder is not installed. Runs after the daily reward's installer and the
// notification centre.
class LocalNotificationDailyRewardInstaller final : public platform::Installer {
public:
    static constexpr const char* ContentAsset = "LocalNotificationDailyReward";

    explicit LocalNotificationDailyRewardInstaller(std::shared_ptr<const platform::ContentStore> content)
        : content_(std::move(content)) {}
    void InstallBindings(platform::DiContainer& container) override;

private:
    std::shared_ptr<const platform::ContentStore> content_;
};

}  // namespace ombrix::features::liveevents::dailyreward
