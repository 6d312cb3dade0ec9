#include "core/utilities/CodeLocker.h"

namespace brintel::utilities {

void CodeLocker::WaitAndTake() {
    std::unique_lock lock(locker_);
    ++waiting_;
    // Tested under the mutex, so a release between the test and the sleep cannot be missed: it
    // takes the mutex before it wakes anyone.
    freed_.wait(lock, [this] { return TryLock(); });
    --waiting_;
}

}  // namespace brintel::utilities
