#pragma once
#include <cstdint>

namespace ombrix::gameplay::match3 {

// How a slot blocks what falls: an obstacle stops it, a hole lets it fall through the gap.
enum class BlockingType : int32_t { Obstacle = 0, Hole = 1 };

}  // namespace ombrix::gameplay::match3
