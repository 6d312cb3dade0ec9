/*
 * Drives one board from set-up to verdict: it builds the board's parts, runs queued tasks one at a
 * time, and answers what flags, goals and limits say about the game. LoadData fills the settings
 * that OnAddToSpace uses for the slots container, InitializeAsActive then adds the processors and
 * touch control, and Start launches the task machine. Flag changes go through SetState, which
 * announces them, while the waiting routines poll the flags frame by frame. Goal and limit checks
 * read the context and fall back to a fixed answer without one.
 */
#include "match3/model/gameplay/LevelGameplay.h"

#include <array>

#include <fmt/format.h>

#include "match3/model/dataholders/LevelGameplayData.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/GravityProcessor.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/field/WaitProcessor.h"
#include "match3/model/gameplay/ExternalTask.h"
#include "match3/model/gameplay/LevelTasks.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/ColorSettings.h"
#include "match3/model/ports/IBoardShuffle.h"
#include "match3/model/ports/ICollectionGoal.h"
#include "match3/model/ports/IColorBake.h"
#include "match3/model/ports/ILevelLimitation.h"
#include "match3/model/ports/IMatchingPool.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/space/Space.h"
#include "match3/runtime/space/SpaceTime.h"
#include "match3/runtime/touch/TouchControl.h"

namespace ombrix::gameplay::match3 {

namespace {

// One printable flag. The value may cover several bits, which is why ToString compares against the
// whole mask.
struct FlagName {
    LevelGameplayState value;
    const char* name;
};

// Descending, so the composite Stable wins over its two halves.
constexpr std::array<FlagName, 20> flagNames{{
    {LevelGameplayState::NoPossibleMoves, "NoPossibleMoves"},
    {LevelGameplayState::CollectionBoxExplosion, "CollectionBoxExplosion"},
    {LevelGameplayState::DynamicObjectAdding, "DynamicObjectAdding"},
    {LevelGameplayState::PowerUpSpawning, "PowerUpSpawning"},
    {LevelGameplayState::BoosterActive, "BoosterActive"},
    {LevelGameplayState::ChipMixFlying, "ChipMixFlying"},
    {LevelGameplayState::DynamiteBoxExplosion, "DynamiteBoxExplosion"},
    {LevelGameplayState::MissileFlying, "MissileFlying"},
    {LevelGameplayState::LazyMatching, "LazyMatching"},
    {LevelGameplayState::Swapping, "Swapping"},
    {LevelGameplayState::GoalsComplete, "GoalsComplete"},
    {LevelGameplayState::LevelFailed, "LevelFailed"},
    {LevelGameplayState::LevelComplete, "LevelComplete"},
    {LevelGameplayState::MatchingAllowed, "MatchingAllowed"},
    {LevelGameplayState::Matching, "Matching"},
    {LevelGameplayState::Stable, "Stable"},
    {LevelGameplayState::MatchingStable, "MatchingStable"},
    {LevelGameplayState::GravityStable, "GravityStable"},
    {LevelGameplayState::WaitTurn, "WaitTurn"},
    {LevelGameplayState::Playing, "Playing"},
}};

// Without a clock the step is 0, so a timed wait built on it makes no progress towards its
// duration.
float SpaceDelta(const GameEntity& entity) {
    const SpaceTime* clock = entity.time();
    return clock ? clock->Delta : 0.0f;
}

}  // namespace

// Takes names greedily from the table and removes their bits, then prints them in reverse, so the
// lowest flag comes first. Playing with both stable halves set matches Stable, which uses up the
// two halves, then Playing, and gives "Playing, Stable".
std::string ToString(LevelGameplayState value) {
    if (value == LevelGameplayState::Default) return "Default";
    auto rest = static_cast<int32_t>(value);
    std::vector<const char*> names;
    for (const FlagName& flag : flagNames) {
        const auto bits = static_cast<int32_t>(flag.value);
        // A flag counts only if all its bits are still left; one half of Stable must not print as
        // Stable.
        if ((rest & bits) != bits) continue;
        names.push_back(flag.name);
        rest &= ~bits;
    }
    // Bits no flag names print as the number, as a flag enumeration does.
    if (rest != 0) return std::to_string(static_cast<int32_t>(value));
    std::string text;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        if (!text.empty()) text += ", ";
        text += *it;
    }
    return text;
}

