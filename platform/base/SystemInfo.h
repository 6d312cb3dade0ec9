#pragma once
// Facts of the device the app-level behaviours adapt to, and the engine switches they set: the
// system memory in megabytes (from the operating system unless a test fixes it), the warning
// that memory runs low (raised by whoever hears it from the system), and the frame rate the
// game loop aims for (-1: as fast as the display allows). Main thread only.
#include <cstdint>
#include <optional>

#include "platform/base/Event.h"

namespace platform {

class SystemInfo {
public:
    static int64_t systemMemorySize();
    static Event<>& lowMemory();
    static int targetFrameRate();
    static void setTargetFrameRate(int framesPerSecond);
};

class ScopedSystemMemory {
public:
    explicit ScopedSystemMemory(int64_t megabytes);
    ~ScopedSystemMemory();
    ScopedSystemMemory(const ScopedSystemMemory&) = delete;
    ScopedSystemMemory& operator=(const ScopedSystemMemory&) = delete;

private:
    std::optional<int64_t> previous_;
};

}  // namespace platform
