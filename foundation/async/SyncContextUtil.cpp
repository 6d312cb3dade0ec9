/*
 * The queue and thread id are statics written without a lock, so Initialize and Reset must not
 * overlap calls from other threads.
 */
#include "foundation/async/SyncContextUtil.h"

namespace ombrix::utilities::common {

void SyncContextUtil::Initialize(platform::MainThreadQueue& queue) {
    context_ = &queue;
    mainThreadId_ = std::this_thread::get_id();
}

void SyncContextUtil::Reset() {
    context_ = nullptr;
    mainThreadId_ = {};
}

// Testing the context first also keeps RunOnMainScheduler from posting through a null queue.
bool SyncContextUtil::IsCurrentlyInMainContext() { return !context_ || std::this_thread::get_id() == mainThreadId_; }

void SyncContextUtil::RunOnMainScheduler(std::function<void()> action) {
    if (!action) return;
    if (IsCurrentlyInMainContext()) {
        action();
        return;
    }
    context_->post(std::move(action));
}

}  // namespace ombrix::utilities::common
