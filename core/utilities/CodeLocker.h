#pragma once
// A flag-style lock a job takes to keep its subscriber list from changing while it runs. It has
// no owner and no count: whoever holds it releases it before taking it again. The flag itself is
// atomic, so taking a free locker and releasing one nobody waits for touch no mutex: the game
// loop takes a job's locker on every update of its space, almost always from the only thread that
// ever does. The mutex and the condition only serve callers that have to wait.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace brintel::utilities {

class CodeLocker {
public:
    // Releases the locker when it goes out of scope.
    class Scope {
    public:
        explicit Scope(CodeLocker& locker) : locker_(&locker) {}
        Scope(Scope&& o) noexcept : locker_(o.locker_) { o.locker_ = nullptr; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        Scope& operator=(Scope&&) = delete;
        ~Scope() { Dispose(); }
        void Dispose() {
            if (locker_) locker_->Unlock();
            locker_ = nullptr;
        }

    private:
        CodeLocker* locker_;
    };

    bool Locked() const { return locked_.load(); }
    void Locked(bool locked) {
        locked_.store(locked);
        if (!locked) WakeWaiting();
    }

    // Waits until the locker is free, then takes it.
    [[nodiscard]] Scope Lock() {
        if (!TryLock()) WaitAndTake();
        return Scope(*this);
    }
    // Takes the locker when it is free; the test and the taking are one step.
    bool TryLock() {
        bool expected = false;
        return locked_.compare_exchange_strong(expected, true);
    }
    void Unlock() { Locked(false); }
    void Dispose() { Unlock(); }
    // How many callers of Lock are waiting for the holder to release it.
    size_t Waiting() const { return waiting_.load(); }

private:
    void WaitAndTake();
    // A release looks for waiters only after the flag is down, and a waiter counts itself before
    // it tests the flag (both sequentially consistent): either the release sees the waiter and
    // wakes it under the mutex, or the waiter's test sees the flag down.
    void WakeWaiting() {
        if (waiting_.load() == 0) return;
        { std::lock_guard lock(locker_); }
        freed_.notify_all();
    }

    std::atomic<bool> locked_{false};
    std::atomic<size_t> waiting_{0};
    std::mutex locker_;
    std::condition_variable freed_;
};

// The direction of a wall between two cells.
enum class OrientationLine : int32_t { Horizontal = 2, Vertical = 4 };

}  // namespace brintel::utilities
