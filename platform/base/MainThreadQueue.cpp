/*
 * Collects calls from several threads under a mutex and runs them as a batch on the thread that
 * drains.
 */
#include "platform/base/MainThreadQueue.h"

#include <exception>
#include <string>

#include "platform/base/Log.h"

namespace platform {

MainThreadQueue::MainThreadQueue() : mainThread_(std::this_thread::get_id()) {}

void MainThreadQueue::post(std::function<void()> work) {
    if (!work) return;
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

size_t MainThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // The swap lets the calls run without the lock, so one of them may post without deadlock.
        batch.swap(queue_);
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Log::exception(std::string("MainThreadQueue | ") + e.what());
        } catch (...) {
            Log::exception("MainThreadQueue | unknown exception");
        }
    }
    // Calls that threw are counted too.
    return batch.size();
}

size_t MainThreadQueue::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace platform
