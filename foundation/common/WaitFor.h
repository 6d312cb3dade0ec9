#pragma once
// Shared wait objects for routines. Seconds hands out one wait object per duration for the
// common grids (multiples of 0.125 s, 0.1 s or 0.01 s) so routines that wait often create none;
// any other duration gets a fresh object each time, which keeps the cache small. The waits carry
// no progress of their own, so one object serves every routine at once.
#include <map>
#include <memory>

#include "platform/routine/YieldInstructions.h"

namespace ombrix::utilities::common {

class WaitFor {
public:
    // A wait of that many seconds of scaled time; none (the next frame) for zero or less, or NaN.
    static std::shared_ptr<platform::WaitForSeconds> Seconds(float seconds);
    // A whole number of seconds drawn from [min, max) with the engine's random generator.
    static std::shared_ptr<platform::WaitForSeconds> Seconds(int min, int max);
    static void ClearCache() { WaitCache().clear(); }
    // Whether n is a multiple of multipleOf within float tolerance.
    static bool IsMultipleOf(float n, float multipleOf);

    static const std::shared_ptr<platform::WaitForEndOfFrame>& EndOfFrame();
    static const std::shared_ptr<platform::WaitForFixedUpdate>& FixedUpdate();
    static std::map<float, std::shared_ptr<platform::WaitForSeconds>>& WaitCache();
};

}  // namespace ombrix::utilities::common
