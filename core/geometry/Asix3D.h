#pragma once
// The plane in which a flat layout is laid into the world.
#include <cstdint>

namespace brintel {

enum class Asix3D : int32_t { XY = 0, XZ = 1, YZ = 2 };

}  // namespace brintel
