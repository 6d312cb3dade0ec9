#pragma once
// A flag-style lock a job takes to keep its subscriber list from changing while it runs. It has
// no owner and no count: whoever holds it releases it before taking it again.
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

    bool Locked() const;
    void Locked(bool locked);

    // Waits until the locker is free, then takes it.
    [[nodiscard]] Scope Lock();
    bool TryLock();
    void Unlock();
    void Dispose() { Unlock(); }
    // How many callers of Lock are waiting for the holder to release it.
    size_t Waiting() const;

private:
    mutable std::mutex locker_;
    std::condition_variable freed_;
    bool locked_ = false;
    size_t waiting_ = 0;
};

// The direction of a wall between two cells.
enum class OrientationLine : int32_t { Horizontal = 2, Vertical = 4 };

}  // namespace brintel::utilities