// Null once the gameplay is gone, as the task does not keep its owner alive.
std::shared_ptr<LiveContext> LevelGameplayTask::context() const {
    const auto owner = gameplay.lock();
    return owner ? owner->context() : nullptr;
}

// EmitTask calls this for newly made tasks and not for reused ones, so a reused task keeps the hub
// it found the first time.
void LevelGameplayTask::OnCreate() {
    const auto owner = context();
    events = owner ? owner->GetArgument<LevelEvents>() : nullptr;
}

LevelGameplay::LevelGameplay() = default;
LevelGameplay::~LevelGameplay() = default;

// Needs a gameplay already owned by a shared_ptr, so it cannot be used from the constructor.
std::shared_ptr<LevelGameplay> LevelGameplay::Self() {
    return std::static_pointer_cast<LevelGameplay>(shared_from_this());
}

// A record that fails validation leaves the defaults in place. Loading must come before
// OnAddToSpace, which copies slotRenderer into the slots container and does not look at it again.
void LevelGameplay::LoadData(const std::shared_ptr<const dataholders::LevelContentData>& data) {
    LevelContent::LoadData(data);
    std::shared_ptr<const dataholders::LevelGameplayData> record;
    if (!ValidateData(data, record)) return;
    _levelGameplayData = record;
    hintDelay = record->HintDelay;
    nullSlotBlockingType = record->NullSlotBlockingType;
    slotRenderer = record->SlotsBodyPrefabName;
    scoreEffect = record->ScoreEffectPrefabName;
    slotHighlighter = record->SlotHighlighterPrefabName;
    shuffleText = record->ShuffleText;
    shuffleFailReason = record->ShuffleFailReason;
    waitBetweenFallingChips = record->WaitBetweenFallingChips;
}

// Gives the board its own random stream, its slots and its colour strategy. Without a field the
// slots are still created but are not registered anywhere.
void LevelGameplay::OnAddToSpace(Space& target) {
    LevelContent::OnAddToSpace(target);
    const auto board = field.lock();
    if (board) SetRandom(board->random().NewRandom("Gameplay"));
    slots = std::make_shared<Slots>();
    slots->bodyName = slotRenderer;
    if (board) {
        board->AddContent(slots);
        board->fieldContext->SetArgument<Slots>(slots);
    }
    ChipColorStrategy = CreateChipColorStrategy();
    if (board && ChipColorStrategy) board->fieldContext->SetArgument<IChipColorStrategy>(ChipColorStrategy);
}

// The touch hooks come off first, before the base class takes the gameplay out of the space.
void LevelGameplay::OnRemoveFromSpace(Space& target) {
    ClearControl();
    LevelContent::OnRemoveFromSpace(target);
}

platform::Routine LevelGameplay::Matching() { co_return; }

// Breaks the ownership cycles between the gameplay and its parts. The slot queries and GetStateLog
// test slots for null, so they still answer after this.
void LevelGameplay::OnKill() {
    LevelContent::OnKill();
    gameplay.reset();
    slots.reset();
    gravityProcessor.reset();
    waitProcessor.reset();
    matchingProcessor.reset();
    ChipColorStrategy.reset();
    control.reset();
    taskProcessor.reset();
    completeTasks.clear();
    internalTasks.clear();
    externalTasks.clear();
    currentTask.reset();
    // Replaced by an empty function, which also releases whatever the old callback had captured.
    onNextTurn = [] {};
}

// The colour bake comes before the processors exist. Gravity and waiting are registered in the
// field's context before they are added as content, so they can already be looked up there while
// being added. Touch control follows once the processors are in place.
void LevelGameplay::InitializeAsActive() {
    const auto owner = context();
    if (const auto bake = GetColorBake(); bake && owner) bake->Bake(*owner);
    const auto board = field.lock();
    gravityProcessor = std::make_shared<GravityProcessor>();
    if (board) {
        board->fieldContext->SetArgument<GravityProcessor>(gravityProcessor);
        board->AddContent(gravityProcessor);
    }
    waitProcessor = std::make_shared<WaitProcessor>();
    if (board) {
        board->fieldContext->SetArgument<WaitProcessor>(waitProcessor);
        board->AddContent(waitProcessor);
    }
    matchingProcessor = CreateMatchingProcessor();
    if (board && matchingProcessor) {
        // Registered under the base type LevelContent, because this class knows no narrower type
        // for the processor that the match rules create.
        board->fieldContext->SetArgument<LevelContent>(matchingProcessor);
        board->AddContent(matchingProcessor);
    }
    SetupControl();
    // This is one half of Stable, so IsStable stays false until GravityStable is set as well.
    SetState(State::MatchingStable, true);
}

