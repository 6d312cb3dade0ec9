#pragma once
// The map buttons of the fifteen-level and the two-dimensional tournaments, each in parts that
// hear its controller:
// - the visibility switch (beside the button: a hidden button must still hear the tournament)
//   shows the button exactly while the player may open the tournament and hides it when the
//   tournament ends;
// - the button UI is the feature's map button for the map step: the dot or badge, the own rank,
//   the claim badge (fifteen-level) and the fly-in once a level-up was sent (CanInOutPlay);
// - the listener opens the popup the controller names; an ended tournament tapped offline floats
//   "No Connection" instead;
// - the timer counts the tournament's time down once a second and writes "Finished" or "Open".
// The own rank is the player's place in the last reply's leaderboard (online, when the last
// request succeeded), else in the locally sorted one, plus one; 0 when the player is absent.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "economy/flights/MapButton.h"
#include "foundation/common/SlowBehaviour.h"
#include "platform/base/Event.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tween.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/layout/TweenKeeper.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::utilities::connectivity {
class INetworkConnectionChecker;
}  // namespace ombrix::utilities::connectivity

namespace ombrix::ui::texts {
class FloatingTextProvider;
}  // namespace ombrix::ui::texts

namespace ombrix::features::tournaments {

class TournamentController;
class Tournament15LevelUnlimitedController;
class TournamentEndless2DController;

using ConnectionCheckerPtr = std::shared_ptr<utilities::connectivity::INetworkConnectionChecker>;

// The own rank as the map buttons and timers read it: 0 when absent.
int32_t TournamentPlayerRank(const TournamentController& controller,
                             const utilities::connectivity::INetworkConnectionChecker* connection);

// "fifteen-level tournament: joined, score 3, rank 1" (or "not joined"), for the logs of a run.
std::string TournamentStatusLine(const char* kind, const TournamentController& controller,
                                 const utilities::connectivity::INetworkConnectionChecker* connection);

// Shows the button exactly while MapButtonCanOpen; hides it on OnTournamentEnded.
class TournamentMapButtonVisibility : public platform::Component {
public:
    TournamentMapButtonVisibility() = default;
    TournamentMapButtonVisibility(const TournamentMapButtonVisibility& other)
        : platform::Component(other), buttonObject(other.buttonObject), _controller(other._controller) {}

    void Construct(std::shared_ptr<TournamentController> controller);
    void CheckTournamentEligibility();
    void CheckTournamentFinished();

    platform::Ref<platform::GameObject> buttonObject;

protected:
    void onEnable() override;
    void onDisable() override;

    std::shared_ptr<TournamentController> _controller;

private:
    platform::ConnectionList subscriptions_;
};

class Tournament15LevelUnlimitedMapButtonController final
    : public platform::Cloneable<Tournament15LevelUnlimitedMapButtonController, TournamentMapButtonVisibility> {};

class TournamentEndless2DMapButtonActiveController final
    : public platform::Cloneable<TournamentEndless2DMapButtonActiveController, TournamentMapButtonVisibility> {};

class Tournament15LevelUnlimitedMapButtonUI final
    : public platform::Cloneable<Tournament15LevelUnlimitedMapButtonUI, economy::flights::MapButton> {
public:
    Tournament15LevelUnlimitedMapButtonUI() = default;
    Tournament15LevelUnlimitedMapButtonUI(const Tournament15LevelUnlimitedMapButtonUI& other);

    void Construct(std::shared_ptr<Tournament15LevelUnlimitedController> controller, ConnectionCheckerPtr connection);
    void SetRemainingTime(int64_t seconds);
    int32_t GetPlayerRank() const;
    void UpdateNotificationState();
    void SetRankText();
    void UpdateClaimState();
    bool CheckInOut(std::function<void()> inoutFinished) override;

    platform::Ref<platform::GameObject> _notificationIcon;
    platform::Ref<platform::GameObject> _rankNotificationGroup;
    platform::Ref<platform::UIText> _rankNotificationText;
    platform::Ref<platform::UIText> _tournamentEndTimer;
    platform::Ref<platform::GameObject> _claimGroup;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::shared_ptr<Tournament15LevelUnlimitedController> _tournamentController;
    ConnectionCheckerPtr _networkConnectionChecker;
    platform::ConnectionList subscriptions_;
};

class TournamentEndless2DMapButtonController final
    : public platform::Cloneable<TournamentEndless2DMapButtonController, economy::flights::MapButton> {
public:
    TournamentEndless2DMapButtonController() = default;
    TournamentEndless2DMapButtonController(const TournamentEndless2DMapButtonController& other);

    void Construct(std::shared_ptr<TournamentEndless2DController> controller, ConnectionCheckerPtr connection);
    int32_t FetchCurrentUserData() const;
    void InitializeMapButton();
    void UpdateScoreDisplayAndCurrentData();
    void CheckNotificationBadgeStatus();
    bool CheckInOut(std::function<void()> inoutFinished) override;
    int32_t currentUserRank() const { return _currentUserRank; }

    platform::Ref<platform::UIText> rankText;
    platform::Ref<platform::GameObject> notificationBadgeGameobject;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    std::shared_ptr<TournamentEndless2DController> _tournamentController;
    ConnectionCheckerPtr _networkConnectionChecker;
    int32_t _currentUserRank = 0;
    platform::ConnectionList subscriptions_;
};

// The tap of either button: both follow the same rule.
class TournamentMapButtonListener final
    : public platform::Cloneable<TournamentMapButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr const char* NoConnectionKey = "No Connection";

