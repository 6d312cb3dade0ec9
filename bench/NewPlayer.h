#pragma once
// Every game a benchmark builds is a new player's first run, in the program's own temporary data
// folder: the figures never depend on what an earlier game saved, and no benchmark touches a
// player's own save.
#include "tests/support/TempDataFolder.h"

namespace velmora_bench {

inline void StartNewPlayer() {
    velmora_test::UseTemporaryDataFolder();
    velmora_test::StartAsNewPlayer();
}

}  // namespace velmora_bench
