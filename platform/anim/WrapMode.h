#pragma once
// How a clip's time behaves past its end; values as the game's clip data stores them.
#include <cstdint>

namespace platform {

enum class WrapMode : int32_t {
    Default = 0,
    Once = 1,
    Clamp = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
};

}  // namespace platform
