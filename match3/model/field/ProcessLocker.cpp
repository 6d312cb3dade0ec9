#include "match3/model/field/ProcessLocker.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace ombrix::gameplay::match3 {

ProcessLocker::Process::Process(Process&& other) noexcept
    : locker(std::move(other.locker)), id(std::exchange(other.id, 0)) {}

ProcessLocker::Process& ProcessLocker::Process::operator=(Process&& other) noexcept {
    if (this == &other) return *this;
    Dispose();
    locker = std::move(other.locker);
    id = std::exchange(other.id, 0);
    return *this;
}

void ProcessLocker::Process::Dispose() {
    const uint64_t released = std::exchange(id, 0);
    if (released == 0) return;
    if (const auto owner = locker.lock()) owner->Release(released);
    locker.reset();
}

ProcessLocker::Process ProcessLocker::Lock() {
    // A locker nobody shares could never be told that its processes ended.
    if (weak_from_this().expired()) throw std::logic_error("ProcessLocker must be shared");
    const uint64_t id = ++nextId;
    processes.push_back(id);
    return Process(weak_from_this(), id);
}

void ProcessLocker::Release(uint64_t id) { std::erase(processes, id); }

platform::Routine ProcessLocker::WaitUnlock() {
    // The wait keeps the locker alive: it is the locker it reports on.
    const auto self = shared_from_this();
    while (self->IsProcessing()) co_yield nullptr;
}

}  // namespace ombrix::gameplay::match3
