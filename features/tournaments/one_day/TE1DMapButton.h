#pragma once
// The one-day tournament's button on the map, in parts that each hear the tournament:
// - TE1DMapButtonController shows the button exactly while the player may open the tournament
//   (joined, or still allowed to join) and hides it when the tournament ends. It sits beside the
//   button: a hidden button must still hear the tournament.
// - TE1DMapButtonUI shows the player's rank (hidden at start for a rank of 0), the badge of reached
//   steps not yet claimed and the claim marker; both hide as soon as the steps are claimed, a rise
//   shows at the next enable or fly-in.
// - TE1DMapButtonListener opens the tournament's popup on a tap: the finished screen of a finished
//   tournament (fetching its result first; "No Connection" offline), else what the controller names.
// - TE1DMapButtonAnimation is the feature's map button for the map step: after a fall of the streak
//   the lose banner, else, when points were sent since the last fly-in, the fly-in of the streak's
//   tokens and then the first-win banner (which grants the entry reward once) or the win banner.
// - TE1DMapButtonInout flies 0, 1, 3, 5 or all tokens for streak index 0 to 4: each fades in and
//   squashes twice, narrows, then jumps into the button and bursts.
// The banners appear 0.15 s into their slide out and the returning ones vanish 0.15 s into their
// slide back; the first-win banner flies the entry reward this visit granted into the counters.
// - TE1DTimer counts the tournament's time down once a second and shows "Finished" or "Open" at 0.
// The rank is the player's place in the last reply's leaderboard (online, when it holds data), else
// in the locally sorted one, plus one; 0 when the player is absent.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "economy/flights/InOutController.h"
#include "economy/flights/MapButton.h"
#include "economy/flights/MapButtonInOut.h"
#include "foundation/common/SlowBehaviour.h"
#include "foundation/data/ConsumableData.h"
#include "platform/base/Event.h"
#include "platform/base/Vector.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/render/Graphic.h"
#include "platform/routine/Routine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/RoutineBehaviour.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::utilities::connectivity {
class INetworkConnectionChecker;
}  // namespace ombrix::utilities::connectivity

namespace ombrix::ui::texts {
class FloatingTextProvider;
}  // namespace ombrix::ui::texts

namespace platform {
class Sequence;
class Tween;
}  // namespace platform

namespace ombrix::features::tournaments::endless1d {

class TE1DController;
class TE1DDataModel;
class TE1DMultiplierController;
class TE1DMapButtonUI;

// The player's rank as the map button and the timer read it: 0 when absent.
int32_t TE1DPlayerRank(const TE1DController& controller,
                       const utilities::connectivity::INetworkConnectionChecker* connection);

// "one-day tournament: joined, points 9, rank 1, streak 1" (or "not joined"), for the logs of a run.
std::string TE1DStatusLine(const TE1DController& controller, const TE1DDataModel& model,
                           const utilities::connectivity::INetworkConnectionChecker* connection);

class TE1DMapButtonController final : public platform::Cloneable<TE1DMapButtonController> {
public:
    TE1DMapButtonController() = default;
    TE1DMapButtonController(const TE1DMapButtonController& other)
        : Cloneable(other), buttonObject(other.buttonObject), _controller(other._controller) {}

    void Construct(std::shared_ptr<TE1DController> controller);
    void CheckTournamentEligibility();

    platform::Ref<platform::GameObject> buttonObject;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::shared_ptr<TE1DController> _controller;
    platform::ConnectionList subscriptions_;
};

class TE1DMapButtonUI final : public platform::Cloneable<TE1DMapButtonUI> {
public:
    TE1DMapButtonUI() = default;
    TE1DMapButtonUI(const TE1DMapButtonUI& other);

    void Construct(std::shared_ptr<TE1DController> controller, std::shared_ptr<TE1DDataModel> model,
                   std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection);
    void InitializeMapButton();
    int32_t FetchCurrentUserData() const;
    void UpdateRankDisplay(int32_t rank);
    void CheckNotificationBadgeStatus();
    void NotificationState();
    void OpenClaimGroup();
    int32_t currentRank() const { return _currentRank; }