// Clearing first keeps a second call from hooking the handlers up twice. If the space has no
// TouchControl, control stays null and the board takes no touch input.
void LevelGameplay::SetupControl() {
    ClearControl();
    const auto owner = space ? space->context() : nullptr;
    control = owner ? owner->GetArgument<TouchControl>() : nullptr;
    if (control) SetupControl(*control);
}

// The hook needs the live control, so it runs before the pointer is dropped. A repeated call finds
// control empty and does nothing.
void LevelGameplay::ClearControl() {
    if (!control) return;
    ClearControl(*control);
    control.reset();
}

// The stored routine handle doubles as the guard against a second machine; OnKill empties it.
void LevelGameplay::Start() {
    if (taskProcessor) return;
    auto machine = TaskMachine(Self());
    taskProcessor = RunRoutine(machine);
}

// Must run before the task's OnCreate, which reaches the board's context through gameplay.
// EmitTask keeps that order.
void LevelGameplay::PrepareTask(Task& task) {
    task.gameplay = Self();
    task.field = field;
}

// Each pass takes one internal task from the front and waits for its logic; outside tasks get
// their chance only when no internal one is queued. With A and B added by NewTask and C then by
// NextTask, the order is C, A, B.
platform::Routine LevelGameplay::TaskMachine(std::shared_ptr<LevelGameplay> self) {
    if (self->events) self->events->onLevelStart();
    // Drops whatever was queued before this point, including tasks queued by onLevelStart
    // listeners. Tasks queued in response to the Playing flag below are kept.
    self->internalTasks.clear();
    self->SetState(State::Playing, true);
    for (;;) {
        std::shared_ptr<InternalTask> next;
        if (!self->internalTasks.empty()) {
            next = self->internalTasks.front();
            self->internalTasks.erase(self->internalTasks.begin());
        }
        // Null while the machine idles or runs outside work, so WaitForTask matches internal tasks
        // only.
        self->currentTask = next;
        if (!next) {
            if (auto outside = self->DoExternalTasks()) {
                co_yield outside;
            } else {
                // Gives up the frame when there is nothing to do; without this yield the loop
                // would spin without returning.
                co_yield nullptr;
            }
            continue;
        }
        // Filed before the logic runs, not after it. A task that queues its own type while running
        // therefore gets this same object back from EmitTask, so its fields must be fit for reuse
        // by then.
        self->completeTasks.push_back(next);
        if (self->events) self->events->onStartTask(*next);
        auto logic = next->Logic();
        co_yield logic;
    }
}

// ExternalTasks does not file finished tasks in completeTasks, so EmitTask finds none to reuse and
// the caller gets a new object with its state at None.
std::shared_ptr<ExternalTask> LevelGameplay::NewExternalTask() {
    auto task = EmitTask<ExternalTask>();
    externalTasks.push_back(task);
    return task;
}

std::shared_ptr<LevelGameplay::InternalTask> LevelGameplay::GetNextTask() const {
    return internalTasks.empty() ? nullptr : internalTasks.front();
}

platform::Enumerator LevelGameplay::DoExternalTasks() {
    if (externalTasks.empty()) return nullptr;
    return ExternalTasks(Self());
}

// Empties the whole queue before TaskMachine continues. An internal task queued meanwhile waits
// for the outside tasks still in line, including those added during the run.
platform::Routine LevelGameplay::ExternalTasks(std::shared_ptr<LevelGameplay> self) {
    while (!self->externalTasks.empty()) {
        const auto task = self->externalTasks.front();
        self->externalTasks.erase(self->externalTasks.begin());
        auto logic = task->Logic();
        co_yield logic;
        // Leaves one more frame between the end of a task and the start of the next.
        co_yield nullptr;
    }
}

// The full end of a turn, whereas NextTurn merely counts. The counter goes up first, so the hub's
// listeners, the limits and onNextTurn see the new number.
void LevelGameplay::OnNextTurn() {
    ++turns;
    if (events) events->onMoveSuccess();
    if (const auto owner = space ? space->context() : nullptr) {
        for (const auto& limitation : owner->GetAll<ILevelLimitation>()) limitation->OnBonusCreated();
    }
    if (onNextTurn) onNextTurn();
}

