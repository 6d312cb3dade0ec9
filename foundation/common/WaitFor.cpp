#include "foundation/common/WaitFor.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Random.h"

namespace ombrix::utilities::common {

namespace {

// Durations on these grids are the ones routines ask for again and again.
constexpr float CacheGrids[] = {0.125f, 0.1f, 0.01f};

// The engine's float comparison: relative for large values, a few float steps near zero.
bool approximately(float a, float b) {
    const float tolerance =
        std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

}  // namespace

std::shared_ptr<platform::WaitForSeconds> WaitFor::Seconds(float seconds) {
    // Written so that a NaN duration, which no cache key may hold, is no wait either.
    if (!(seconds >= std::numeric_limits<float>::denorm_min())) return nullptr;
    auto& cache = WaitCache();
    if (const auto found = cache.find(seconds); found != cache.end()) return found->second;
    auto wait = std::make_shared<platform::WaitForSeconds>(seconds);
    const bool onGrid = std::any_of(std::begin(CacheGrids), std::end(CacheGrids),
                                    [seconds](float grid) { return IsMultipleOf(seconds, grid); });
    if (onGrid) cache.emplace(seconds, wait);
    return wait;
}

std::shared_ptr<platform::WaitForSeconds> WaitFor::Seconds(int min, int max) {
    return Seconds(static_cast<float>(platform::Random::Range(min, max)));
}

bool WaitFor::IsMultipleOf(float n, float multipleOf) {
    const float remainder = std::fmod(n, multipleOf);
    return approximately(remainder, 0.0f) || approximately(remainder, multipleOf);
}

const std::shared_ptr<platform::WaitForEndOfFrame>& WaitFor::EndOfFrame() {
    static const auto wait = std::make_shared<platform::WaitForEndOfFrame>();
    return wait;
}

const std::shared_ptr<platform::WaitForFixedUpdate>& WaitFor::FixedUpdate() {
    static const auto wait = std::make_shared<platform::WaitForFixedUpdate>();
    return wait;
}

std::map<float, std::shared_ptr<platform::WaitForSeconds>>& WaitFor::WaitCache() {
    static std::map<float, std::shared_ptr<platform::WaitForSeconds>> cache;
    return cache;
}

}  // namespace ombrix::utilities::common
