#pragma once
// A step of an awaited list that runs an inner list of awaited steps, so a whole group counts
// as one step of the outer list. The inner run keeps the outer runner's rules without freezing
// and killing: the outer freeze takes effect only after the whole group, and a kill of the
// outer step stops nothing inside it. A cancelled token ends the inner run before its next
// step, normally; a failure of an inner step, or a cancellation that surfaces as an error,
// travels out through the subclass's StartTaskAsync to the outer runner.
#include <memory>
#include <string>

#include "map/sequence/NewSequenceElement.h"
#include "platform/base/Event.h"
#include "platform/task/FrameTasks.h"

namespace ombrix::map::sequence {

class SubSequenceManager : public NewSequenceElement {
public:
    explicit SubSequenceManager(platform::FrameTasks& tasks) : tasks_(tasks) {}

    std::string Name() const override { return _name; }
    // A subclass answers both for its inner list.
    bool HasAction() override;
    platform::Task<> StartTaskAsync(platform::CancellationToken cToken) override;

    // Runs the inner list with `appendDelayMS` milliseconds of scaled game time before each step.
    platform::Task<> StartSequence(std::shared_ptr<const SequenceElements> sequenceElements,
                                   platform::CancellationToken cancellationToken, int appendDelayMS);

    bool IsSequencePlaying() const { return _isSequencePlaying; }

    platform::Event<> OnSequenceCanceled;
    platform::Event<const std::string&> OnSequenceCompleted;

protected:
    platform::FrameTasks& tasks_;

private:
    std::string _name;
    bool _isSequencePlaying = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace ombrix::map::sequence
