#pragma once
// The rules engine of one board. Every field owns exactly one; it lives in the field's context
// and is found there by type. It holds the board's state flags, runs the board's task machine
// (the board's own verdicts and reactions before outside work), counts turns, creates the
// processors of a board in play (gravity, the turn loop, matching), owns the slots container
// and the chip colour strategy, and keeps the lists of owners that block turns, hints and
// shuffles.
//
// The match rules supply the one concrete kind, which adds input handling, match and move
// finding, hints and the shuffle pattern through the virtual operations below.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "match3/model/contents/LevelContent.h"
#include "match3/model/gameplay/LevelGameplayState.h"
#include "match3/model/gameplay/LevelGameplayTask.h"
#include "match3/model/slots/BlockingType.h"
#include "match3/runtime/routines/CoroutineCore.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

namespace dataholders {
class LevelGameplayData;
}

class ExternalTask;
class GravityProcessor;
class IChipColorStrategy;
class IColorBake;
class Slot;
class Slots;
class TouchControl;
class WaitProcessor;

class LevelGameplay : public LevelContent {
public:
    using State = LevelGameplayState;
    using Task = LevelGameplayTask;
    // The board's own tasks; the machine keeps those that ran and hands them out again.
    class InternalTask : public Task {};

    enum class FailReason : int32_t { Shuffle = 0, Context = 1, TestPopup = 2 };

    LevelGameplay();
    ~LevelGameplay() override;

    std::shared_ptr<const dataholders::LevelGameplayData> _levelGameplayData;
    std::string scoreEffect;
    std::string slotRenderer;
    std::string slotHighlighter;
    match3::BlockingType nullSlotBlockingType = match3::BlockingType::Obstacle;
    std::string shuffleText;
    std::string shuffleFailReason;
    float waitBetweenFallingChips = 0.0f;
    std::shared_ptr<match3::GravityProcessor> gravityProcessor;
    std::shared_ptr<LevelContent> matchingProcessor;
    std::shared_ptr<match3::WaitProcessor> waitProcessor;
    std::shared_ptr<IChipColorStrategy> ChipColorStrategy;
    // Owners that block the player's turns; only emptiness counts.
    std::vector<const void*> turnLockers;
    std::shared_ptr<Slots> slots;
    std::shared_ptr<TouchControl> control;
    int32_t turns = 0;
    CoroutineCore::RoutinePtr taskProcessor;
    std::vector<std::shared_ptr<InternalTask>> completeTasks;
    std::vector<std::shared_ptr<InternalTask>> internalTasks;
    std::vector<std::shared_ptr<ExternalTask>> externalTasks;
    std::shared_ptr<Task> currentTask;
    // Seconds; 0 or less switches hints off.
    float hintDelay = 10.0f;
    std::vector<const void*> hintLockers;
    std::string failReason;
    std::function<void()> onNextTurn = [] {};
    std::vector<const void*> shuffleLockers;
    int32_t shuffleAnimationPlayedCount = 0;

    State state() const { return state_; }

    // The matching processor runs a pass at most this often (seconds of the wall clock).
    static constexpr double MatchingPassSpacing = 0.1;

    // Held by a content's destruction sequence from its start to the content's death. The dying
    // content stays in its cell all that time, so the stable flags alone would call the board calm
    // while the goals it counts for and the gap it leaves are still to come.
    class DestroyingHold {
    public:
        explicit DestroyingHold(const std::shared_ptr<LevelGameplay>& gameplay);
        ~DestroyingHold();
        DestroyingHold(const DestroyingHold&) = delete;
        DestroyingHold& operator=(const DestroyingHold&) = delete;

    private:
        std::weak_ptr<LevelGameplay> gameplay_;
    };
    int32_t DestroyingContents() const { return destroyingContents_; }

