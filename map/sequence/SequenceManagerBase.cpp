/*
 * Walks a list of lists with two indices, starting one step at a time and moving on when that
 * step's connector reports back. A report can arrive while StartEvent is still running, so the
 * methods here re-enter each other and must have their state in place before a start. The
 * completed counts sit in the shared list records, outside the runner, and decide whether a report
 * leads to the next alternative or to the next list.
 */
#include "map/sequence/SequenceManagerBase.h"

#include <stdexcept>
#include <utility>

#include "foundation/common/CoroutineRunner.h"
#include "map/sequence/AbstractSequenceElement.h"
#include "map/sequence/SequenceElementBase.h"
#include "platform/base/Log.h"
#include "platform/scene/GameObject.h"

namespace ombrix::map::sequence {

namespace {
std::string TextOf(const SequenceElementBase* connector) { return connector ? connector->ToString() : "null"; }
}  // namespace

std::shared_ptr<SequenceManagerBase> SequenceManagerBase::Create(Lists toBeExecutedSequenceElements, std::string name) {
    // The constructor is protected, which rules out std::make_shared here.
    return std::shared_ptr<SequenceManagerBase>(
        new SequenceManagerBase(std::move(toBeExecutedSequenceElements), std::move(name)));
}

SequenceManagerBase::SequenceManagerBase(Lists toBeExecutedSequenceElements, std::string name)
    : _name(std::move(name)), _toBeExecutedSequenceElements(std::move(toBeExecutedSequenceElements)) {}

void SequenceManagerBase::SetCoroutineRunner(ombrix::utilities::common::CoroutineRunner* runner) {
    _coroutineRunner = runner;
}

void SequenceManagerBase::StartEventChain() {
    platform::Log::info("Sequence Start " + _name);
    // Must be set before the iteration, which returns at once when the runner is not playing. The
    // list index starts at -1 because the iteration increments it before use.
    _isSequencePlaying = true;
    _currentSequenceListIndex = -1;
    IterateToNextSequenceListIfPossible();
}

bool SequenceManagerBase::StartNextInList(const SequenceElementList& list, bool logEachIndex) {
    const int count = static_cast<int>(list.sequenceElements.size());
    while (++_currentExecutesElementsIndex < count) {
        if (logEachIndex)
            platform::Log::info("CurrentSequenceListIndex " + std::to_string(_currentSequenceListIndex) +
                                " CurrentExecutesElementsIndex " + std::to_string(_currentExecutesElementsIndex));
        AbstractSequenceElement* step = list.sequenceElements[_currentExecutesElementsIndex].get();
        if (!step) continue;
        SequenceElementBase* connector = step->SequenceElement();
        if (!connector) {
            // Every step carries its connector; one without is scene data gone wrong, and the
            // chain goes on past it rather than stalling on a step nobody can start.
            platform::Log::error("Sequence element " + step->gameObject().name() + " has no SequenceElementBase");
            continue;
        }
        // The current connector and the index are settled before StartEvent, since a step may
        // report from inside that call and move the chain on. Nothing after the call may rely on
        // them: true means that a step was started, not that it is still current.
        _currentSequence = connector;
        connector->StartEvent(shared_from_this());
        return true;
    }
    return false;
}

bool SequenceManagerBase::IterateToNextSequenceListIfPossible() {
    if (!_isSequencePlaying) return false;
    _currentExecutesElementsIndex = -1;
    ++_currentSequenceListIndex;
    // Null lists and lists with nothing to start are stepped over. With a null list, a list of
    // empty entries and a list holding one step, the index goes 0, 1, 2 and the step starts from
    // list 2.
    while (_currentSequenceListIndex < static_cast<int>(_toBeExecutedSequenceElements.size())) {
        const auto& list = _toBeExecutedSequenceElements[_currentSequenceListIndex];
        if (list && StartNextInList(*list, true)) return true;
        ++_currentSequenceListIndex;
        _currentExecutesElementsIndex = -1;
    }
    Finish();
    return false;
}

void SequenceManagerBase::Finish() {
    // Handlers run before the clearing below, so they still see the last started step as current.
    OnAllElementsFinished();
    platform::Log::info(_name + " Sequence Completed ");
    _currentSequence = nullptr;
    _isSequencePlaying = false;
}

bool SequenceManagerBase::IterateToNextSequenceElementIfPossible(SequenceActions actions,
                                                                 SequenceElementBase* callingObject) {
    if (!_isSequencePlaying) return false;
    const auto& list = _toBeExecutedSequenceElements[_currentSequenceListIndex];
    SequenceElementBase* current = _currentSequence.get();
    // A mismatch needs both sides: a report without a calling object, or one that comes while no
    // step is current, is accepted.
    if (callingObject && current && callingObject != current) {
        platform::Log::info("The Calling Object : " + TextOf(callingObject) + " Current Sequence " + TextOf(current) +
                            " Not Macthing Calling object!!");
        return false;
    }
    // Counted before the cap is tested. With a cap of 2 and steps A, B, C: A completes (1), B
    // starts; B reports no action (still 1), C starts; C completes (2), and the next list follows.
    if (list && actions == SequenceActions::Complete) ++list->playedSequence;
    if (list && list->playedSequence < list->maxPlayableSequence && StartNextInList(*list, false)) return true;
    IterateToNextSequenceListIfPossible();
    return false;
}

void SequenceManagerBase::StopEventChain() {
    _currentSequence = nullptr;
    if (_isSequencePlaying) {
        // The kill goes to the steps of all lists, not just the current one, whether or not they
        // ever started.
        for (const auto& list : _toBeExecutedSequenceElements) {
            if (!list) continue;
            for (const auto& step : list->sequenceElements)
                if (step) step->KillSequence(_coroutineRunner.get());
        }
        _isSequencePlaying = false;
    }
    // Raised even when nothing was playing. Unlike in Finish, the playing flag is already false
    // here.
    OnAllElementsFinished();
}

bool SequenceManagerBase::DebugEventChain() {
    _isSequencePlaying = true;
    _currentSequenceListIndex = -1;
    _currentExecutesElementsIndex = -1;
    IterateToNextSequenceListIfPossible();
    return false;
}

// Nothing in this class calls it, so counts last across runs. The records are shared, so zeroing
// them also affects any other runner built over the same lists.
void SequenceManagerBase::ClearAllSequenceCounters() {
    for (const auto& list : _toBeExecutedSequenceElements)
        if (list) list->playedSequence = 0;
}

void SequenceManagerBase::KillSequence() {
    throw std::logic_error("SequenceManagerBase::KillSequence is not implemented");
}

}  // namespace ombrix::map::sequence
