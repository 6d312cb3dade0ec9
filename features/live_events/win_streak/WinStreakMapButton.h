#pragma once
// The win streak's button on the map:
//   WinStreakMapButtonController        shows the button while the streak can be shown and some
//                                       reward of it is left, hides it otherwise.
//   WinStreakMapButtonUI                the bar of the current step, the three balloons, the
//                                       badge of unclaimed rewards and the countdown or the
//                                       claim sign. It shows the views' copy of the map state
//                                       and, after a level, animates to the saved state before
//                                       the map's run goes on: a won level flies into the button
//                                       first, then the bar fills to the new wins over 1 s (a
//                                       full bar shows the claim sign and the new badge), and
//                                       0.5 s after the ask the balloons change.
//   WinStreakMapButtonUI::LifeAnimations  the balloons' triggers for a set-up and a change.
//   WinStreakMapButtonListener          a tap opens "Popup_WinStreak".
//   WinStreakWhileActiveDurationTimer   the time left in the streak's window, "Finished" once it
//                                       is up (the end is reported to the rules once) and
//                                       "Completed" for a completed streak; read again from the
//                                       clock at every enable and resume.
//   WinStreakExtensions                 the streak's time text (the one formatter the campaigns'
//                                       timers share).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "economy/flights/MapButton.h"
#include "features/live_events/win_streak/WinStreakTower.h"
#include "foundation/common/SlowBehaviour.h"
#include "platform/anim/Animator.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace platform {
class Tween;
}

namespace ombrix::features::liveevents {

class LevelResultDataModel;

struct WinStreakExtensions {
    // "01d 02h" from a day on, "01:02:05" from an hour on, else "01:05"; the unit letters are the
    // localized "d" and "h".
    static std::string GetFormattedTimerStringWithDays(int64_t secs);
};

class WinStreakMapButtonUI final : public platform::Cloneable<WinStreakMapButtonUI, economy::flights::MapButton> {
public:
    static constexpr float BarFillSeconds = 1.0f;
    static constexpr float LifeDelaySeconds = 0.5f;

    // The balloons' triggers, a plain object the button makes when it sets its balloons up.
    class LifeAnimations {
    public:
        // The set-up trigger for the balloons shown; none for 3.
        static std::optional<std::string> InitTrigger(int32_t tempLifeCount);
        // The change trigger; none for equal counts or any other pair.
        static std::optional<std::string> ChangeTrigger(int32_t tempLifeCount, int32_t currentLifeCount);
        void InitLifeAnimation(platform::Animator* animator, int32_t tempLifeCount) const;
        void PlayAnimation(platform::Animator* animator, int32_t tempLifeCount, int32_t currentLifeCount) const;
        // Every trigger the balloons know, for their animator.
        static const char* const* Triggers(size_t& count);
    };

    WinStreakMapButtonUI() = default;
    WinStreakMapButtonUI(const WinStreakMapButtonUI& other);
    void Construct(const WinStreakScreenServices& services, std::shared_ptr<LevelResultDataModel> levelResults);

    bool CheckInOut(std::function<void()> inoutFinished) override;
    void SetProgressBar();
    void SetNotificationGroup();
    void SetLifeAnimation();
    void ProgressBarAnimation(std::function<void()> callback);
    void FillProgressBarAnimation(int32_t stepProgressStart, int32_t stepProgressFinish, int32_t to, float duration,
                                  std::function<void()> finished = {});
    void PlayLifeAnimation();
    const std::pair<int32_t, int32_t>& uiBarValues() const { return _uiBarValues; }
    bool canUIUpdateAfterDataChange() const { return _canUIUpdateAfterDataChange; }

    platform::Ref<platform::GameObject> notifGroup;
    platform::Ref<platform::UIText> notifCountText;
    platform::Ref<platform::Image> progressBar;
    platform::Ref<platform::GameObject> claimGroup;
    platform::Ref<platform::GameObject> timerGroup;
    platform::Ref<platform::Animator> lifeAnimator;

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void update() override;

private:
    void SetUp();

    WinStreakScreenServices services_;
    std::shared_ptr<LevelResultDataModel> levelResults_;
    std::optional<LifeAnimations> _lifeAnimations;
    std::pair<int32_t, int32_t> _uiBarValues{0, 0};
    bool _canUIUpdateAfterDataChange = false;
    bool setUp_ = false;
    // The balloons' change waits this long after the ask (-1: none waiting).
    float lifeDelayLeft_ = -1.0f;
    std::shared_ptr<platform::Tween> barTween_;
    WinStreakOwnConnection changed_;
    WinStreakOwnConnection opened_;
};

class WinStreakMapButtonController final : public platform::Cloneable<WinStreakMapButtonController> {
public:
    WinStreakMapButtonController() = default;
    WinStreakMapButtonController(const WinStreakMapButtonController& other)
        : Cloneable(other), mapButtonObject(other.mapButtonObject), services_(other.services_) {}
    void Construct(const WinStreakScreenServices& services);
    void ControlCurrentStep();

    platform::Ref<platform::GameObject> mapButtonObject;

protected:
    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void Subscribe();

    WinStreakScreenServices services_;
    WinStreakOwnConnection state_;
    WinStreakOwnConnection changed_;
};

class WinStreakMapButtonListener final
    : public platform::Cloneable<WinStreakMapButtonListener, ui::AbstractButtonListener> {
public:
    void Construct(std::weak_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;

private:
    std::weak_ptr<ui::popups::PopupManager> _popupManager;
};

class WinStreakAbstractTimerBase : public utilities::common::SlowBehaviour {
public:
    // -1 at creation and after the end.
    int64_t RemainingTime = -1;

protected:
    WinStreakAbstractTimerBase() = default;
    WinStreakAbstractTimerBase(const WinStreakAbstractTimerBase& other) = default;

    virtual void GetValues() = 0;
    virtual void UpdateText(int64_t secs) = 0;
    virtual void OnTimerFinishActions() = 0;

    void onEnable() override;
    void SlowLateUpdate() override;
    // Read again at a resume: ticks lost while paused do not count.
    void ReadAgain();
};

class WinStreakWhileActiveDurationTimer final
    : public platform::Cloneable<WinStreakWhileActiveDurationTimer, WinStreakAbstractTimerBase> {
public:
    static constexpr const char* FinishedKey = "Finished";
    static constexpr const char* CompletedKey = "Completed";

    WinStreakWhileActiveDurationTimer() = default;
    WinStreakWhileActiveDurationTimer(const WinStreakWhileActiveDurationTimer& other)
        : Cloneable(other), _timerText(other._timerText), system_(other.system_), signalBus_(other.signalBus_) {}
    // Subscribes to the application's resume.
    void Construct(std::shared_ptr<WinStreakSystemController> system, std::shared_ptr<platform::SignalBus> signalBus);

    void GetValues() override;
    void UpdateText(int64_t secs) override;
    void OnTimerFinishActions() override;
    // A slow tick, as the slow update runs it.
    void Tick() { SlowLateUpdate(); }

    platform::Ref<platform::UIText> _timerText;

protected:
    void onDestroy() override;

private:
    std::shared_ptr<WinStreakSystemController> system_;
    std::shared_ptr<platform::SignalBus> signalBus_;
    platform::SignalSubscription resumed_;
};

}  // namespace ombrix::features::liveevents
