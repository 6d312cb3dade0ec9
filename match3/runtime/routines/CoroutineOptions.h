#pragma once
#include <cstdint>

namespace ombrix::gameplay::match3 {

// How a routine is stepped by its scheduler.
enum class CoroutineOptions : int32_t {
    Run = 1,
    // The body runs to its end, nested routines included, inside the routine's first step.
    Complete = 2,
    // A nested routine keeps stepping inside its parent's step until the shared 50 ms slice of
    // the frame is used up.
    SkipFrames = 4,
    // The first step is taken inside Run, before it returns.
    Immediate = 8,
    Default = 9,
};

constexpr CoroutineOptions operator|(CoroutineOptions a, CoroutineOptions b) {
    return static_cast<CoroutineOptions>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr CoroutineOptions operator&(CoroutineOptions a, CoroutineOptions b) {
    return static_cast<CoroutineOptions>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr bool HasFlag(CoroutineOptions value, CoroutineOptions flag) { return (value & flag) == flag; }

}  // namespace ombrix::gameplay::match3
