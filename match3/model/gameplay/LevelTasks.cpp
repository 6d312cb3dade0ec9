/*
 * Ends a level with one of three verdicts, or works through the field's queued reactors. A verdict
 * leaves if its guard finds the level already decided; otherwise it sets the state flag first, so
 * that handlers see it, then raises its own event and onLevelEnd. Reactors that a reaction run
 * leaves in the field's registry are where the next run begins.
 */
#include "match3/model/gameplay/LevelTasks.h"

#include <fmt/format.h>

#include "match3/model/field/Field.h"
#include "match3/model/hits/Reactions.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/ILevelScriptOrdered.h"
#include "match3/runtime/context/LiveContext.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::match3 {

namespace {

using State = LevelGameplay::State;

// The verdict's text takes the script's order, the script's id and the fail reason, in that order.
using VerdictFormat = fmt::format_string<int32_t, std::string, const std::string&>;

void LogVerdict(const LevelGameplayTask& task, const LevelGameplay& gameplay, VerdictFormat text) {
    const auto owner = task.context();
    const auto script = owner ? owner->GetArgument<ILevelScriptOrdered>() : nullptr;
    if (!script) return;
    platform::Log::info(fmt::format(text, script->order(), script->ID(), gameplay.failReason));
}

platform::Routine Complete(std::shared_ptr<LevelGameplayTask> self) {
    const auto gameplay = self->gameplay.lock();
    // The failed flag does not stop it, so a win after a fail raises onLevelEnd a second time.
    if (!gameplay || gameplay->IsLevelComplete()) co_return;
    gameplay->SetState(State::LevelComplete, true);
    if (self->events) {
        self->events->onLevelComplete();
        self->events->onLevelEnd();
    }
}

platform::Routine Failed(std::shared_ptr<LevelGameplayTask> self) {
    const auto gameplay = self->gameplay.lock();
    if (!gameplay || HasAnyFlag(gameplay->state(), State::LevelComplete | State::LevelFailed)) co_return;
    gameplay->SetState(State::LevelFailed, true);
    if (self->events) {
        self->events->onLevelFailed();
        self->events->onLevelEnd();
    }
    LogVerdict(*self, *gameplay, "Level #{0} ({1}) is failed with with reason: {2}");
}

platform::Routine NoMoves(std::shared_ptr<LevelGameplayTask> self) {
    const auto gameplay = self->gameplay.lock();
    if (!gameplay || gameplay->IsLevelComplete() || gameplay->IsLevelFailed() || gameplay->IsLevelNoPossibleMoves())
        co_return;
    // The same flag that Failed sets, so a LevelFailedTask running later leaves at its guard.
    gameplay->SetState(State::LevelFailed, true);
    if (self->events) {
        self->events->onNoPossibleMoves();
        self->events->onLevelEnd();
    }
    LogVerdict(*self, *gameplay, "Level #{0} ({1}) is in deadlock because of no possible moves with reason: {2}");
}

platform::Routine React(std::shared_ptr<LevelGameplayTask> self) {
    const auto reactions = Reactions::Get(self->field.lock());
    if (!reactions) co_return;
    while (!reactions->reactors.empty()) {
        // Holds its own reference, because Run's routine uses the reactor's members across every
        // wait.
        const auto reactor = reactions->reactors.front();
        auto run = reactor->Run();
        co_yield run;
        // With A, B and C queued, A continuing and B asking for gravity, A and B are erased and C
        // stays for the next task. An erase takes the front entry, so the head of the list must
        // not change while a reactor runs.
        switch (reactor->LastResult()) {
            case Reactor::Result::CompleteToContinue: reactions->reactors.erase(reactions->reactors.begin()); break;
            case Reactor::Result::CompleteToGravity: reactions->reactors.erase(reactions->reactors.begin()); co_return;
            // Not erased: the next task starts with this same reactor, on a fresh run.
            case Reactor::Result::GravityToRepeate: reactor->Reset(); co_return;
        }
    }
}

}  // namespace

// The routine's frame keeps the shared pointer, so the task outlives its waits; the task must
// already be owned by a shared_ptr.
platform::Routine LevelCompleteTask::Logic() { return Complete(shared_from_this()); }
platform::Routine LevelFailedTask::Logic() { return Failed(shared_from_this()); }
platform::Routine NoPossibleMovesTask::Logic() { return NoMoves(shared_from_this()); }
platform::Routine ReactionTask::Logic() { return React(shared_from_this()); }

}  // namespace ombrix::gameplay::match3