// One refusing limit is enough to forbid the move. A board without limits allows it, and a
// gameplay outside a space does not.
bool LevelGameplay::AllowToMoveByLimiter() const {
    const auto owner = space ? space->context() : nullptr;
    if (!owner) return false;
    // Asked on every frame the board waits: the limits are read in place, without a list.
    bool allowed = true;
    owner->ForEach<ILevelLimitation>([&allowed](ILevelLimitation& limitation) {
        // The result relies on the walk stopping at the first false; going on would let a later
        // limit overwrite the refusal.
        allowed = limitation.AllowToMove();
        return allowed;
    });
    return allowed;
}

// A positive answer sticks: it sets GoalsComplete, and later calls return at the first line while
// that flag is set.
bool LevelGameplay::AreGoalsComplete() {
    if (HasFlag(state_, State::GoalsComplete)) return true;
    const auto owner = context();
    // Goals found unmet stay unmet until the board, a goal's counters or the state change.
    const uint64_t version = owner ? owner->version()->value() : 0;
    // Version 0 stands for no context and skips the shortcut. If a goal was unmet at version 7, a
    // call at version 7 in the same state returns false without listing the goals, and version 8
    // checks them again. A board without goals is not remembered, so its limits are asked each
    // time.
    if (version != 0 && version == goalsUnmetVersion && state_ == goalsUnmetState) return false;
    const auto goals = owner ? owner->GetAll<ILevelGoal>() : std::vector<std::shared_ptr<ILevelGoal>>{};
    for (const auto& goal : goals) {
        if (goal->IsComplete()) continue;
        goalsUnmetVersion = version;
        goalsUnmetState = state_;
        return false;
    }
    // A board without goals is over once the player may not move any more.
    if (goals.empty() && AllowToMoveByLimiter()) return false;
    SetState(State::GoalsComplete, true);
    return true;
}

// Completed goals outrank failed ones: once GoalsComplete is set, no goal is asked.
bool LevelGameplay::IsGoalFailed() const {
    if (HasFlag(state_, State::GoalsComplete)) return false;
    const auto owner = context();
    if (!owner) return false;
    for (const auto& goal : owner->GetAll<ILevelGoal>())
        if (goal->IsFailed()) return true;
    return false;
}

// Replaces the earlier text in every case. Context takes the first non-empty text found, and
// TestPopup leaves the reason empty.
void LevelGameplay::SetFailReason(FailReason reason) {
    std::string text;
    if (reason == FailReason::Context) {
        if (const auto owner = context()) {
            for (const auto& item : owner->GetAll<IFailReason>()) {
                text = item->GetFailReason();
                if (!text.empty()) break;
            }
        }
    } else if (reason == FailReason::Shuffle) {
        text = shuffleFailReason;
    }
    failReason = std::move(text);
}

// Looks for a shuffle among the context's contents first and then among its arguments. When
// neither has one, onComplete is not called, so the caller has to act on the false result.
bool LevelGameplay::TryShuffle(std::function<void()> onComplete, std::string& reason, bool immediate) {
    const auto owner = context();
    std::shared_ptr<IBoardShuffle> shuffle = owner ? owner->Get<IBoardShuffle>() : nullptr;
    if (!shuffle && owner) shuffle = owner->GetArgument<IBoardShuffle>();
    if (!shuffle) {
        reason = "The board has no shuffle.";
        return false;
    }
    return shuffle->TryShuffle(*this, std::move(onComplete), reason, immediate);
}

void LevelGameplay::SetState(State flags, bool value) {
    const State previous = state_;
    state_ = value ? (state_ | flags) : (state_ & ~flags);
    // Setting a flag that is already set stays silent, so callers may repeat a call without
    // causing events.
    if (state_ == previous) return;
    // Copied because a listener may call SetState again. OnStateChanged then still gets the pair
    // that belongs to this change, although state_ may have moved on and the inner change has been
    // reported first.
    const State current = state_;
    if (events) events->onStateChanged(previous, current);
    OnStateChanged(previous, current);
}

