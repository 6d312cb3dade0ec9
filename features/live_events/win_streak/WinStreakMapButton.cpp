/*
 * Draws the streak's map button from a temporary copy of the map state, then animates from that
 * copy to the saved model and syncs the copy once each animation has got there. Set-up shows the
 * copy at once; CheckInOut later starts the bar fill and the delayed balloon change, and the
 * fill's completion updates the badge and the claim sign. A separate controller shows or hides the
 * whole button on model and sequence events. The countdown ticks down a value of its own, reread
 * from the rules at enable and resume. Components may wake before Construct hands them their
 * services, so the set-up paths can be entered twice and guard against it.
 */
#include "features/live_events/win_streak/WinStreakMapButton.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "features/live_events/level_results/LevelResultDataModel.h"
#include "features/live_events/win_streak/WinStreakSequenceControllers.h"
#include "features/live_events/win_streak/WinStreakSystemController.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/utility/SignalApplicationPause.h"
#include "platform/loop/FrameLoop.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "store/campaigns/RewardedCampaignUnlockables.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::features::liveevents {

namespace {

// Holds the strings that InitTrigger and ChangeTrigger return; a trigger added or renamed there
// must change here too, or the animator's list no longer matches.
constexpr std::array<const char*, 8> WsLifeTriggers{"Init_Without_L", "Init_Without_LR", "LoseOnce_L", "LoseOnce_R",
                                                    "LoseTwice_LR",   "WinOnce_L",       "WinOnce_R",  "WinTwice_LR"};

float WsMapBarShare(int32_t start, int32_t finish, int32_t to) {
    if (start == finish) return 0.0f;
    return std::clamp(static_cast<float>(to - start) / static_cast<float>(finish - start), 0.0f, 1.0f);
}

std::string WsLocalized(const char* key) {
    return localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

}  // namespace

// --- the balloons --------------------------------------------------------------------------------

std::string WinStreakExtensions::GetFormattedTimerStringWithDays(int64_t secs) {
    return store::campaigns::CampaignSystemExtensions::GetFormattedTimerStringWithDays(secs);
}

std::optional<std::string> WinStreakMapButtonUI::LifeAnimations::InitTrigger(int32_t tempLifeCount) {
    if (tempLifeCount == 1) return std::string("Init_Without_LR");
    if (tempLifeCount == 2) return std::string("Init_Without_L");
    return std::nullopt;
}

// The size of the change picks single or double, the direction picks lose or win. So 3 to 1 gives
// LoseTwice_LR, 2 to 1 gives LoseOnce_R, 1 to 2 gives WinOnce_R and 2 to 3 gives WinOnce_L. A jump
// of three or more has no trigger.
std::optional<std::string> WinStreakMapButtonUI::LifeAnimations::ChangeTrigger(int32_t before, int32_t after) {
    if (before == after) return std::nullopt;
    const int32_t difference = std::abs(before - after);
    if (difference == 2) return std::string(after < before ? "LoseTwice_LR" : "WinTwice_LR");
    if (difference != 1) return std::nullopt;
    if (before == 3 && after == 2) return std::string("LoseOnce_L");
    if (before == 2 && after == 1) return std::string("LoseOnce_R");
    return std::string(after == 3 ? "WinOnce_L" : "WinOnce_R");
}

void WinStreakMapButtonUI::LifeAnimations::InitLifeAnimation(platform::Animator* animator,
                                                             int32_t tempLifeCount) const {
    if (const auto trigger = InitTrigger(tempLifeCount); trigger && animator) animator->SetTrigger(*trigger);
}

void WinStreakMapButtonUI::LifeAnimations::PlayAnimation(platform::Animator* animator, int32_t tempLifeCount,
                                                         int32_t currentLifeCount) const {
    if (const auto trigger = ChangeTrigger(tempLifeCount, currentLifeCount); trigger && animator)
        animator->SetTrigger(*trigger);
}

// The pointer refers to a constant array that lives for the whole program, so the caller must not
// free it.
const char* const* WinStreakMapButtonUI::LifeAnimations::Triggers(size_t& count) {
    count = WsLifeTriggers.size();
    return WsLifeTriggers.data();
}

// --- the button ------------------------------------------------------------------------------------

WinStreakMapButtonUI::WinStreakMapButtonUI(const WinStreakMapButtonUI& other)
    : Cloneable(other),
      notifGroup(other.notifGroup),
      notifCountText(other.notifCountText),
      progressBar(other.progressBar),
      claimGroup(other.claimGroup),
      timerGroup(other.timerGroup),
      lifeAnimator(other.lifeAnimator),
      services_(other.services_),
      levelResults_(other.levelResults_) {}

// On an object that is already active, awake and onEnable may have run without services and done
// nothing, so both steps are repeated here. Their guards make the repeat harmless when they did
// run.
void WinStreakMapButtonUI::Construct(const WinStreakScreenServices& services,
                                     std::shared_ptr<LevelResultDataModel> levelResults) {
    services_ = services;
    levelResults_ = std::move(levelResults);
    if (gameObject().activeInHierarchy()) {
        SetUp();
        onEnable();
    }
}

void WinStreakMapButtonUI::awake() { SetUp(); }

// Once, when the button first wakes: the copy of the map state as the bar, badge and balloons.
void WinStreakMapButtonUI::SetUp() {
    // The flag is set only once the services are there, so a wake before Construct does not use up
    // the single set-up.
    if (setUp_ || !services_.winStreakSystemController) return;
    setUp_ = true;
    SetProgressBar();
    SetNotificationGroup();
    SetLifeAnimation();
}

void WinStreakMapButtonUI::onEnable() {
    // A live model connection means both connections were made, so a second call adds no duplicate
    // handlers.
    if (!services_.winStreakSystemController || changed_.connection.connected()) return;
    changed_.connection = services_.winStreakSystemController->Model().OnChanged().connect(
        [this](WinStreakDataModel&, const WinStreakDataModel&) {
            // False until the first bar fill completes, so earlier model changes leave the badge
            // alone.
            if (!_canUIUpdateAfterDataChange) return;
            auto& system = *services_.winStreakSystemController;
            if (system.Schedule().GetAllUnclaimedRewardsCount() ==
                system.GetTempDataModel().TempMapUnclaimedRewardCount)
                return;
            // The copy must be synced before the badge is redrawn, because SetNotificationGroup
            // prints the copied count and not the live one.
            system.GetTempDataModel().SyncTempMapDataUnclaimedRewardCount();
            SetNotificationGroup();
        });
    if (const auto popups = services_.popupManager.lock())
        opened_.connection = popups->PopupOpened.connect([this](const ui::popups::PopupManager::PopupPtr& popup) {
            // Opening the streak's own popup ends the claim display: the countdown comes back and
            // the bar is set again for the step that now fits the copied progress.
            if (!popup || popup->name() != WinStreakPopupNames::WinStreakPopup) return;
            if (claimGroup) claimGroup->setActive(false);
            if (timerGroup) timerGroup->setActive(true);
            SetProgressBar();
        });
}

void WinStreakMapButtonUI::onDisable() {
    changed_.connection.disconnect();
    opened_.connection.disconnect();
}

void WinStreakMapButtonUI::onDestroy() {
    onDisable();
    // The fill's completion handler captures this, so the tween must not outlive the button.
    if (barTween_) barTween_->kill();
}

// Also stores the step's ends in _uiBarValues, which ProgressBarAnimation later reuses. Without a
// running streak the ends are 0 and 0, so the bar is empty.
void WinStreakMapButtonUI::SetProgressBar() {
    auto& system = *services_.winStreakSystemController;
    const int32_t shown = system.GetTempDataModel().TempMapProgress;
    _uiBarValues = system.Schedule().CanWinStreakSystemActive()
                       ? system.Schedule().GetNearestStartEndFinishProgress(shown)
                       : std::pair<int32_t, int32_t>{0, 0};
    FillProgressBarAnimation(_uiBarValues.first, _uiBarValues.second, shown, 0.0f);
}

// The live count decides whether the badge may be seen, the copied count is the number on it. With
// 2 live rewards and a copy of 0, a hidden badge stays hidden until the copy is synced; a visible
// one goes away only when the live count is 0.
void WinStreakMapButtonUI::SetNotificationGroup() {
    if (!notifGroup) return;
    auto& system = *services_.winStreakSystemController;
    const int32_t live =
        system.Schedule().CanWinStreakSystemActive() ? system.Schedule().GetAllUnclaimedRewardsCount() : 0;
    const int32_t copy = system.GetTempDataModel().TempMapUnclaimedRewardCount;
    const bool shown = notifGroup->activeInHierarchy();
    if (!shown && live > 0 && copy != 0) {
        notifGroup->setActive(true);
        if (notifCountText) notifCountText->text = std::to_string(copy);
    } else if (shown && live >= 1) {
        if (notifCountText) notifCountText->text = std::to_string(copy);
    } else if (shown && live == 0) {
        notifGroup->setActive(false);
    }
}

void WinStreakMapButtonUI::SetLifeAnimation() {
    _lifeAnimations.emplace();
    _lifeAnimations->InitLifeAnimation(lifeAnimator.get(),
                                       services_.winStreakSystemController->GetTempDataModel().TempMapLife);
}

void WinStreakMapButtonUI::FillProgressBarAnimation(int32_t start, int32_t finish, int32_t to, float duration,
                                                    std::function<void()> finished) {
    const float fraction = WsMapBarShare(start, finish, to);
    // A fill still under way is stopped first, or two tweens would write the same bar. The new one
    // starts from the fill the bar has at that moment.
    if (barTween_) barTween_->kill();
    platform::Ref<platform::Image> bar = progressBar;
    barTween_ = platform::TweenManager::main().to<float>([bar] { return bar ? bar->fillAmount() : 0.0f; },
                                                         [bar](const float& value) {
                                                             if (bar) bar->setFillAmount(value);
                                                         },
                                                         fraction, duration);
    barTween_->onComplete([this, fraction, finished = std::move(finished)] {
        // A full bar means the step's end is reached. Compared with a tolerance because the share
        // is a float; progress past the end is clamped to 1 and counts as well.
        if (std::fabs(fraction - 1.0f) <= 1e-6f) {
            services_.winStreakSystemController->GetTempDataModel().SyncTempMapDataUnclaimedRewardCount();
            SetNotificationGroup();
            if (claimGroup) claimGroup->setActive(true);
            if (timerGroup) timerGroup->setActive(false);
        }
        _canUIUpdateAfterDataChange = true;
        // Called last, so the caller goes on with the badge, the claim sign and the update flag
        // already in their new state.
        if (finished) finished();
    });
}

// Fills towards the saved progress within the ends stored by SetProgressBar, not within the step
// that progress now falls in. With ends 3 and 7, going from 5 to 6 moves the bar from 0.5 to 0.75,
// and going to 8 stops at a full bar. The copy is synced after the fill and before the callback.
void WinStreakMapButtonUI::ProgressBarAnimation(std::function<void()> callback) {
    const int32_t progress = services_.winStreakSystemController->Model().Progress();
    FillProgressBarAnimation(_uiBarValues.first, _uiBarValues.second, progress, BarFillSeconds,
                             [this, callback = std::move(callback)] {
                                 services_.winStreakSystemController->GetTempDataModel().SyncTempMapDataProgress();
                                 if (callback) callback();
                             });
}

// Only arms the delay; update plays the change when it runs out. Asking again while one is waiting
// restarts the wait.
void WinStreakMapButtonUI::PlayLifeAnimation() {
    if (!_lifeAnimations) _lifeAnimations.emplace();
    lifeDelayLeft_ = LifeDelaySeconds;
}

void WinStreakMapButtonUI::update() {
    if (lifeDelayLeft_ < 0.0f) return;
    const auto* loop = platform::FrameLoop::main();
    // Without a main frame loop no time passes and the change keeps waiting.
    lifeDelayLeft_ -= loop ? loop->time().deltaTime() : 0.0f;
    if (lifeDelayLeft_ > 0.0f) return;
    lifeDelayLeft_ = -1.0f;
    auto& system = *services_.winStreakSystemController;
    // Must run before the sync: the trigger comes from the difference between the copied and the
    // saved lives, and after the sync there would be none.
    _lifeAnimations->PlayAnimation(lifeAnimator.get(), system.GetTempDataModel().TempMapLife, system.Model().Life());
    system.GetTempDataModel().SyncTempMapDataLife();
}

// The result tells the caller whether to wait. On false nothing is started and inoutFinished is
// not called; on true it is passed on to run when the bar fill ends.
bool WinStreakMapButtonUI::CheckInOut(std::function<void()> inoutFinished) {
    if (!services_.winStreakSystemController) return false;
    auto& system = *services_.winStreakSystemController;
    if (!system.CanWinStreakShow()) return false;
    const auto& model = system.Model();
    // An ended streak is worth animating only if its unclaimed rewards differ from the number the
    // button last copied.
    if ((model.IsFinished() || model.IsCompleted()) &&
        system.GetTempDataModel().TempMapUnclaimedRewardCount == system.Schedule().GetAllUnclaimedRewardsCount())
        return false;
    const bool won = levelResults_ && !levelResults_->LevelResults().empty() &&
                     levelResults_->LevelResults().back() == LevelResult::Win;
    // Good for one run only, since it moves the callback out. The balloons are armed right after
    // the bar starts, so the two overlap: the balloons change at 0.5 s, the bar ends at 1 s.
    auto update = [this, inoutFinished = std::move(inoutFinished)]() mutable {
        ProgressBarAnimation(std::move(inoutFinished));
        PlayLifeAnimation();
    };
    if (won && MapButtonInOut)
        MapButtonInOut->StartInOut(std::move(update));
    else
        update();
    return true;
}

// --- showing the button ------------------------------------------------------------------------------

void WinStreakMapButtonController::Construct(const WinStreakScreenServices& services) {
    services_ = services;
    if (gameObject().activeInHierarchy()) Subscribe();
}

void WinStreakMapButtonController::Subscribe() {
    // Reached from both Construct and onEnable, in either order; the first call that has services
    // connects, later ones return.
    if (!services_.winStreakSystemController || state_.connection.connected()) return;
    auto& system = *services_.winStreakSystemController;
    state_.connection = system.OnSequenceControlWinStreakMapButtonStateAction.connect([this] { ControlCurrentStep(); });
    changed_.connection =
        system.Model().OnChanged().connect([this](WinStreakDataModel& now, const WinStreakDataModel&) {
            // The other model changes are ignored here; it is the last claim that has to hide the
            // button.
            if (now.IsAllAvailableRewardsClaimed()) ControlCurrentStep();
        });
}

void WinStreakMapButtonController::start() { ControlCurrentStep(); }

void WinStreakMapButtonController::onEnable() { Subscribe(); }

void WinStreakMapButtonController::onDisable() {
    state_.connection.disconnect();
    changed_.connection.disconnect();
}

// mapButtonObject has to be a different object from the one carrying this component: hiding its
// own object would run onDisable and drop the connections that bring the button back.
void WinStreakMapButtonController::ControlCurrentStep() {
    if (!mapButtonObject || !services_.winStreakSystemController) return;
    const auto& system = *services_.winStreakSystemController;
    const bool show = system.CanWinStreakShow() && !system.Model().IsAllAvailableRewardsClaimed();
    if (mapButtonObject->activeSelf() != show) mapButtonObject->setActive(show);
}

void WinStreakMapButtonListener::OnClickListener() {
    if (const auto popups = _popupManager.lock()) popups->OpenPopup(WinStreakPopupNames::WinStreakPopup, true);
}

// --- the countdown ------------------------------------------------------------------------------------

void WinStreakAbstractTimerBase::onEnable() {
    SlowBehaviour::onEnable();
    ReadAgain();
}

// A negative value means the end has already passed, for instance while the application was
// paused, so it is reported at once instead of waiting for a tick.
void WinStreakAbstractTimerBase::ReadAgain() {
    GetValues();
    UpdateText(RemainingTime);
    if (RemainingTime < 0) OnTimerFinishActions();
}

// Shows the value first, then takes one off. From 2, the ticks show 2, 1 and 0; the tick that
// shows 0 also reports the end and leaves -1, so later ticks refresh only the text and do not
// report again.
void WinStreakAbstractTimerBase::SlowLateUpdate() {
    UpdateText(RemainingTime);
    if (RemainingTime < 0) return;
    if (RemainingTime > 0) {
        --RemainingTime;
        return;
    }
    OnTimerFinishActions();
    UpdateText(RemainingTime);
    RemainingTime = -1;
}

void WinStreakWhileActiveDurationTimer::Construct(std::shared_ptr<WinStreakSystemController> system,
                                                  std::shared_ptr<platform::SignalBus> signalBus) {
    system_ = std::move(system);
    signalBus_ = std::move(signalBus);
    if (signalBus_ && signalBus_->IsSignalDeclared<utility::SignalApplicationPause>())
        resumed_ = signalBus_->Subscribe<utility::SignalApplicationPause>(
            [this](const utility::SignalApplicationPause& pause) {
                // Only the resume matters, and a hidden timer can skip it because onEnable reads
                // the time again.
                if (!pause.PauseStatus && gameObject().activeInHierarchy()) ReadAgain();
            });
    // If the object was enabled before this call, it read -1 for lack of a system, so the real
    // value is fetched now.
    if (gameObject().activeInHierarchy()) ReadAgain();
}

// Drops the pause handler, which captures this.
void WinStreakWhileActiveDurationTimer::onDestroy() { resumed_ = platform::SignalSubscription(); }

void WinStreakWhileActiveDurationTimer::GetValues() {
    // Without a running streak there is no window to count down, and no end to report.
    RemainingTime =
        system_ && system_->Schedule().CanWinStreakSystemActive() ? system_->GetActiveWinStreakDuration() : -1;
}

// The case is chosen by RemainingTime; secs is only formatted. While time is left but the streak
// cannot be shown, the old text stays. A negative time reads as finished even for a completed
// streak, and at exactly 0 the formatted time is shown, completed or not.
void WinStreakWhileActiveDurationTimer::UpdateText(int64_t secs) {
    if (!_timerText || !system_) return;
    if (!system_->CanWinStreakShow() && RemainingTime >= 1) return;
    if (RemainingTime < 0)
        _timerText->text = WsLocalized(FinishedKey);
    else if (RemainingTime != 0 && system_->Model().IsCompleted())
        _timerText->text = WsLocalized(CompletedKey);
    else
        _timerText->text = WinStreakExtensions::GetFormattedTimerStringWithDays(secs);
}

void WinStreakWhileActiveDurationTimer::OnTimerFinishActions() {
    // GetValues also gives -1 when no streak runs, and ReadAgain then comes here; this check keeps
    // that case from being reported as an end.
    if (system_ && system_->Schedule().CanWinStreakSystemActive())
        system_->OnWinStreakWhileActiveDurationTimerFinished();
}

}  // namespace ombrix::features::liveevents
