/*
 * Plays a list of steps one after another in a coroutine that shares its playing and frozen flags
 * with the calls that steer it. A freeze does not suspend a running step: it sets a flag that the
 * run polls before and after the step. The run may be suspended when the runner is destroyed, so
 * after an await it must learn that the runner still exists before it touches a member.
 */
#include "map/sequence/SequenceManager.h"

#include <exception>
#include <utility>

#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"

namespace ombrix::map::sequence {

namespace {
constexpr const char* kCanceled = "Sequence: Sequence canceled!";
constexpr const char* kCanceledInFreeze = "Sequence: Sequence canceled during freeze after task!";
}  // namespace

SequenceManager::SequenceManager(std::shared_ptr<platform::SignalBus> signalBus, platform::FrameTasks& tasks)
    : _signalBus(std::move(signalBus)), tasks_(tasks) {}

// The kill handler captures this, so its subscription has to go with the runner. alive_ dies with
// the members, which is how a suspended run learns that the runner is gone.
SequenceManager::~SequenceManager() { ResetSequence(); }

platform::Task<> SequenceManager::StartSequence(std::string SequenceName,
                                                std::shared_ptr<const SequenceElements> sequenceElements,
                                                platform::CancellationToken cancellationToken, int appendDelayMS) {
    if (!sequenceElements) co_return;
    const std::weak_ptr<bool> alive = alive_;
    platform::Log::info("Sequence: Sequence started");
    _name = SequenceName;
    kill_.unsubscribe();
    kill_ = _signalBus->Subscribe<ombrix::signals::ISequenceElementKillTrigger::SequenceElementKill>(
        [this]() { KillCurrentSequenceElement(); });
    _isSequenceFrozen = false;

    // The catch blocks fill these locals and touch no member, because an error can arrive after
    // the runner is destroyed; the alive test below comes first.
    bool canceledByError = false;
    std::exception_ptr failure;
    std::string failedStep;
    try {
        for (const auto& element : *sequenceElements) {
            // Set inside the loop, so an empty list never counts as playing: it goes straight to
            // the reset and OnSequenceCompleted.
            _isSequencePlaying = true;
            _currentSequenceElement = element;
            if (cancellationToken.isCancellationRequested()) {
                EndCanceled(kCanceled);
                co_return;
            }
            const bool goesOn = co_await WaitWhileFrozen(cancellationToken);
            if (!goesOn) co_return;
            if (appendDelayMS >= 1) {
                co_await tasks_.delayMilliseconds(appendDelayMS, platform::DelayType::DeltaTime, cancellationToken);
                if (alive.expired()) co_return;
            }
            failedStep = element->Name();
            platform::Log::info("Sequence: Current Sequence Element : " + failedStep);
            const platform::Task<> step = element->StartTaskAsync(cancellationToken);
            // A second handle on the same task, through which AbandonRun reaches the pending step
            // from outside the coroutine.
            currentStep_ = step;
            co_await step;
            if (alive.expired()) co_return;
            currentStep_ = {};
            const bool goesOnAfterStep = co_await WaitWhileFrozen(cancellationToken);
            if (!goesOnAfterStep) co_return;
            platform::Log::info("Sequence: " + element->Name() + " Completed");
        }
    } catch (const platform::OperationCanceledError&) {
        canceledByError = true;
    } catch (...) {
        failure = std::current_exception();
    }
    if (alive.expired()) co_return;
    if (canceledByError) {
        EndCanceled(kCanceled);
        co_return;
    }
    // A failure raises neither the completed nor the canceled event; the awaiting caller gets the
    // exception instead.
    if (failure) {
        platform::Log::error("Sequence: " + failedStep + " failed: " + platform::describeError(failure));
        ResetSequence();
        std::rethrow_exception(failure);
    }
    ResetSequence();
    OnSequenceCompleted(_name);
    platform::Log::info("Sequence: Sequence completed!");
}

// Without a freeze it returns true and does not look at the token. After the frame wait, alive
// must be tested before the loop condition reads the flag again.
platform::Task<bool> SequenceManager::WaitWhileFrozen(platform::CancellationToken cancellationToken) {
    const std::weak_ptr<bool> alive = alive_;
    while (_isSequenceFrozen) {
        if (cancellationToken.isCancellationRequested()) {
            EndCanceled(kCanceledInFreeze);
            co_return false;
        }
        co_await tasks_.nextFrame();
        if (alive.expired()) co_return false;
    }
    co_return true;
}

void SequenceManager::EndCanceled(const char* line) {
    platform::Log::info(line);
    ResetSequence();
    OnSequenceCanceled();
}

void SequenceManager::FreezeSequence() {
    if (!_isSequencePlaying) return;
    platform::Log::info("Sequence: Sequence freeze!");
    OnSequenceFreeze();
    _isSequenceFrozen = true;
}

void SequenceManager::ContinueSequence() {
    if (!_isSequencePlaying) return;
    platform::Log::info("Sequence: Sequence continue!");
    OnSequenceContinue();
    _isSequenceFrozen = false;
}

// Clears the run's state and may be called repeatedly. It leaves currentStep_ alone: giving up a
// pending step is AbandonRun's part.
void SequenceManager::ResetSequence() {
    _isSequencePlaying = false;
    _isSequenceFrozen = false;
    _currentSequenceElement = nullptr;
    kill_.unsubscribe();
}

void SequenceManager::AbandonRun() {
    // Emptied before the abandon, so a second call finds no task and does nothing; the local
    // handle holds the task during the call.
    const platform::Task<> step = std::exchange(currentStep_, {});
    if (step.valid() && !step.isCompleted()) step.state()->abandon();
}

void SequenceManager::KillCurrentSequenceElement() {
    // The step is held for the call: a kill may end the run and clear the current step.
    if (const auto current = _currentSequenceElement) current->KillElement();
}

}  // namespace ombrix::map::sequence
