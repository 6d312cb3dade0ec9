#pragma once
// The options of a seeded run of a shipped level by the moves player, as the played-level tests
// make it: the repository's own assets and a frame bound.
#include <cstdint>
#include <filesystem>

#include "app/headless/HeadlessGame.h"

namespace velmora_test {

inline velmora::app::GameOptions ShippedMovesRun(int32_t level, int64_t seed, int64_t maxFrames) {
    velmora::app::GameOptions options;
    options.level = level;
    options.seed = seed;
    options.maxFrames = maxFrames;
    options.player = velmora::devtools::PlayerKind::Moves;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    return options;
}

}  // namespace velmora_test
