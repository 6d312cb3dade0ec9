#pragma once
// The owner of one awaited list of map steps and of the cancellation of its current run. The
// map's own controller is the one that picks a list when the map has loaded.
#include <memory>
#include <string>

#include "map/sequence/NewSequenceElement.h"
#include "platform/task/Cancellation.h"

namespace ombrix::map::sequence {

class SequenceControllerBase {
public:
    virtual ~SequenceControllerBase() = default;

    virtual const std::shared_ptr<platform::CancellationTokenSource>& cancellationTokenSource() const = 0;
    virtual void SetCancellationTokenSource(std::shared_ptr<platform::CancellationTokenSource> source) = 0;
    virtual const std::shared_ptr<SequenceElements>& SequenceElementsList() const = 0;
    virtual void SetSequenceElementsList(std::shared_ptr<SequenceElements> elements) = 0;
    virtual void CancelSequence() = 0;
    // Starts a run that nobody awaits; its failure is logged.
    virtual void StartSequence(const std::string& name, std::shared_ptr<SequenceElements> sequenceElements) = 0;
};

}  // namespace ombrix::map::sequence
