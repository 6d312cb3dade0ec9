/*
 * Runs queued connection jobs on threads that enqueue adds on demand and shutdown joins. One mutex
 * guards the queue, the thread list and the idle count that decides whether to add a thread.
 */
#include "tools/loopback/ConnectionWorkers.h"

namespace velmora::tools {

void ConnectionWorkers::enqueue(std::function<void()> job) {
    std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    // Idle workers each take one job, so a worker is made for every job beyond them.
    if (jobs_.size() > idle_ && threads_.size() < most_) threads_.emplace_back([this] { work(); });
    wake_.notify_one();
}

void ConnectionWorkers::shutdown() {
    std::vector<std::thread> threads;
    {
        std::lock_guard lock(mutex_);
        shutdown_ = true;
        // Joining happens outside the lock, which workers need to finish; a second call finds no
        // threads left to join.
        threads.swap(threads_);
    }
    wake_.notify_all();
    for (auto& thread : threads) thread.join();
}

size_t ConnectionWorkers::threadCount() const {
    std::lock_guard lock(mutex_);
    return threads_.size();
}

void ConnectionWorkers::work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            ++idle_;
            wake_.wait(lock, [this] { return shutdown_ || !jobs_.empty(); });
            // The count falls under the same lock that takes the job, so enqueue compares matching
            // numbers.
            --idle_;
            // Jobs still queued at shutdown run before the workers leave.
            if (jobs_.empty()) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

void UseConnectionWorkers(httplib::Server& server, size_t most) {
    server.new_task_queue = [most] { return new ConnectionWorkers(most); };
}

}  // namespace velmora::tools