namespace {

// Like the routines below, it holds a shared_ptr to the gameplay, which keeps it alive while the
// routine is suspended. If the flags already differ from the value, it ends without yielding.
platform::Routine WhileStateLogic(std::shared_ptr<LevelGameplay> self, LevelGameplayState flags, bool value) {
    while (HasFlag(self->state(), flags) == value) co_yield nullptr;
}

platform::Routine WhileStateTimedLogic(std::shared_ptr<LevelGameplay> self, LevelGameplayState flags, bool value,
                                       float duration) {
    float elapsed = 0.0f;
    while (elapsed <= duration) {
        if (HasFlag(self->state(), flags) == value)
            elapsed = 0.0f;
        else
            elapsed += SpaceDelta(*self);
        co_yield nullptr;
    }
}

// Ends at once when the flags leave the given state. The duration applies to the cancellation,
// which must hold without a break for longer than that. With no cancellation given, the flags
// alone decide.
platform::Routine WhileStateWithCancellationLogic(std::shared_ptr<LevelGameplay> self, LevelGameplayState flags,
                                                  bool value, std::function<bool()> cancellation, float duration) {
    float elapsed = 0.0f;
    for (;;) {
        // Tested before this frame's time is added, so a count that passes the duration ends the
        // wait one frame later.
        if (elapsed > duration) co_return;
        if (cancellation && cancellation())
            elapsed += SpaceDelta(*self);
        else
            elapsed = 0.0f;
        if (HasFlag(self->state(), flags) != value) co_return;
        co_yield nullptr;
    }
}

// The roles are swapped compared with the routine above: here the cancellation ends the wait at
// once, and the duration measures how long the flags have been out of the given state.
platform::Routine WhileStateForDurationLogic(std::shared_ptr<LevelGameplay> self, LevelGameplayState flags, bool value,
                                             std::function<bool()> cancellation, float duration) {
    float elapsed = 0.0f;
    for (;;) {
        if (cancellation && cancellation()) co_return;
        if (elapsed > duration) co_return;
        if (HasFlag(self->state(), flags) == value)
            elapsed = 0.0f;
        else
            elapsed += SpaceDelta(*self);
        co_yield nullptr;
    }
}

platform::Routine WaitStableLogic(std::shared_ptr<LevelGameplay> self) {
    while (!self->IsStable()) co_yield nullptr;
}

// Ends once the test has held, frame after frame, for longer than the duration.
platform::Routine CalmForLogic(std::shared_ptr<LevelGameplay> self, float duration,
                               bool (LevelGameplay::*calm)() const) {
    float elapsed = 0.0f;
    for (;;) {
        if (((*self).*calm)())
            elapsed += SpaceDelta(*self);
        else
            elapsed = 0.0f;
        // Tested after adding this frame's time, so the wait ends in the very frame that passes
        // the limit. For a duration of 0.1 and steps of 0.04 the count runs 0.04, 0.08, 0.12 and
        // the third calm frame ends it.
        if (elapsed > duration) co_return;
        co_yield nullptr;
    }
}

// Waits for gravity alone, not for the full Stable state, and then allows matching. On a gameplay
// that is no longer alive it ends without touching the flags.
platform::Routine WaitUntilBoardStableLogic(std::shared_ptr<LevelGameplay> self) {
    if (!self->IsAlive()) co_return;
    const auto owner = self->context();
    const auto pool = owner ? owner->GetArgument<IMatchingPool>() : nullptr;
    // Dropped with the routine, however it ends.
    std::shared_ptr<void> ticket = pool ? pool->Use("LevelGameplay_WaitUntilBoardStable") : nullptr;
    auto gravity = self->WhileState(LevelGameplayState::GravityStable, false);
    co_yield gravity;
    self->SetState(LevelGameplayState::MatchingAllowed, true);
    // Released after MatchingAllowed is set, so the listeners of that change still run with the
    // ticket held.
    ticket.reset();
}

}  // namespace

platform::Routine LevelGameplay::WhileState(State flags, bool value) { return WhileStateLogic(Self(), flags, value); }

platform::Routine LevelGameplay::WhileState(State flags, bool value, float duration) {
    return WhileStateTimedLogic(Self(), flags, value, duration);
}

platform::Routine LevelGameplay::WhileStateWithCancellation(State flags, bool value, std::function<bool()> cancellation,
                                                            float duration) {
    return WhileStateWithCancellationLogic(Self(), flags, value, std::move(cancellation), duration);
}

platform::Routine LevelGameplay::WhileStateForDurationWithCancellation(State flags, bool value,
                                                                       std::function<bool()> cancellation,
                                                                       float duration) {
    return WhileStateForDurationLogic(Self(), flags, value, std::move(cancellation), duration);
}

platform::Routine LevelGameplay::WaitStable() { return WaitStableLogic(Self()); }

