#pragma once
// The seven-level challenge's rules: whether it may be offered, joined or shown on the map, the
// moves of a run between its states, how long the current phase lasts, the field and the prize,
// and the stage parameter other features add to their level events. Every answer reads the saved
// model at the moment of the call; events are raised after the model has been changed and saved.
//
//   None ──activation──▶ Start ──join──▶ Playing ──7th win──▶ Finish
//                          ▲  ╲           │   ╲ 24 h passed ─▶ Start (no loss)
//           wait over ─────┘   ▼ last 30 min    ▼ lost, quit or abandoned
//                       PreStart         Lose ──main screen closed──▶ Waiting (30 min)
//
// A new run whose clock read failed changes nothing and raises no state change, so a timer that
// refreshes on every change cannot restart it without end.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "features/challenges/challenge/C7L1DData.h"
#include "foundation/data/ConsumableData.h"
#include "gameplay/loop/ports/LevelStartServices.h"
#include "platform/base/Event.h"
#include "platform/di/Lifecycle.h"

namespace ombrix::data {
class CoreDataModel;
}  // namespace ombrix::data

namespace ombrix::features::challenges {

class C7L1DActivationController;
class C7L1DDateTimeHelper;

class C7L1DSystemController final : public gameplay::loop::C7L1DSystemController {
public:
    static constexpr const char* StageParameterName = "Challenge7Level1D_Stage";
    static constexpr int32_t StageCount = 7;

    C7L1DSystemController(std::shared_ptr<C7L1DActivationController> activationController,
                          std::shared_ptr<C7L1DDataModel> dataModel,
                          std::shared_ptr<C7L1DSystemDataProvider> systemDataProvider,
                          std::shared_ptr<data::CoreDataModel> coreDataModel,
                          std::shared_ptr<C7L1DDateTimeHelper> dateTimeHelper);

    bool IsActivated() const;
    bool InAtRightLevel() const;
    bool CanJoin() const;
    bool CanMapButtonShow() const;
    bool CanMapButtonShowAfterWin() const;
    bool CanRewardClaim() const;
    bool CanSystemActivated() const { return IsActivated(); }
    bool IsAtPreStartState() const { return Is(C7L1DState::PreStart); }
    bool IsAtStartState() const { return Is(C7L1DState::Start); }
    bool IsAtPlayingState() const { return Is(C7L1DState::Playing); }
    bool IsAtWaitingState() const { return Is(C7L1DState::Waiting); }
    bool IsAtLoseState() const { return Is(C7L1DState::Lose); }
    bool IsAtFinishState() const { return Is(C7L1DState::Finish); }

    int64_t GetRemainingTime() const;
    int64_t GetPlayingRemainingTime() const;
    int64_t GetWaitingRemainingTime() const;
    int64_t GetStartRemainingTime() const;

    // Entry `stage` of the field; 0 with a log line when no run holds that entry.
    int32_t GetRemainingUserCount(int32_t stage) const;
    int32_t GetLostUserCount(int32_t pastStage, int32_t currentStage) const;
    // The pot divided by the winners (the last entry); 0 with a log line without a run.
    int32_t GetWinningReward() const;
    std::shared_ptr<data::ConsumableData> GetConsumableReward() const;

    void PlayingChallenge();
    void TryIncreaseCurrentStage();
    void FinishChallenge();
    void LoseChallenge();
    void WaitingChallenge();
    void SetWaitingTimer();
    void StartChallenge();
    void PreStartChallenge();

    void OnC7L1DWhileActiveDurationChanged(const std::string& timerText) {
        OnC7L1DWhileActiveDurationChangedAction.raise(timerText);
    }
    void OnC7L1DWhileActiveDurationFinished() { OnC7L1DWhileActiveDurationTimerFinishedAction.raise(); }
    void SendPopupOpenEvent(const std::string& source) { OnC7L1DPopupOpenAction.raise(source); }
    void SendPopupClickEvent(const std::string& source) { OnC7L1DPopupClickAction.raise(source); }
    void SendEarnVirtualCurrency(const data::ConsumableData& consumableData) {
        OnC7L1DEarnVirtualCurrencyAction.raise(consumableData);
    }
    void OnC7L1DFinishEvent() { OnC7L1DFinishAction.raise(); }
    void OnC7L1DLoseEvent() { OnC7L1DLoseAction.raise(); }

    C7L1DEventPair::C7L1DEventLongParameters GetC7L1DEventsLongParametersPair(bool isStart, bool isWin,
                                                                              bool isLose) const;
    // The level events' view of the pair: none when it is not to be sent.
    std::optional<LongParameter> GetC7L1DEventsLongParameters(bool isStart, bool isWin, bool isLose) const override;

    const std::shared_ptr<C7L1DDataModel>& model() const { return _dataModel; }
    const std::shared_ptr<C7L1DSystemDataProvider>& dataProvider() const { return _systemDataProvider; }
    const std::shared_ptr<C7L1DDateTimeHelper>& dateTimeHelper() const { return _dateTimeHelper; }

    platform::Event<> OnStateChange;
    platform::Event<const std::string&> OnC7L1DWhileActiveDurationChangedAction;
    platform::Event<> OnC7L1DWhileActiveDurationTimerFinishedAction;
    platform::Event<const std::string&> OnC7L1DPopupOpenAction;
    platform::Event<const std::string&> OnC7L1DPopupClickAction;
    platform::Event<const data::ConsumableData&> OnC7L1DEarnVirtualCurrencyAction;
    platform::Event<> OnC7L1DFinishAction;
    platform::Event<> OnC7L1DLoseAction;

private:
    bool Is(C7L1DState state) const;

    std::shared_ptr<C7L1DActivationController> _activationController;
    std::shared_ptr<C7L1DDataModel> _dataModel;
    std::shared_ptr<C7L1DSystemDataProvider> _systemDataProvider;
    std::shared_ptr<data::CoreDataModel> _coreDataModel;
    std::shared_ptr<C7L1DDateTimeHelper> _dateTimeHelper;
};

// The game scene's half of the rules: whether the current challenge level has had its first
// input and not ended since; a scene torn down in that case loses the run.
class C7L1DGamePlayStateController final : public platform::IDisposable {
public:
    C7L1DGamePlayStateController(std::shared_ptr<C7L1DDataModel> dataModel,
                                 std::shared_ptr<C7L1DSystemController> systemController);
    C7L1DGamePlayStateController(const C7L1DGamePlayStateController&) = delete;
    C7L1DGamePlayStateController& operator=(const C7L1DGamePlayStateController&) = delete;

    void SetCurrentGameplayStatePlay(bool state) { _isCurrentGameplayStatePlay = state; }
    bool IsCurrentGameplayStatePlay() const { return _isCurrentGameplayStatePlay; }
    // After a finish the map button stays until the next level starts.
    void MapButtonShowControl();
    // The scene's end: a started, unfinished challenge level is a lost run. Once only.
    void Dispose() override;

private:
    bool _isCurrentGameplayStatePlay = false;
    bool _disposed = false;
    std::shared_ptr<C7L1DDataModel> _dataModel;
    std::shared_ptr<C7L1DSystemController> _systemController;
};

}  // namespace ombrix::features::challenges
