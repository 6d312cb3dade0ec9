#pragma once
// The runner of one awaited list of map steps. A run, in order:
//   1. a null list does nothing at all;
//   2. "Sequence: Sequence started"; the kill signal is heard (one subscription, however many
//      runs came before) and the freeze flag cleared;
//   3. for each step: it becomes current and the run is playing; a cancelled token ends the run
//      here; a freeze holds the step back (tested each frame, a cancel there ends the run too);
//      the appended delay passes in scaled game time; the step runs and is awaited; a freeze
//      set meanwhile holds the run once more, the finished step still current;
//   4. the reset, `OnSequenceCompleted` with the run's name, "Sequence: Sequence completed!".
// Cancellation is looked at only between steps and in the freeze waits: a step whose task is
// pending is awaited to its end. However a run ends it is reset, so the playing flag and the
// kill subscription never outlive it: a cancellation that surfaces as an error (from the
// delay or from a step that honours the token by throwing) ends it as a cancellation found
// between steps would, with normal completion; any other failure of a step is logged once
// and passed on to whoever awaits the run.
#include <memory>
#include <string>

#include "map/sequence/NewSequenceElement.h"
#include "platform/base/Event.h"
#include "platform/di/SignalBus.h"
#include "platform/task/Cancellation.h"
#include "platform/task/FrameTasks.h"
#include "platform/task/Task.h"

namespace ombrix::map::sequence {

class SequenceManager {
public:
    SequenceManager(std::shared_ptr<platform::SignalBus> signalBus, platform::FrameTasks& tasks);
    ~SequenceManager();
    SequenceManager(const SequenceManager&) = delete;
    SequenceManager& operator=(const SequenceManager&) = delete;

    // Ends when the run has completed or was cancelled; `appendDelayMS` milliseconds of scaled
    // game time pass before each step (none for 0).
    platform::Task<> StartSequence(std::string SequenceName, std::shared_ptr<const SequenceElements> sequenceElements,
                                   platform::CancellationToken cancellationToken, int appendDelayMS);
    // Only while a run plays; the event comes before the flag changes.
    void FreezeSequence();
    void ContinueSequence();
    void ResetSequence();
    void KillCurrentSequenceElement();
    void Dispose() { ResetSequence(); }
    // Gives up the step a run waits on when the map that shows it goes: the waiting run and the
    // steps it holds are dropped without going on, since a step that waits for the player (a
    // dialogue, a tutorial) would otherwise keep itself and the run alive for good.
    void AbandonRun();

    bool IsSequencePlaying() const { return _isSequencePlaying; }
    bool IsSequenceFrozen() const { return _isSequenceFrozen; }
    const std::string& name() const { return _name; }
    platform::FrameTasks& tasks() const { return tasks_; }
    const std::shared_ptr<NewSequenceElement>& currentSequenceElement() const { return _currentSequenceElement; }

    platform::Event<> OnSequenceCanceled;
    platform::Event<const std::string&> OnSequenceCompleted;
    platform::Event<> OnSequenceFreeze;
    platform::Event<> OnSequenceContinue;

private:
    // Holds the run while it is frozen, once a frame; false when the run ended there (cancelled,
    // or its runner gone).
    platform::Task<bool> WaitWhileFrozen(platform::CancellationToken cancellationToken);
    void EndCanceled(const char* line);

    std::string _name;
    std::shared_ptr<NewSequenceElement> _currentSequenceElement;
    // What the run awaits of its current step.
    platform::Task<> currentStep_;
    bool _isSequencePlaying = false;
    bool _isSequenceFrozen = false;
    std::shared_ptr<platform::SignalBus> _signalBus;
    platform::FrameTasks& tasks_;
    platform::SignalSubscription kill_;
    // A run that resumes after its runner has gone stops where it stands.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ombrix::map::sequence
