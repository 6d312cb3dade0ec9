#pragma once
// A headless game on one of the shipped levels, loaded and entered, with no move played.
#include <memory>

#include "app/headless/HeadlessGame.h"
#include "tests/game/ShippedRun.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

inline std::unique_ptr<velmora::app::HeadlessGame> ShippedLevelGame(int level, int seed) {
    velmora_test::StartAsNewPlayer();  // each game is a first run
    return std::make_unique<velmora::app::HeadlessGame>(ShippedLevelRun(level, seed));
}

}  // namespace velmora_test
