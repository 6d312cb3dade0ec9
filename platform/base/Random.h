#pragma once
// The engine's global random generator: one process-wide stream for code that has no generator
// of its own to hand (a random wait, a random list element). Draws are uniform and the same for
// a seed on every compiler and standard library. It starts from a seed of the device; InitState
// fixes it (the game's --seed, tests). Main-thread use only.
#include <cstdint>

namespace platform {

class Random {
public:
    static void InitState(uint32_t seed);
    // An integer in [min, max), max excluded; min when max <= min.
    static int32_t Range(int32_t min, int32_t max);
    // A float in [0, 1].
    static float value();
};

}  // namespace platform