    platform::Ref<platform::GameObject> claimGroup;
    platform::Ref<platform::GameObject> rankPanel;
    platform::Ref<platform::UIText> rankText;
    platform::Ref<platform::GameObject> badge;
    platform::Ref<platform::UIText> badgeText;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    void OnModelChanged(const TE1DDataModel& updated);

    std::shared_ptr<TE1DController> _controller;
    std::shared_ptr<TE1DDataModel> _model;
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> _connection;
    int32_t _currentRank = 0;
    platform::ConnectionList subscriptions_;
};

class TE1DMapButtonListener final : public platform::Cloneable<TE1DMapButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr const char* NoConnectionKey = "No Connection";

    void Construct(std::shared_ptr<TE1DController> controller, std::shared_ptr<ui::popups::PopupManager> popupManager,
                   std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection,
                   std::shared_ptr<ui::texts::FloatingTextProvider> floatingText);
    void OnClickListener() override;

private:
    std::shared_ptr<TE1DController> _controller;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> _connection;
    std::shared_ptr<ui::texts::FloatingTextProvider> _floatingText;
};

class TE1DMapButtonInout final : public platform::Cloneable<TE1DMapButtonInout, economy::flights::MapButtonInOut> {
public:
    // The stretch at the streak's cap.
    static constexpr float CappedStretchSeconds = 0.1f;
    static constexpr float LandingSeconds = 0.2f;
    static constexpr const char* JumpSound = "MapButtonInoutJump";

    TE1DMapButtonInout() = default;
    TE1DMapButtonInout(const TE1DMapButtonInout& other);

    void Construct(std::shared_ptr<audio::AudioController> audioController, std::shared_ptr<TE1DDataModel> model);
    float GetInOutTime() override;
    void StartInOut(std::function<void()> callBack) override;
    // The tokens that fly for a streak index.
    int32_t TokenCount(int32_t streakIndex) const;
    // The tokens that flew in the last fly-in.
    int32_t lastFlown() const { return _lastFlown; }

    std::vector<platform::Ref<platform::GameObject>> tokens;
    // The tokens' pictures, in the tokens' order: they fade in as the tokens squash.
    std::vector<platform::Ref<platform::Image>> tokenImages;
    platform::Ref<TE1DMapButtonUI> mapButtonUI;

private:
    platform::Routine FlyIn(std::function<void()> callBack);
    // A token's fade-in with its two squashes and its narrowing before the jump.
    void Squash(size_t token);

    std::shared_ptr<TE1DDataModel> _model;
    std::shared_ptr<audio::AudioController> _audio;
    int32_t _lastFlown = 0;
};

class TE1DMapButtonAnimation final : public platform::Cloneable<TE1DMapButtonAnimation, economy::flights::MapButton> {
public:
    static constexpr float BannerSeconds = 0.4f;
    static constexpr float StreakScaleSeconds = 0.5f;
    static constexpr float FirstWinHoldSeconds = 1.0f;
    // How far into its slide a banner appears or, sliding back, vanishes.
    static constexpr float BannerToggleSeconds = 0.15f;
    static constexpr int EntryRewardLayerOrder = 20;

    TE1DMapButtonAnimation() = default;
    TE1DMapButtonAnimation(const TE1DMapButtonAnimation& other);

    void Construct(std::shared_ptr<TE1DController> controller, std::shared_ptr<TE1DDataModel> model,
                   std::shared_ptr<TE1DMultiplierController> multiplierController);
    bool CheckInOut(std::function<void()> inoutFinished) override;
    void FirstWinAnimation();
    void WinAnimation();
    void LoseAnimation();
    // Shows (start) or hides (end) a banner 0.15 s after it is started, beside the banner's slide.
    std::shared_ptr<platform::Sequence> OnStartTween(platform::GameObject& banner);
    std::shared_ptr<platform::Sequence> OnEndTween(platform::GameObject& banner);

