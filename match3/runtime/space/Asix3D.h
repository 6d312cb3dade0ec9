#pragma once
// The plane selector lives in the core library (cell coordinates use it too); the runtime's
// vector helpers name it in their own namespace.
#include "core/geometry/Asix3D.h"

namespace ombrix::gameplay::match3 {

using Asix3D = brintel::Asix3D;

}  // namespace ombrix::gameplay::match3
