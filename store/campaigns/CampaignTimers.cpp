/*
 * Counts campaign seconds down on slow ticks and turns them into label text and signals. The
 * abstract base owns the tick and the idle state, while the concrete timers supply the source of
 * the seconds, the place for the text and the finish signal. RewardedCampaignTimer does not count:
 * it listens on the bus for the text the active-duration timer fires.
 */
#include "store/campaigns/CampaignTimers.h"

#include "foundation/signals/GameSignals.h"
#include "platform/canvas/UIText.h"
#include "store/campaigns/RewardedCampaignSystem.h"

namespace ombrix::store::campaigns {

namespace {

using Campaigns = signals::ICampaignSystem;

std::string Formatted(int64_t seconds) { return CampaignSystemExtensions::GetFormattedTimerStringWithDays(seconds); }

}  // namespace

void CampaignSystemAbstractTimerBase::onEnable() {
    SlowBehaviour::onEnable();
    GetValues();
}

void CampaignSystemAbstractTimerBase::onApplicationPause(bool paused) {
    if (!paused) GetValues();
}

void CampaignSystemAbstractTimerBase::SlowLateUpdate() {
    if (RemainingTime < 0) return;
    // Runs before the decrement, so inside UpdateText the argument and RemainingTime are equal.
    UpdateText(RemainingTime);
    if (RemainingTime != 0) {
        --RemainingTime;
        return;
    }
    OnTimerFinishActions();
    // Leaves zero behind, otherwise the next tick would finish again.
    RemainingTime = -1;
}

void RewardedWhileActiveDurationTimer::GetValues() {
    // Without a controller the count is -1, so the timer stays idle and neither shows text nor
    // finishes.
    RemainingTime =
        _rewardedCampaignSystemController ? _rewardedCampaignSystemController->GetActiveRewardedCampaignDuration() : -1;
}

void RewardedWhileActiveDurationTimer::UpdateText(int64_t seconds) {
    if (!_signalBus) return;
    const auto& controller = _rewardedCampaignSystemController;
    // A watched campaign counts on quietly; its button is on its way out.
    if (controller && !controller->IsAnyRewardedCampaignAvailable() && controller->IsCurrentRewardedCampaignWatched() &&
        RemainingTime >= 1)
        return;
    _signalBus->TryFire(Campaigns::OnRewardedCampaignWhileActiveDurationChanged{Formatted(seconds)});
}

void RewardedWhileActiveDurationTimer::OnTimerFinishActions() {
    if (_signalBus) _signalBus->TryFire(Campaigns::OnRewardedWhileActiveDurationTimerFinished{});
}

void RewardedLifeBannerCountdownTimer::GetValues() {
    RemainingTime =
        _rewardedCampaignSystemController ? _rewardedCampaignSystemController->GetLifeBannerCampaignDuration() : -1;
}

void RewardedLifeBannerCountdownTimer::UpdateText(int64_t seconds) {
    if (timerText) timerText->text = Formatted(seconds);
}

void RewardedLifeBannerCountdownTimer::OnTimerFinishActions() {
    if (_signalBus) _signalBus->TryFire(Campaigns::OnRewardedBannerLifeDurationTimerFinished{});
}

void RewardedCampaignTimer::onEnable() {
    // Reads the duration directly so the label has a value before the first signal arrives.
    if (_timerText && _rewardedCampaignSystemController)
        _timerText->text = Formatted(_rewardedCampaignSystemController->GetActiveRewardedCampaignDuration());
    if (!_signalBus) return;
    // The handler captures `this`; onDisable unsubscribes it.
    changed_ = _signalBus->Subscribe<Campaigns::OnRewardedCampaignWhileActiveDurationChanged>(
        [this](const Campaigns::OnRewardedCampaignWhileActiveDurationChanged& changed) {
            if (_timerText) _timerText->text = changed.TimerText;
        });
}

}  // namespace ombrix::store::campaigns
