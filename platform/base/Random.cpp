#include "platform/base/Random.h"

#include <random>

namespace platform {

namespace {

std::mt19937& generator() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}

// Uniform in [0, bound) without the bias of a plain modulo: draws that fall into the incomplete
// last block are drawn again.
uint32_t below(uint32_t bound) {
    const uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
    uint32_t draw = 0;
    do {
        draw = static_cast<uint32_t>(generator()());
    } while (draw >= limit);
    return draw % bound;
}

}  // namespace

void Random::InitState(uint32_t seed) { generator().seed(seed); }

int32_t Random::Range(int32_t min, int32_t max) {
    if (max <= min) return min;
    const auto span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    return static_cast<int32_t>(min + static_cast<int64_t>(below(span)));
}

float Random::value() { return static_cast<float>(generator()()) / static_cast<float>(UINT32_MAX); }

}  // namespace platform