    // Life cycle.
    std::type_index GetContentBaseType() const override { return typeid(LevelGameplay); }
    void LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) override;
    void OnAddToSpace(Space& space) override;
    void OnRemoveFromSpace(Space& space) override;
    // None: the board keeps the colours it was built with.
    virtual std::shared_ptr<IColorBake> GetColorBake() { return nullptr; }
    // Activates the board once it is built and shown: colours, processors, touch control.
    virtual void InitializeAsActive();
    // Starts the task machine; a second call starts no second one.
    virtual void Start();
    void SetupControl();
    void ClearControl();

    // The kind's rules. The board itself knows none: it matches nothing, finds no match on the
    // board and never runs out of moves.
    virtual platform::Routine Matching();
    virtual void ShowHints() {}
    virtual void HideHintAndStopCoroutine() {}
    virtual bool IsThereAnyPotentialTurns() { return true; }
    // The same question on a board whose chips a shuffle has just placed anew, in the frame in
    // which the board was last asked.
    virtual bool IsThereAnyPotentialTurnsAfterShuffle() { return IsThereAnyPotentialTurns(); }
    virtual bool IsThereAnySolutions() { return false; }
    // The shuffle pattern around a start slot: the targets of `maxSameColorCount` chips of one
    // colour and one target for a chip of another colour; fewer than 3 slots or no single slot
    // when no pattern fits there.
    virtual std::pair<std::vector<std::shared_ptr<Slot>>, std::shared_ptr<Slot>>
    GetSlotsForPredeterminedShuffleSolution(const std::shared_ptr<Slot>& slot, int32_t maxSameColorCount) {
        return {};
    }

    // Task machine.
    template <class T>
    std::shared_ptr<T> EmitTask();
    template <class T>
    void NewTask();
    template <class T>
    void NextTask();
    std::shared_ptr<ExternalTask> NewExternalTask();
    std::shared_ptr<InternalTask> GetNextTask() const;
    std::shared_ptr<Task> GetCurrentTask() const { return currentTask; }
    // None when no outside task is queued.
    platform::Enumerator DoExternalTasks();
    // Ends as soon as the current task is a T that the filter (when given) accepts.
    template <class T>
    platform::Routine WaitForTask(std::function<bool(const T&)> filter = nullptr);

    // Turns and rules.
    void OnNextTurn();
    void NextTurn() { ++turns; }
    int32_t Turns() const { return turns; }
    bool AllowToMoveByLimiter() const;
    bool AreGoalsComplete();
    bool IsGoalFailed() const;
    void SetFailReason(FailReason reason);
    // The board's shuffle, found in the field's context; false with the reason without one.
    bool TryShuffle(std::function<void()> onComplete, std::string& failReason, bool immediate);

    bool IsPlaying() const { return HasFlag(state_, State::Playing); }
    // Answers whether the level is running, also while the turn loop is not waiting.
    bool IsWaitingForPlayerTurn() const { return HasFlag(state_, State::Playing); }
    bool IsStable() const { return HasFlag(state_, State::Stable) && !HasFlag(state_, State::Matching); }
    bool IsStateStable() const { return HasFlag(state_, State::Stable); }
    // Stable, and no content is being destroyed.
    bool IsSettled() const { return IsStable() && destroyingContents_ == 0; }
    bool IsLevelComplete() const { return HasFlag(state_, State::LevelComplete); }
    bool IsLevelFailed() const { return HasFlag(state_, State::LevelFailed); }
    bool IsLevelNoPossibleMoves() const { return HasFlag(state_, State::NoPossibleMoves); }
    bool IsAnyBoosterActive() const { return HasFlag(state_, State::BoosterActive); }
    // Sets or clears every given bit; a change is announced on the hub, then to OnStateChanged.
    void SetState(State flags, bool value);

    // Waits, one frame a step; times are the space's scaled time.
    platform::Routine WhileState(State flags, bool value);
    platform::Routine WhileState(State flags, bool value, float duration);
    platform::Routine WhileStateWithCancellation(State flags, bool value, std::function<bool()> cancellation,
                                                 float duration);
    platform::Routine WhileStateForDurationWithCancellation(State flags, bool value, std::function<bool()> cancellation,
                                                            float duration);
    platform::Routine WaitStable();
    platform::Routine WaitStable(float duration);
    platform::Routine WaitUntilBoardStable();
    // Ends once the board has stayed settled for longer than the matching processor's gap
    // between passes: a pass has then found nothing more to match, and a move has played out.
    platform::Routine WaitSettled();

    // Board helpers. None for a missing or empty list of types.
    std::optional<std::map<std::type_index, std::vector<std::shared_ptr<Slot>>>> GetGivenChipTypeSlots(
        const std::vector<std::type_index>& types) const;
    std::vector<std::shared_ptr<Slot>> GetAllSimpleChipSlots() const;
    // The gameplay of the first puzzle space's field.
    static std::shared_ptr<LevelGameplay> GetInstance();

    // Developer panel.
    void ForceWinLevel();
    void ForceLoseLevel();
    void ForceNoPossibleMoves();

    std::string GetStateLog() const;
    std::vector<std::string> GetLocalizationKeys() const { return {shuffleText, shuffleFailReason}; }

    std::string ClassName() const override { return "LevelGameplay"; }

