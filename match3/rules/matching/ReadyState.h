#pragma once
// Whether a content may take part in a match now; Break: it is gone or going.
#include <cstdint>

namespace ombrix::gameplay::match3 {

enum class ReadyState : int32_t { Ready = 0, NotReady = 1, Break = 2 };

}  // namespace ombrix::gameplay::match3
