#pragma once
// The older runner of lists of alternative steps, driven by the steps' reports. It starts the
// first step of the first list that has one; each report moves it on:
//   - a report while it is not playing, or from a connector that is not its current step, is
//     ignored (the latter with a log line);
//   - `Complete` adds one to the list's count; below the list's cap the next step of the same
//     list starts, otherwise (or with no step left) the first step of the next list with one;
//   - past the last list it raises `OnAllElementsFinished` (still playing), logs the run's end
//     and stops.
// The first step of a list starts whatever the list's count says; the cap is looked at only
// when a step reports. Everything happens inside the reports: a step that never reports stalls
// the chain until `StopEventChain`. A runner that has ended is not started again.
#include <memory>
#include <string>
#include <vector>

#include "map/sequence/SequenceActions.h"
#include "map/sequence/SequenceElementList.h"
#include "platform/base/Event.h"
#include "platform/scene/Ref.h"

namespace ombrix::utilities::common {
class CoroutineRunner;
}

namespace ombrix::map::sequence {

class SequenceElementBase;

class SequenceManagerBase : public std::enable_shared_from_this<SequenceManagerBase> {
public:
    using Lists = std::vector<std::shared_ptr<SequenceElementList>>;

    // The connectors keep a weak hold on the runner, so it is always made shared.
    static std::shared_ptr<SequenceManagerBase> Create(Lists toBeExecutedSequenceElements, std::string name);
    virtual ~SequenceManagerBase() = default;
    SequenceManagerBase(const SequenceManagerBase&) = delete;
    SequenceManagerBase& operator=(const SequenceManagerBase&) = delete;

    virtual void StartEventChain();
    virtual void StopEventChain();
    // A step's report; whether a next step of the same list was started.
    virtual bool IterateToNextSequenceElementIfPossible(SequenceActions actions, SequenceElementBase* callingObject);
    // Whether a step was started.
    virtual bool IterateToNextSequenceListIfPossible();
    // Restarts the chain from the first list without the start line; always false.
    virtual bool DebugEventChain();

    void ClearAllSequenceCounters();
    // The runner's own kill was never made; the stop is StopEventChain.
    [[noreturn]] void KillSequence();

    // Given by the container when it makes the runner; the starters that make their own leave
    // it empty, and the steps' kill then gets none.
    void SetCoroutineRunner(ombrix::utilities::common::CoroutineRunner* runner);

    bool IsSequencePlaying() const { return _isSequencePlaying; }
    int currentSequenceListIndex() const { return _currentSequenceListIndex; }
    int currentExecutesElementsIndex() const { return _currentExecutesElementsIndex; }
    SequenceElementBase* currentSequence() const { return _currentSequence.get(); }
    const std::string& name() const { return _name; }

    platform::Event<> OnAllElementsFinished;

protected:
    SequenceManagerBase(Lists toBeExecutedSequenceElements, std::string name);

private:
    // Starts the first non-empty entry after the current index of the list; false when none.
    bool StartNextInList(const SequenceElementList& list, bool logEachIndex);
    void Finish();

    std::string _name;
    platform::Ref<SequenceElementBase> _currentSequence;
    Lists _toBeExecutedSequenceElements;
    int _currentSequenceListIndex = -1;
    int _currentExecutesElementsIndex = -1;
    platform::Ref<ombrix::utilities::common::CoroutineRunner> _coroutineRunner;
    bool _isSequencePlaying = false;
};

}  // namespace ombrix::map::sequence
