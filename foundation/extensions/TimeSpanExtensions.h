#pragma once
// Clamping a remaining time for display. When min exceeds max, a value below min still gives min.
#include "platform/base/TimeSpan.h"

namespace ombrix::utilities::common::extensions {

class TimeSpanExtensions {
public:
    static platform::TimeSpan Clamp(platform::TimeSpan value, platform::TimeSpan min, platform::TimeSpan max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
};

}  // namespace ombrix::utilities::common::extensions
