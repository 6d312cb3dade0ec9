/*
 * Two option sets for mesh building: bit flags that are combined with the operator and tested with
 * HasFlag, and a plain list of choices.
 */
#pragma once
#include <cstdint>

namespace ombrix::gameplay::match3 {

// Antialising is accepted in designer data and has no effect.
enum class MeshOptimization : int32_t {
    None = 0,
    OptimizeVertices = 2,
    Antialising = 4,
};

constexpr MeshOptimization operator|(MeshOptimization a, MeshOptimization b) {
    return static_cast<MeshOptimization>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
// Every bit of flag must be set, so asking for None is true for any flags.
constexpr bool HasFlag(MeshOptimization flags, MeshOptimization flag) {
    return (static_cast<int32_t>(flags) & static_cast<int32_t>(flag)) == static_cast<int32_t>(flag);
}

enum class UVGenerator : int32_t {
    None = 0,
    Zero = 1,
    Stretch = 2,
};

}  // namespace ombrix::gameplay::match3
