#pragma once
// A headless game on one of the shipped levels, loaded and entered, with no move played.
#include <filesystem>
#include <memory>

#include "app/headless/HeadlessGame.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

inline std::unique_ptr<velmora::app::HeadlessGame> ShippedLevelGame(int level, int seed) {
    velmora::app::GameOptions options;
    options.level = level;
    options.seed = seed;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    velmora_test::StartAsNewPlayer();  // each game is a first run
    return std::make_unique<velmora::app::HeadlessGame>(options);
}

}  // namespace velmora_test
