#pragma once
#include <cstdint>

namespace ombrix::gameplay::match3 {

// The plane a 2D value is laid into in 3D.
enum class Asix3D : int32_t { XY = 0, XZ = 1, YZ = 2 };

}  // namespace ombrix::gameplay::match3
