/*
 * Keeps the values behind SystemInfo in function-local statics, each created at first use.
 */
#include "platform/base/SystemInfo.h"

#include <unistd.h>

namespace platform {

namespace {

constexpr int64_t BytesPerMegabyte = 1024 * 1024;

std::optional<int64_t>& fixedMemory() {
    static std::optional<int64_t> value;
    return value;
}

int& frameRate() {
    static int value = -1;
    return value;
}

}  // namespace

int64_t SystemInfo::systemMemorySize() {
    if (fixedMemory()) return *fixedMemory();
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGE_SIZE);
    // sysconf returns -1 for a value it cannot tell; the size is then 0.
    if (pages <= 0 || pageSize <= 0) return 0;
    // Widened before multiplying: 1,048,576 pages of 4096 bytes give 4096.
    return static_cast<int64_t>(pages) * pageSize / BytesPerMegabyte;
}

Event<>& SystemInfo::lowMemory() {
    static Event<> event;
    return event;
}

int SystemInfo::targetFrameRate() { return frameRate(); }

void SystemInfo::setTargetFrameRate(int framesPerSecond) { frameRate() = framesPerSecond; }

// The old value is saved before the new one replaces it, so nested scopes unwind correctly.
ScopedSystemMemory::ScopedSystemMemory(int64_t megabytes) : previous_(fixedMemory()) { fixedMemory() = megabytes; }

ScopedSystemMemory::~ScopedSystemMemory() { fixedMemory() = previous_; }

}  // namespace platform