platform::Routine LevelGameplay::WaitStable(float duration) {
    return CalmForLogic(Self(), duration, &LevelGameplay::IsStable);
}

// Narrower than WaitStable, because IsSettled also wants the count of running destructions at
// zero.
platform::Routine LevelGameplay::WaitSettled() {
    return CalmForLogic(Self(), static_cast<float>(MatchingPassSpacing), &LevelGameplay::IsSettled);
}

// Raises the count that IsSettled checks, and the destructor lowers it again. Copying is ruled out
// because a copy would lower it twice for one raise. The weak pointer lets the gameplay die before
// its holds, in which case there is no count left to lower.
LevelGameplay::DestroyingHold::DestroyingHold(const std::shared_ptr<LevelGameplay>& gameplay) : gameplay_(gameplay) {
    if (gameplay) ++gameplay->destroyingContents_;
}

LevelGameplay::DestroyingHold::~DestroyingHold() {
    if (const auto held = gameplay_.lock()) --held->destroyingContents_;
}

platform::Routine LevelGameplay::WaitUntilBoardStable() { return WaitUntilBoardStableLogic(Self()); }

// Every requested type gets an entry, even if no slot matches, and a type listed twice gets one.
// An empty result is thus a map of empty lists, while nullopt stands for an empty request.
std::optional<std::map<std::type_index, std::vector<std::shared_ptr<Slot>>>> LevelGameplay::GetGivenChipTypeSlots(
    const std::vector<std::type_index>& types) const {
    if (types.empty()) return std::nullopt;
    std::map<std::type_index, std::vector<std::shared_ptr<Slot>>> found;
    for (const auto& type : types) found.try_emplace(type);
    if (!slots) return found;
    for (const auto& [coordinate, slot] : slots->all) {
        const auto current = slot ? slot->GetCurrentContent() : nullptr;
        if (!current || !current->IsAlive()) continue;
        const SlotContent& held = *current;
        // Applied to a reference, typeid yields the object's run-time type. The match is exact, so
        // a content of a derived class is not found under its base.
        const auto entry = found.find(std::type_index(typeid(held)));
        if (entry != found.end()) entry->second.push_back(slot);
    }
    return found;
}

std::vector<std::shared_ptr<Slot>> LevelGameplay::GetAllSimpleChipSlots() const {
    std::vector<std::shared_ptr<Slot>> found;
    if (!slots) return found;
    for (const auto& [coordinate, slot] : slots->all) {
        // Empty cells and contents that are not chips both become null in the cast and drop out at
        // the next test.
        const auto current = slot ? std::dynamic_pointer_cast<Chip>(slot->GetCurrentContent()) : nullptr;
        if (current && current->IsDefault()) found.push_back(slot);
    }
    return found;
}

std::shared_ptr<LevelGameplay> LevelGameplay::GetInstance() {
    const auto board = PuzzleSpace::CurrentField();
    return board && board->fieldContext ? board->fieldContext->Get<LevelGameplay>() : nullptr;
}

// Forces the collection goals alone; goals of other kinds keep their state. NextTask puts the
// completion at the front of the queue, so it runs as soon as the current task ends.
void LevelGameplay::ForceWinLevel() {
    if (const auto owner = context()) {
        for (const auto& goal : owner->GetAll<ICollectionGoal>()) goal->SetMissionForceComplete();
    }
    if (events) events->onAllGoalsAreReached();
    NextTask<LevelCompleteTask>();
}

// Clears any earlier fail reason, since TestPopup carries no text, and then moves the failure to
// the front of the queue.
void LevelGameplay::ForceLoseLevel() {
    SetFailReason(FailReason::TestPopup);
    NextTask<LevelFailedTask>();
}

void LevelGameplay::ForceNoPossibleMoves() {
    SetFailReason(FailReason::TestPopup);
    NextTask<NoPossibleMovesTask>();
}

// Can be called on a board without slots or a matching pool; those entries are then printed empty.
std::string LevelGameplay::GetStateLog() const {
    std::string text = fmt::format("State: {0}\n", match3::ToString(state_));
    text += fmt::format("Slot locks: {0}\n", slots ? std::to_string(slots->currentLockCount) : "");
    const auto owner = context();
    const auto pool = owner ? owner->GetArgument<IMatchingPool>() : nullptr;
    text += "Match.Pool size: " + (pool ? pool->GetDebugLog() : std::string());
    return text;
}

}  // namespace ombrix::gameplay::match3