    // Which banner played last: "first win", "win", "lose" or empty.
    const std::string& lastAnimation() const { return _lastAnimation; }
    // Raised when a banner has ended (its UI copy then follows the model).
    platform::Event<> OnAnimationEnded;
    // What the last first-win banner flew: the entry reward as this visit's grant credited it.
    const data::ConsumableData& lastEntryFlight() const { return _lastEntryFlight; }

    platform::Ref<platform::GameObject> startBanner;
    platform::Ref<platform::GameObject> rewardImage;
    platform::Ref<platform::GameObject> streakBanner;
    platform::Ref<platform::UIText> streakText;
    // The streak banner's extended place and width.
    float te1dWinStreakTargetPosX = 146.0f;
    float te1dWinStreakTargetWidth = 324.0f;
    // The entry reward's flight into the counters, from `flightStart` (none: no flight).
    std::shared_ptr<economy::flights::InOutController> entryRewardFlight;
    std::shared_ptr<economy::flights::InOutControllerReferences> inOutReferences;
    platform::Ref<platform::Transform> flightStart;

protected:
    void onDisable() override;

private:
    // The banners slide out to a place and width and back to where the layout put them; the
    // texts and the reward swell and settle. They run beside the routines' waits, which keep the
    // timing.
    void RecordBanners();
    void Animate(std::shared_ptr<platform::Sequence> motion);
    std::shared_ptr<platform::Tween> BannerTo(platform::GameObject& banner, float x, float width, float seconds);
    std::shared_ptr<platform::Tween> ScaleTo(platform::GameObject& part, float scale, float seconds);
    void StopMotion();
    void GrowStreak();
    void ShrinkStreak(float pause, bool vanish);
    void FlyEntryReward();
    platform::Vector2 _startBannerPosition, _startBannerSize, _streakBannerPosition, _streakBannerSize;
    bool _bannersRecorded = false;
    std::vector<std::shared_ptr<platform::Tween>> _motion;

    // Banner routines run on the button; a disabled button ends them with the copies set.
    platform::Routine FirstWinRoutine();
    platform::Routine StreakRoutine(bool lose);
    void Finish(bool lose);
    std::string Multiplier(int32_t multiplier) const { return "x" + std::to_string(multiplier); }

    std::shared_ptr<TE1DController> _controller;
    std::shared_ptr<TE1DDataModel> _model;
    std::shared_ptr<TE1DMultiplierController> _multiplierController;
    std::string _lastAnimation;
    data::ConsumableData _entryReward;
    data::ConsumableData _lastEntryFlight;
    bool _running = false;
    bool _runningLose = false;
};

class TE1DTimer final : public platform::Cloneable<TE1DTimer, utilities::common::SlowBehaviour> {
public:
    static constexpr const char* FinishedKey = "Finished";
    static constexpr const char* OpenKey = "Open";

    TE1DTimer() = default;
    TE1DTimer(const TE1DTimer& other);

    void Construct(std::shared_ptr<TE1DController> controller, std::shared_ptr<platform::SignalBus> signalBus,
                   std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> connection);
    void UpdateTimer();
    void DisplayFinishText();
    void RefreshRemainingTime();
    int64_t remainingTime() const { return _remainingTime; }

    platform::Ref<platform::UIText> timerText;

protected:
    // Not aligned with the other slow timers: the first update comes on the first frame.
    void onEnable() override;
    void onDisable() override;
    void SlowLateUpdate() override;

private:
    std::shared_ptr<TE1DController> _controller;
    std::shared_ptr<platform::SignalBus> _signalBus;
    std::shared_ptr<utilities::connectivity::INetworkConnectionChecker> _connection;
    int64_t _remainingTime = 0;
    bool _finishShown = false;
    bool _endRaised = false;
    platform::SignalSubscription paused_;
};

}  // namespace ombrix::features::tournaments::endless1d
