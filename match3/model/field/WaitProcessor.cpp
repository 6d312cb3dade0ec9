/*
 * Drives a board through its turns with one long routine, Logic, and runs a short separate routine
 * for each hint. Joining a space reads the level events, subscribes to them and starts Logic;
 * reaching all goals stops it, and a successful play-on starts a fresh one. Logic ends by itself
 * when the level is lost or cannot be shuffled. Hints follow changes of the Stable flag instead,
 * and hintRequest tells a waiting hint whether it is still the latest.
 */
#include "match3/model/field/WaitProcessor.h"

#include <fmt/format.h>

#include "core/random/QRandom.h"
#include "match3/model/field/Field.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/gameplay/LevelTasks.h"
#include "match3/model/hits/Reactions.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/IShuffled.h"
#include "match3/model/ports/PlayOnSignals.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/ports/chips/IChipMotion.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/runtime/context/EngineException.h"
#include "match3/runtime/context/LiveContext.h"
#include "match3/runtime/routines/Wait.h"
#include "match3/runtime/space/Space.h"
#include "platform/base/Log.h"
#include "platform/loop/FrameLoop.h"

namespace ombrix::gameplay::match3 {

namespace {

constexpr float shuffleWindow = 0.5f;

// Used for the log text alone; it gives 0 when there is no main frame loop.
int64_t FrameNumber() {
    const auto* loop = platform::FrameLoop::main();
    return loop ? loop->time().frameCount() : 0;
}

// The reason is set before the task is requested, so it is already in place when the failed task
// looks for it.
void FailLevel(LevelGameplay& gameplay) {
    gameplay.SetFailReason(LevelGameplay::FailReason::Context);
    gameplay.NextTask<LevelFailedTask>();
}

// The automatic shuffle of a board without moves. A board that cannot be shuffled ends the level
// as having no possible moves: false then, and the turn loop stops.
bool AutoShuffle(const std::shared_ptr<LevelGameplay>& gameplay, LevelEvents* events) {
    std::string reason;
    // The callback holds the gameplay weakly, so a pending shuffle does not keep it alive.
    const std::weak_ptr<LevelGameplay> weak = gameplay;
    const bool shuffled = gameplay->TryShuffle(
        [weak] {
            if (const auto owner = weak.lock()) owner->SetState(LevelGameplayState::MatchingAllowed, true);
        },
        reason, false);
    if (shuffled) return true;
    // The failure is logged and raised only while the move limit still allows a move. The level
    // ends in either case.
    if (gameplay->AllowToMoveByLimiter()) {
        LogException("Level is fail but user still has remaining moves. Also we couldn't shuffle for given reason: " +
                     reason);
        WaitProcessor::OnShuffleFailed.raise("AutoShuffle", reason);
    }
    gameplay->SetFailReason(LevelGameplay::FailReason::Shuffle);
    if (events) events->onShuffleIsNotPossible();
    gameplay->NextTask<NoPossibleMovesTask>();
    return false;
}

}  // namespace

// The events must be read before RunLogic, because Logic takes its own copy of that pointer when
// it begins. They come from the processor's context, while the play-on signals come from the
// context of the space being joined.
void WaitProcessor::OnAddToSpace(Space& target) {
    LevelContent::OnAddToSpace(target);
    const auto owner = context();
    events = owner ? owner->GetArgument<LevelEvents>() : nullptr;
    if (events) {
        onStateChanged =
            events->onStateChanged.Add([this](State previous, State current) { OnStateChanged(previous, current); });
        onAllGoalsAreReached = events->onAllGoalsAreReached.Add([this] { OnAllGoalsAreReached(); });
    }
    RunLogic();
    const auto spaceContext = target.context();
    if (const auto signals = spaceContext ? spaceContext->GetArgument<PlayOnSignals>() : nullptr) {
        playOnSignals += signals->onPlayOnSuccess.connect([this](const SignalPlayOnSuccess&) { OnPlayOnSuccess(); });
        playOnSignals += signals->onPlayOnSuccessWithRewarded.connect(
            [this](const SignalPlayOnSuccessWithRewarded&) { OnPlayOnSuccess(); });
        playOnSignals += signals->onPlayOnBannerPurchaseSuccess.connect(
            [this](const SignalPlayOnBannerPurchaseSuccess&) { OnPlayOnSuccess(); });
    }
}

// The handlers capture a bare this, so they must be disconnected here, or a later event could call
// into a processor that no longer exists.
void WaitProcessor::OnRemoveFromSpace(Space& target) {
    LevelContent::OnRemoveFromSpace(target);
    onStateChanged.disconnect();
    onAllGoalsAreReached.disconnect();
    playOnSignals.clear();
    // A finished loop still holds the processor through its routine's frame.
    _logicCor.reset();
}

void WaitProcessor::RunLogic() {
    // A loop stopped while it waited for the win never reaches the line that clears this flag, so
    // each new loop starts by clearing it.
    waitingForLevelComplete = false;
    _logicCor = RunRoutine(Logic(std::static_pointer_cast<WaitProcessor>(shared_from_this())));
}

void WaitProcessor::OnAllGoalsAreReached() {
    if (_logicCor) scheduler().Stop(_logicCor);
}

void WaitProcessor::OnPlayOnSuccess() {
    // One turn loop at a time: a loop still running would judge every move twice.
    if (_logicCor && !_logicCor->IsComplete()) scheduler().Stop(_logicCor);
    RunLogic();
}

// Other flags change often; a hint reacts only when Stable itself flips. Going from Stable with
// WaitTurn to Stable alone, for instance, does nothing here.
void WaitProcessor::OnStateChanged(State previous, State current) {
    const bool was = HasFlag(previous, State::Stable);
    const bool now = HasFlag(current, State::Stable);
    if (was != now) OnGetStable(now);
}

void WaitProcessor::OnGetStable(bool stable) {
    // A new number on every flip makes hints still waiting out of date. It is drawn before the
    // early returns, so it changes even when hints are turned off by a delay of zero or less.
    hintRequest = brintel::utilities::QRandom::main().Seed();
    const auto gameplay = this->gameplay.lock();
    if (!gameplay || gameplay->hintDelay <= 0.0f) return;
    if (!stable) {
        gameplay->HideHintAndStopCoroutine();
        return;
    }
    if (const auto owner = context()) {
        owner->ForEach<IChipMotion>([](IChipMotion& chip) { chip.FixTime(true); });
    }
    ShowHint();
}

void WaitProcessor::ShowHint() {
    RunRoutine(ShowHintBase(std::static_pointer_cast<WaitProcessor>(shared_from_this())));
}

void WaitProcessor::StopHint() {
    if (const auto board = gameplay.lock()) board->HideHintAndStopCoroutine();
}

platform::Routine WaitProcessor::ShowHintBase(std::shared_ptr<WaitProcessor> self) {
    const auto gameplay = self->gameplay.lock();
    if (!gameplay || HasAnyFlag(gameplay->state(), self->hintStopStates) || gameplay->hintDelay <= 0.0f) co_return;
    // The number is remembered before the wait and compared after it. If it was 41 and the board
    // became unstable and stable again meanwhile, hintRequest holds another number, so this
    // routine ends and leaves the hint to the newer one.
    const int64_t request = self->hintRequest;
    auto swapping = gameplay->WhileState(State::Swapping, true);
    co_yield swapping;
    if (request != self->hintRequest || !gameplay->hintLockers.empty() ||
        HasAnyFlag(gameplay->state(), self->hintStopStates))
        co_return;
    gameplay->ShowHints();
}

// Either a failed goal or a used-up move limit counts as a loss; with the gameplay gone the answer
// is false.
bool WaitProcessor::CheckIfLose() const {
    const auto board = gameplay.lock();
    return board && (board->IsGoalFailed() || !board->AllowToMoveByLimiter());
}

// Judges the first chip of each visible slot and passes over chips that cannot be shuffled. One
// chip being destroyed or moving is enough for false, and so is a board where no shuffleable chip
// was found. A chip without a motion part counts as still.
bool WaitProcessor::ShouldShuffle() const {
    const auto gameplay = this->gameplay.lock();
    if (!gameplay || !gameplay->slots) return false;
    bool found = false;
    for (const auto& [coordinate, slot] : gameplay->slots->all) {
        if (!slot || !slot->isVisible) continue;
        const auto chips = slot->GetAllContent<Chip>();
        if (!chips || chips->empty()) continue;
        const auto& chip = chips->front();
        if (!dynamic_cast<const IShuffled*>(chip.get())) continue;
        found = true;
        if (chip->destroying()) return false;
        if (auto* motion = chip->kinds().motion)
            if (!motion->IsStable() || !motion->IsStableByVelocity()) return false;
    }
    return found && !HasAnyFlag(gameplay->state(), State::ChipMixFlying | State::DynamiteBoxExplosion);
}

// Kept whole: one routine whose waits share its counters and verdict across frames.
platform::Routine WaitProcessor::Logic(std::shared_ptr<WaitProcessor> self) {
    // The routine's frame holds the processor and the gameplay strongly, while the field is locked
    // afresh at each use and may be gone.
    const auto gameplay = self->gameplay.lock();
    if (!gameplay) co_return;
    const auto events = self->events;
    const auto board = [self] { return self->field.lock(); };
    auto playing = gameplay->WhileState(State::Playing, false);
    co_yield playing;
    auto settled = gameplay->WhileState(State::Stable, false);
    co_yield settled;

    for (;;) {
        if (events) events->onStartWaitingNextMove();
        if (gameplay->IsLevelComplete()) {
            // Outside tasks still run here (the level flow uses the board after a win).
            while (!gameplay->GetNextTask()) {
                if (auto outside = gameplay->DoExternalTasks()) {
                    co_yield outside;
                } else {
                    // Yielding a frame when there is no outside task is what lets the game go on;
                    // without it this loop would spin and never return control.
                    co_yield nullptr;
                }
            }
            auto stable = gameplay->WhileState(State::Stable, false);
            co_yield stable;
            continue;
        }
        if (gameplay->IsGoalFailed()) {
            FailLevel(*gameplay);
            co_return;
        }
        {
            auto stable = gameplay->WaitStable();
            co_yield stable;
        }
        if (auto outside = gameplay->DoExternalTasks()) {
            co_yield outside;
        } else {
            co_yield nullptr;
        }
        {
            // The outside task may have set the board moving, so stability is awaited a second
            // time before possible moves are looked for.
            auto stable = gameplay->WaitStable();
            co_yield stable;
        }

        gameplay->SetState(State::LazyMatching, true);
        const auto interactionLayer = [&] {
            const auto owner = board();
            return owner && owner->interactionLayer;
        };
        // A board with an interaction layer is never shuffled here, even when no turn is possible.
        if (!gameplay->IsThereAnyPotentialTurns() && !interactionLayer()) {
            std::string text = fmt::format("We can't make a move. Will wait till we can shuffle. {0}\n", FrameNumber());
            while (!self->ShouldShuffle()) co_yield nullptr;
            text += fmt::format("We can shuffle now. {0}\n", FrameNumber());
            // The board must stay calm for the whole window, counted in the engine's frame time.
            float timer = 0.0f;
            bool shouldShuffle = true;
            // Each pass waits a frame first, then adds its time. With frames of 0.2 the timer
            // reads 0.2, 0.4 and 0.6, so the window closes on the third. A single restless frame
            // ends it early.
            do {
                co_yield nullptr;
                timer += EngineDeltaTime();
                shouldShuffle = self->ShouldShuffle();
            } while (shouldShuffle && timer < shuffleWindow);
            text += fmt::format("shouldShuffle before: {0}\n", shouldShuffle);
            // Turns are looked for again, since the board may have changed during the wait. If
            // calm was broken, no shuffle happens in this round and the loop goes on to wait for a
            // move.
            const bool decision = shouldShuffle && !gameplay->IsThereAnyPotentialTurns();
            text += fmt::format("shouldShuffle after: {0}\n", decision);
            platform::Log::info(text);
            if (decision && !gameplay->IsThereAnyPotentialTurns() && !interactionLayer()) {
                if (!AutoShuffle(gameplay, events.get())) co_return;
                if (const auto owner = board()) {
                    auto feedback = owner->Feedback(gameplay->shuffleText);
                    co_yield feedback;
                }
            }
        }

        gameplay->SetState(State::LazyMatching, false);
        if (const auto reactions = Reactions::Get(board())) reactions->Fill(Reaction::Type::Move);
        gameplay->SetState(State::WaitTurn, true);
        const std::weak_ptr<LevelGameplay> weak = gameplay;
        // The wait ends when the board stops being stable, as a move makes it, or when the limit
        // allows no more moves. Without the second condition a board with no moves left would wait
        // for a move that cannot come; with it, control reaches the verdict below, where
        // CheckIfLose is true and the level fails unless its goals are complete.
        auto move = gameplay->WhileStateWithCancellation(
            State::Stable, true,
            [weak] {
                const auto owner = weak.lock();
                return owner && !owner->AllowToMoveByLimiter();
            },
            0.0f);
        co_yield move;

        // An interim verdict, until the level flow that judges a finished move and announces
        // the win is there: the loop judges the move itself once its cascade has played out.
        // Matched pieces stay in their cells while they are destroyed, and matching passes are
        // a gap apart, so the stable flags alone would judge in the middle of the cascade:
        // before the goals it completes are counted, and as lost when it was the last move.
        gameplay->SetState(State::WaitTurn, false);
        {
            auto playedOut = gameplay->WaitSettled();
            co_yield playedOut;
        }
        // A win found once the board has settled stands over a loss by the move limit.
        if (gameplay->AreGoalsComplete()) {
            self->waitingForLevelComplete = true;
            // The loop does not announce the win itself. Once LevelComplete is set by other code,
            // it starts over and takes the branch for a completed level at its top.
            auto win = gameplay->WhileState(State::LevelComplete, false);
            co_yield win;
            self->waitingForLevelComplete = false;
            continue;
        }
        if (self->CheckIfLose()) {
            FailLevel(*gameplay);
            co_return;
        }
    }
}

}  // namespace ombrix::gameplay::match3
