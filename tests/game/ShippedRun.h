#pragma once
// The options of a seeded run of a shipped level with the repository's own assets: by the
// headless game's own player, or by the moves player within a frame bound, as the played-level
// tests make it.
#include <cstdint>
#include <filesystem>

#include "app/headless/HeadlessGame.h"

namespace velmora_test {

inline velmora::app::GameOptions ShippedLevelRun(int32_t level, int64_t seed = 1) {
    velmora::app::GameOptions options;
    options.level = level;
    options.seed = seed;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    return options;
}

inline velmora::app::GameOptions ShippedMovesRun(int32_t level, int64_t seed, int64_t maxFrames) {
    velmora::app::GameOptions options = ShippedLevelRun(level, seed);
    options.maxFrames = maxFrames;
    options.player = velmora::devtools::PlayerKind::Moves;
    return options;
}

}  // namespace velmora_test
