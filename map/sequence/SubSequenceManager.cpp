/*
 * Runs a list of awaited steps in order, so that the list can count as one outer step. For each
 * step StartSequence checks the token, waits the optional delay and awaits the step, then raises
 * the cancelled or the completed event at the end. HasAction and StartTaskAsync throw here, so a
 * subclass has to override both.
 */
#include "map/sequence/SubSequenceManager.h"

#include <stdexcept>

#include "platform/base/Log.h"

namespace ombrix::map::sequence {

bool SubSequenceManager::HasAction() { throw std::logic_error("SubSequenceManager::HasAction is not implemented"); }

platform::Task<> SubSequenceManager::StartTaskAsync(platform::CancellationToken) {
    throw std::logic_error("SubSequenceManager::StartTaskAsync is not implemented");
}

platform::Task<> SubSequenceManager::StartSequence(std::shared_ptr<const SequenceElements> sequenceElements,
                                                   platform::CancellationToken cancellationToken, int appendDelayMS) {
    if (!sequenceElements) co_return;
    // The coroutine can resume after this object is destroyed; the weak pointer lives in the
    // coroutine and makes it leave before it touches a member.
    const std::weak_ptr<bool> alive = alive_;
    platform::Log::info("Sub Sequence: " + Name() + " Sequence started");
    // By index: the list may grow while a step is awaited.
    for (size_t i = 0; i < sequenceElements->size(); ++i) {
        const auto element = (*sequenceElements)[i];
        if (cancellationToken.isCancellationRequested()) {
            platform::Log::info("Sub Sequence: Sequence canceled!");
            _isSequencePlaying = false;
            OnSequenceCanceled();
            co_return;
        }
        if (appendDelayMS >= 1) {
            co_await tasks_.delayMilliseconds(appendDelayMS, platform::DelayType::DeltaTime, cancellationToken);
            if (alive.expired()) co_return;
        }
        platform::Log::info("Sub Sequence: Current Sequence Element : " + element->Name());
        co_await element->StartTaskAsync(cancellationToken);
        if (alive.expired()) co_return;
        platform::Log::info("Sub Sequence: " + element->Name() + " Completed");
    }
    // The token is not checked after the last step, so a cancellation during that step which
    // raises no error still ends as completed. An empty list also completes.
    _isSequencePlaying = false;
    OnSequenceCompleted(Name());
    platform::Log::info("Sub Sequence: Sequence completed!");
}

}  // namespace ombrix::map::sequence
