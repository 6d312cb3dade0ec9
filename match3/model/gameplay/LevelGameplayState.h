#pragma once
// The state flags of a board in play. Every part that animates on the board sets and clears its
// own flag; a board counts as stable when gravity and matching are both stable and no matching
// runs. The event hub names the type at namespace level; the gameplay calls it State.
#include <cstdint>
#include <string>

namespace ombrix::gameplay::match3 {

enum class LevelGameplayState : int32_t {
    Default = 0,
    Playing = 1,
    WaitTurn = 2,
    GravityStable = 4,
    MatchingStable = 8,
    // Both stable flags together; never a flag of its own.
    Stable = 12,
    Matching = 16,
    MatchingAllowed = 32,
    LevelComplete = 64,
    LevelFailed = 128,
    GoalsComplete = 256,
    Swapping = 512,
    LazyMatching = 1024,
    MissileFlying = 2048,
    DynamiteBoxExplosion = 4096,
    ChipMixFlying = 8192,
    BoosterActive = 16384,
    PowerUpSpawning = 32768,
    DynamicObjectAdding = 65536,
    CollectionBoxExplosion = 131072,
    NoPossibleMoves = 262144,
};

constexpr LevelGameplayState operator|(LevelGameplayState a, LevelGameplayState b) {
    return static_cast<LevelGameplayState>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr LevelGameplayState operator&(LevelGameplayState a, LevelGameplayState b) {
    return static_cast<LevelGameplayState>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr LevelGameplayState operator~(LevelGameplayState a) {
    return static_cast<LevelGameplayState>(~static_cast<int32_t>(a));
}
// Whether every bit of `flags` is set in `value`.
constexpr bool HasFlag(LevelGameplayState value, LevelGameplayState flags) { return (value & flags) == flags; }
// Whether any bit of `flags` is set in `value`.
constexpr bool HasAnyFlag(LevelGameplayState value, LevelGameplayState flags) {
    return static_cast<int32_t>(value & flags) != 0;
}

// The flags as a list of names, the way the user reports print them: "Playing, Stable".
std::string ToString(LevelGameplayState value);

}  // namespace ombrix::gameplay::match3