    void Construct(std::shared_ptr<TournamentController> controller, std::shared_ptr<ui::popups::PopupManager> popups,
                   std::shared_ptr<ui::texts::FloatingTextProvider> floatingText, ConnectionCheckerPtr connection);
    void OnClickListener() override;

    platform::Ref<platform::Transform> flyTextTarget;

private:
    // The fifteen-level race also ends early, when someone reaches the tier's count.
    bool Ended() const;

    std::shared_ptr<TournamentController> _tournamentController;
    std::shared_ptr<ui::popups::PopupManager> _popupManager;
    std::shared_ptr<ui::texts::FloatingTextProvider> _floatingTextProvider;
    ConnectionCheckerPtr _networkConnectionChecker;
};

// The countdown of either tournament. The fifteen-level race also finishes early (a winner, or
// the own player at the required levels), writing its finish text without the end event.
class TournamentTimer : public utilities::common::SlowBehaviour {
public:
    static constexpr const char* FinishedKey = "Finished";
    static constexpr const char* OpenKey = "Open";

    TournamentTimer() = default;
    TournamentTimer(const TournamentTimer& other)
        : SlowBehaviour(other),
          timerText(other.timerText),
          _tournamentController(other._tournamentController),
          _signalBus(other._signalBus),
          _networkChecker(other._networkChecker) {}

    void Construct(std::shared_ptr<TournamentController> controller, std::shared_ptr<platform::SignalBus> signalBus,
                   ConnectionCheckerPtr connection);
    void UpdateTimer();
    void DisplayFinishText();
    void RefreshRemainingTime();
    int32_t FetchCurrentUserRank() const;
    int64_t remainingTime() const { return _remainingTime; }

    platform::Ref<platform::UIText> timerText;

protected:
    // Not aligned with the other slow timers: the first update comes on the first frame.
    void onEnable() override;
    void onDisable() override;
    void SlowLateUpdate() override { UpdateTimer(); }
    // Whether the tournament is decided before its time: the finish text shows, no event.
    virtual bool DecidedEarly() const { return false; }
    // Whether a joined player's reward waits (the finish text is "Open").
    virtual bool RewardMayWait() const;

    std::shared_ptr<TournamentController> _tournamentController;

private:
    std::shared_ptr<platform::SignalBus> _signalBus;
    ConnectionCheckerPtr _networkChecker;
    int64_t _remainingTime = 0;
    bool _timerFinishCalled = false;
    bool _finishTextControlled = false;
    platform::SignalSubscription paused_;
};

// Its clock picture turns its hands while it lives: the minute hand a full turn each `duration`
// seconds, easing in and out, each turn going on from where the last ended; after each turn the
// hour hand makes a full turn in 12 s.
class Tournament15LevelUnlimitedTimer final
    : public platform::Cloneable<Tournament15LevelUnlimitedTimer, TournamentTimer> {
protected:
    bool DecidedEarly() const override;
    bool RewardMayWait() const override;
};

// The small clock beside the race's countdown: the minute hand turns once every `duration`
// seconds, eased in and out, for as long as the clock lives; each turn that ends at the top
// sets the hour hand on a whole turn of 12 s, from where it stands.
class Tournament15LevelUnlimitedTimerAnimation final
    : public platform::Cloneable<Tournament15LevelUnlimitedTimerAnimation> {
public:
    static constexpr float HourTurnSeconds = 12.0f;

    Tournament15LevelUnlimitedTimerAnimation() = default;
    Tournament15LevelUnlimitedTimerAnimation(const Tournament15LevelUnlimitedTimerAnimation& other)
        : Cloneable(other),
          minuteHandTransform(other.minuteHandTransform),
          hourHandTransform(other.hourHandTransform),
          duration(other.duration) {}

    void StartHourHandAnimation();
    int minuteTurns() const { return _minuteTurns; }

    platform::Ref<platform::Transform> minuteHandTransform;
    platform::Ref<platform::Transform> hourHandTransform;
    float duration = 10.0f;

protected:
    void start() override { TurnMinuteHand(); }
    void onDestroy() override { _tweens.KillAll(); }

private:
    void TurnMinuteHand();

    int _minuteTurns = 0;
    std::shared_ptr<platform::Tween> _hourTurn;
    ui::layout::TweenKeeper _tweens;
};

class TournamentEndless2DTimer final : public platform::Cloneable<TournamentEndless2DTimer, TournamentTimer> {};

}  // namespace ombrix::features::tournaments
