#pragma once
// The turn loop of a board: waits until the board is stable after each move, runs pending
// outside tasks, judges whether the level is lost, shuffles automatically when no move is
// possible (or ends the level as having no possible moves), then waits for the player's next
// move. It also starts and cancels move hints whenever the board becomes stable or unstable.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>

#include "match3/model/contents/LevelContent.h"
#include "match3/model/gameplay/LevelGameplayState.h"
#include "match3/runtime/routines/CoroutineCore.h"
#include "platform/base/Event.h"

namespace ombrix::gameplay::match3 {

class WaitProcessor : public LevelContent {
public:
    using State = LevelGameplayState;

    int64_t hintRequest = 0;
    CoroutineCore::RoutinePtr _logicCor;
    // Fired with "AutoShuffle" and the reason when an automatic shuffle fails while moves remain.
    static inline platform::Event<const std::string&, const std::string&> OnShuffleFailed;
    State hintStopStates = State::LevelComplete | State::LevelFailed | State::GoalsComplete;

    void OnAllGoalsAreReached();
    // More moves were bought after a lost level: the turn loop starts again.
    void OnPlayOnSuccess();
    void OnStateChanged(State previous, State current);
    void ShowHint();
    void StopHint();
    bool CheckIfLose() const;
    // The last move reached the goals and its cascade has played out: the loop waits for the
    // level flow to announce the win.
    bool IsWaitingForLevelComplete() const { return waitingForLevelComplete; }
    // Whether the board is calm enough to shuffle: shown chips in place and still, nothing
    // being destroyed, no piece combination or container explosion running.
    bool ShouldShuffle() const;

    // The processor is filed under no base type of its own.
    std::type_index GetContentBaseType() const override { return typeid(void); }
    std::string ClassName() const override { return "WaitProcessor"; }

    void OnAddToSpace(Space& space) override;
    void OnRemoveFromSpace(Space& space) override;

private:
    static platform::Routine Logic(std::shared_ptr<WaitProcessor> self);
    static platform::Routine ShowHintBase(std::shared_ptr<WaitProcessor> self);
    void OnGetStable(bool stable);
    void RunLogic();

    platform::Connection onStateChanged;
    platform::Connection onAllGoalsAreReached;
    platform::ConnectionList playOnSignals;
    bool waitingForLevelComplete = false;
};

}  // namespace ombrix::gameplay::match3
