/*
 * Runs cancellation callbacks directly on the caller's stack: inside cancel(), or inside
 * registerCallback() when the request came first.
 */
#include "platform/task/Cancellation.h"

#include <utility>
#include <vector>

namespace platform {

CancellationRegistration CancellationToken::registerCallback(std::function<void()> callback) const {
    if (!state_ || !callback) return {};
    if (state_->cancelled) {
        callback();
        return {};
    }
    const uint64_t id = state_->nextId++;
    state_->callbacks.emplace(id, std::move(callback));
    return CancellationRegistration(state_, id);
}

void CancellationToken::throwIfCancellationRequested() const {
    if (isCancellationRequested()) throw OperationCanceledError(*this);
}

void CancellationTokenSource::cancel() {
    if (state_->cancelled) return;
    // Set before the callbacks run, so a nested cancel() returns early and a callback registered
    // by one of them runs immediately instead of waiting in the emptied map.
    state_->cancelled = true;
    // Callbacks may dispose their own or other registrations: take them all out first.
    auto callbacks = std::exchange(state_->callbacks, {});
    for (auto& [id, callback] : callbacks) callback();
}

}  // namespace platform
