#pragma once
// One step of an awaited list of map steps. The runner starts a step only when the one before
// it has ended, and never skips one: a step that has nothing to show completes at once.
// `HasAction` only decides whether the map's buttons stay locked for the run; the runner never
// asks it, and a step must not count on it having been asked before it starts.
#include <memory>
#include <string>
#include <vector>

#include "platform/task/Cancellation.h"
#include "platform/task/Task.h"

namespace ombrix::map::sequence {

class NewSequenceElement {
public:
    virtual ~NewSequenceElement() = default;

    // The step's fixed name, for log lines only.
    virtual std::string Name() const = 0;
    // Whether the step will show the player something that keeps the map locked this run.
    virtual bool HasAction() = 0;
    // Does the step's work; the task ends when the step is done. The token is the run's.
    virtual platform::Task<> StartTaskAsync(platform::CancellationToken cToken) = 0;
    // Stops the step at once; called when the kill signal comes while the step is current.
    virtual void KillElement() {}

    // Completed by the step when its work is done. A completed source stays completed, so a
    // step that waits on it again makes a fresh one first.
    platform::TaskCompletionSource<> CompletionSource;
};

using SequenceElements = std::vector<std::shared_ptr<NewSequenceElement>>;

}  // namespace ombrix::map::sequence
