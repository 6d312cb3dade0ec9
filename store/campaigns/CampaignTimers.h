#pragma once
// The campaigns' countdowns. A countdown reads its remaining seconds when it is enabled and when
// the game comes back from the background, then on each slow tick (one a second):
//   1. below 0: idle, nothing happens;
//   2. the text shows the count;
//   3. a count of 0 finishes (its signal) and goes idle, any other count goes down by one.
// So n shows n, n-1, ... 0 on n+1 ticks and finishes on the last; one tick counts as a second,
// and only the next read corrects the count.
//   RewardedWhileActiveDurationTimer  the campaign's active period, on its map button: it sends
//       the text on the bus (held back while a watched campaign is no longer offered, except the
//       final 00:00) and ends the campaign for the run at zero;
//   RewardedLifeBannerCountdownTimer  the life shop's refill cooldown, in its own label;
//   RewardedCampaignTimer             a label showing the time the active-period countdown sends.
#include <cstdint>
#include <memory>

#include "foundation/common/SlowBehaviour.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "store/campaigns/SceneSubscription.h"

namespace platform {
class UIText;
}

namespace ombrix::store::campaigns {

class RewardedCampaignSystemController;

class CampaignSystemAbstractTimerBase : public utilities::common::SlowBehaviour {
public:
    void Construct(std::shared_ptr<platform::SignalBus> signalBus) { _signalBus = std::move(signalBus); }
    // Seconds left; -1 while idle.
    int64_t RemainingTime = -1;

protected:
    void onEnable() override;
    void onApplicationPause(bool paused) override;
    void SlowLateUpdate() override;
    // Fills RemainingTime.
    virtual void GetValues() = 0;
    virtual void UpdateText(int64_t seconds) = 0;
    virtual void OnTimerFinishActions() = 0;

    std::shared_ptr<platform::SignalBus> _signalBus;
};

class RewardedCampaignSystemAbstractTimerBase : public CampaignSystemAbstractTimerBase {
public:
    using CampaignSystemAbstractTimerBase::Construct;
    void Construct(std::shared_ptr<RewardedCampaignSystemController> controller) {
        _rewardedCampaignSystemController = std::move(controller);
    }

protected:
    std::shared_ptr<RewardedCampaignSystemController> _rewardedCampaignSystemController;
};

class RewardedWhileActiveDurationTimer final
    : public platform::Cloneable<RewardedWhileActiveDurationTimer, RewardedCampaignSystemAbstractTimerBase> {
protected:
    void GetValues() override;
    void UpdateText(int64_t seconds) override;
    void OnTimerFinishActions() override;
};

class RewardedLifeBannerCountdownTimer final
    : public platform::Cloneable<RewardedLifeBannerCountdownTimer, RewardedCampaignSystemAbstractTimerBase> {
public:
    platform::Ref<platform::UIText> timerText;

protected:
    void GetValues() override;
    void UpdateText(int64_t seconds) override;
    void OnTimerFinishActions() override;
};

class RewardedCampaignTimer final : public platform::Cloneable<RewardedCampaignTimer> {
public:
    void Construct(std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<RewardedCampaignSystemController> controller) {
        _signalBus = std::move(signalBus);
        _rewardedCampaignSystemController = std::move(controller);
    }
    platform::Ref<platform::UIText> _timerText;

protected:
    void onEnable() override;
    void onDisable() override { changed_.unsubscribe(); }

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<RewardedCampaignSystemController> _rewardedCampaignSystemController;
    SceneSubscription changed_;
};

}  // namespace ombrix::store::campaigns