protected:
    // Lets go of the board's parts: they hold the gameplay in turn.
    void OnKill() override;
    virtual void SetupControl(TouchControl& control) {}
    virtual void ClearControl(TouchControl& control) {}
    virtual void OnStateChanged(State previous, State current) {}
    // The parts the match rules make for the board: the matching processor and the fixed chip
    // colour strategy. None leaves the board without them.
    virtual std::shared_ptr<LevelContent> CreateMatchingProcessor() { return nullptr; }
    virtual std::shared_ptr<IChipColorStrategy> CreateChipColorStrategy() { return nullptr; }

    std::shared_ptr<LevelGameplay> Self();

private:
    static platform::Routine TaskMachine(std::shared_ptr<LevelGameplay> self);
    static platform::Routine ExternalTasks(std::shared_ptr<LevelGameplay> self);
    template <class T>
    static platform::Routine WaitingForTask(std::shared_ptr<LevelGameplay> self, std::function<bool(const T&)> filter);
    void PrepareTask(Task& task);

    State state_ = State::Default;
    // The board version and state of the last answer that a goal was unmet; 0 for none.
    uint64_t goalsUnmetVersion = 0;
    State goalsUnmetState = State::Default;
    int32_t destroyingContents_ = 0;
};

template <class T>
std::shared_ptr<T> LevelGameplay::EmitTask() {
    for (auto it = completeTasks.begin(); it != completeTasks.end(); ++it) {
        if (auto typed = std::dynamic_pointer_cast<T>(*it)) {
            completeTasks.erase(it);
            return typed;
        }
    }
    auto task = std::make_shared<T>();
    PrepareTask(*task);
    task->OnCreate();
    return task;
}

template <class T>
void LevelGameplay::NewTask() {
    for (const auto& queued : internalTasks)
        if (std::dynamic_pointer_cast<T>(queued)) return;
    internalTasks.push_back(EmitTask<T>());
}

template <class T>
void LevelGameplay::NextTask() {
    std::shared_ptr<T> task;
    for (auto it = internalTasks.begin(); it != internalTasks.end(); ++it) {
        if ((task = std::dynamic_pointer_cast<T>(*it))) {
            internalTasks.erase(it);
            break;
        }
    }
    if (!task) task = EmitTask<T>();
    internalTasks.insert(internalTasks.begin(), task);
}

template <class T>
platform::Routine LevelGameplay::WaitForTask(std::function<bool(const T&)> filter) {
    return WaitingForTask<T>(Self(), std::move(filter));
}

template <class T>
platform::Routine LevelGameplay::WaitingForTask(std::shared_ptr<LevelGameplay> self,
                                                std::function<bool(const T&)> filter) {
    for (;;) {
        if (const auto* task = dynamic_cast<const T*>(self->currentTask.get())) {
            if (!filter || filter(*task)) co_return;
        }
        co_yield nullptr;
    }
}

}  // namespace ombrix::gameplay::match3
