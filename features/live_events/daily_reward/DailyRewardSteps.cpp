/*
 * Decides when the daily reward popup opens by itself and sets up the local reminder for it. Both
 * sequence elements ask the same opening rule, open the same popup and finish through a watch
 * callback, one by completing a task and the other by reporting to its sequence. The reminder
 * takes its texts from a content asset that is checked once, at install time; a bad asset is
 * logged and leaves the reminder unbound.
 */
#include "features/live_events/daily_reward/DailyRewardSteps.h"

#include "features/live_events/daily_reward/DailyRewardDataModel.h"
#include "features/live_events/daily_reward/DailyRewardRules.h"
#include "foundation/notifications/INotificationCenter.h"
#include "foundation/notifications/NotificationInstallers.h"
#include "foundation/notifications/NotificationPorts.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "gameplay/integration/ports/ShownTutorialsPort.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"

namespace ombrix::features::liveevents::dailyreward {

namespace {

constexpr const char* ReminderLogName = "LocalNotificationDailyRewardInstaller | ";
// Bounds of the asset a designer writes: one id, a few wordings.
constexpr size_t MaxWordings = 16;

bool IsText(const platform::Json& json, const char* key) {
    const auto found = json.find(key);
    return found != json.end() && found->is_string() && !found->get<std::string>().empty();
}

// Returns null with the reason in `why`. One bad wording refuses the whole asset, so later code
// can use the id and the texts without checking them again.
std::shared_ptr<const notifications::LocalNotificationContentBaseSo> ReadReminderContent(const platform::Json& json,
                                                                                         std::string& why) {
    const auto id = json.is_object() ? json.find("NotificationID") : json.end();
    // The range is checked in 64 bits before the cast to int32_t; 4294967297 would otherwise
    // narrow to 1 and pass as a proper id.
    if (id == json.end() || !id->is_number_integer() || id->get<int64_t>() < 1 || id->get<int64_t>() > INT32_MAX) {
        why = "no NotificationID from 1 up";
        return nullptr;
    }
    const auto bases = json.find("NotificationBases");
    // An empty list has to be refused here because AddNewNotification takes the first wording
    // without a check.
    if (bases == json.end() || !bases->is_array() || bases->empty() || bases->size() > MaxWordings) {
        why = "NotificationBases is not a list of 1 to " + std::to_string(MaxWordings) + " wordings";
        return nullptr;
    }
    auto content = std::make_shared<notifications::LocalNotificationContentBaseSo>();
    content->NotificationID = static_cast<int32_t>(id->get<int64_t>());
    for (const auto& base : *bases) {
        if (!base.is_object() || !IsText(base, "TitleKey") || !IsText(base, "MessageKey")) {
            why = "a wording without its TitleKey and MessageKey";
            return nullptr;
        }
        content->NotificationBases.push_back(
            {base.at("TitleKey").get<std::string>(), base.at("MessageKey").get<std::string>()});
    }
    return content;
}

}  // namespace

// Not a plain query: EarlyOpenAction comes first and may write to the saved state. On later days a
// player below the gate gets in by the second path, through the shown tutorial and the
// early-claimed flag, as long as the day is unclaimed.
bool DailyRewardOpeningRule(DailyRewardManager& manager, const gameplay::integration::TutorialDataModel* tutorials) {
    if (manager.EarlyOpenAction()) return true;
    return tutorials && tutorials->HasShownGivenTutorial(DailyRewardManager::TutorialName) &&
           (manager.IsDailyRewardEarlyClaimed() || manager.IsLevelValid()) && !manager.IsDailyRewardClaimed();
}

bool DailyRewardSequenceControllerNew::HasAction() {
    return _dailyRewardManager && DailyRewardOpeningRule(*_dailyRewardManager, _tutorialDataModel.get());
}

// Asks the rule again even if HasAction was called just before. If that call used up the early
// opening, this one relies on the tutorial mark and flag it left. When nothing opens, a completed
// task is returned so that the waiting sequence moves on.
platform::Task<> DailyRewardSequenceControllerNew::StartTaskAsync(platform::CancellationToken) {
    if (!HasAction()) return platform::completedTask();
    if (!OpenAndWatch(SequencePopup, [this] { _completionSource.trySetResult(); })) return platform::completedTask();
    return _completionSource.task();
}

// The popup is opened only after the rule has agreed. A missing manager, a refusal by the rule and
// a failed opening all report no action, so the sequence is not left waiting.
void DailyRewardSessionSequenceController::StartElementSequence() {
    if (!_dailyRewardManager || !DailyRewardOpeningRule(*_dailyRewardManager, _tutorialDataModel.get()) ||
        !watch_.OpenAndWatch(_popupManager.get(), DailyRewardSequenceControllerNew::SequencePopup, true,
                             DailyRewardSequenceControllerNew::kName, [this] { SequenceElementCompleted(); })) {
        SequenceElementNoAction();
    }
}

void DailyRewardSessionSequenceController::SequenceElementCompleted() {
    // The watch ends before completion is reported, so whatever the report starts no longer runs
    // under it.
    watch_.Stop();
    OnSequenceElementCompleted();
}

// The level gate applies here even after an early opening: a player below the gate can get the
// popup but no reminder. Missing settings or a missing manager also turn the reminder off.
bool LocalNotificationDailyReward::IsSystemAvailable() {
    return _settingsData && _settingsData->Notification() && _manager && _manager->IsLevelValid() &&
           !IsDailyRewardClaimed();
}

bool LocalNotificationDailyReward::IsDailyRewardClaimed() const { return _model && _model->IsDailyRewardClaimed(); }

// Scheduled under the same id that CancelNotification uses, so the two must stay in step.
void LocalNotificationDailyReward::AddNewNotification() {
    const auto texts = Localized(localNotificationContentBaseSo->NotificationBases.at(0));
    _notificationController->ScheduleNotificationUtc(NotificationID(), texts.title, texts.message,
                                                     GetDateTimeSeconds(static_cast<double>(One_Day_Seconds)));
}

void LocalNotificationDailyReward::CancelNotification() {
    _notificationController->CancelNotification(NotificationID());
}

void LocalNotificationDailyRewardInstaller::InstallBindings(platform::DiContainer& container) {
    // A missing content store is turned into a failed load, so it takes the same log-and-return
    // path as an unreadable asset.
    const auto loaded = content_ ? content_->loadJson(ContentAsset) : platform::ContentJson{{}, "no content store"};
    if (!loaded.ok()) {
        platform::Log::error(std::string(ReminderLogName) + ContentAsset + " cannot be read: " + loaded.error);
        return;
    }
    std::string why;
    auto content = ReadReminderContent(loaded.json, why);
    if (!content) {
        platform::Log::error(std::string(ReminderLogName) + ContentAsset + " is refused: " + why +
                             "; its notification is off");
        return;
    }
    platform::BindOptions options;
    // Eager, so the reminder is made without waiting for other code to resolve it.
    options.eager = true;
    container.bindFactory<LocalNotificationDailyReward>(
        [content](platform::DiContainer& owner) {
            auto made = std::make_shared<LocalNotificationDailyReward>(
                content, owner.resolve<DailyRewardDataModel>(), owner.resolve<DailyRewardManager>(),
                owner.resolve<notifications::INotificationSwitch>());
            made->Construct(*owner.resolve<notifications::INotificationCenter>(),
                            *owner.resolve<platform::SignalBus>());
            // The clock is optional, unlike the services resolved above. It is handed over as a
            // raw pointer, so its binding has to keep it alive as long as the reminder uses it.
            if (const auto clock = owner.tryResolve<utilities::common::IDateTimeNowProvider>())
                made->SetClock(clock.get());
            notifications::detail::logStarted(LocalNotificationDailyReward::Name, {content->NotificationID});
            return made;
        },
        options);
}

}  // namespace ombrix::features::liveevents::dailyreward
