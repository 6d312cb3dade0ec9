#pragma once
#include <cstdint>

namespace ombrix::gameplay::match3 {

// Why slots are hit; the values are tested as bits (an overlay's hit mask), so SameColorMatching
// stands apart from the small counted reasons.
enum class HitReason : int32_t {
    Unknown = 0,
    Matching = 1,
    BombExplosion = 2,
    Reaction = 3,
    Player = 4,
    Generator = 5,
    SameColorMatching = 16,
};

}  // namespace ombrix::gameplay::match3
