#include "core/utilities/CodeLocker.h"

namespace brintel::utilities {

bool CodeLocker::Locked() const {
    std::lock_guard lock(locker_);
    return locked_;
}

void CodeLocker::Locked(bool locked) {
    {
        std::lock_guard lock(locker_);
        locked_ = locked;
    }
    if (!locked) freed_.notify_all();
}

CodeLocker::Scope CodeLocker::Lock() {
    std::unique_lock lock(locker_);
    if (locked_) {
        ++waiting_;
        freed_.wait(lock, [this] { return !locked_; });
        --waiting_;
    }
    locked_ = true;
    return Scope(*this);
}

bool CodeLocker::TryLock() {
    std::lock_guard lock(locker_);
    if (locked_) return false;
    locked_ = true;
    return true;
}

size_t CodeLocker::Waiting() const {
    std::lock_guard lock(locker_);
    return waiting_;
}

void CodeLocker::Unlock() { Locked(false); }

}  // namespace brintel::utilities
