#pragma once
// Work posted from any thread to be run on the main thread, in posting order, when the frame
// loop drains the queue. This is the only way a worker (HTTP, UDP, jobs) hands results back.
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

class MainThreadQueue {
public:
    // Records the calling thread as the main thread.
    MainThreadQueue();

    // Thread-safe.
    void post(std::function<void()> work);

    // Runs everything posted so far; work posted while draining waits for the next drain.
    // A call that throws is logged and does not stop the rest. Returns how many calls ran.
    size_t drain();

    size_t pending() const;
    bool isMainThread() const { return std::this_thread::get_id() == mainThread_; }
    // Makes the calling thread the main thread (a loop started on another thread than the
    // one that built the queue).
    void adoptCurrentThread() { mainThread_ = std::this_thread::get_id(); }

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
    std::thread::id mainThread_;
};

}  // namespace platform
