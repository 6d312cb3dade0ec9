#pragma once
// The shipped game brought to its map as a player first meets it: the boot runs to the map scene,
// and the map's first run of steps is answered as the headless player answers its popups.
#include "app/composition/GameComposition.h"

namespace velmora_test {

// Frames of 20 ms for `seconds`.
inline void PlaySeconds(velmora::app::GameComposition& game, float seconds) {
    constexpr float frame = 0.02f;
    for (int i = 0; i < static_cast<int>(seconds / frame); ++i) game.Frame();
}

// False when the map scene or the end of its first steps is not reached.
inline bool EnterTheFirstMap(velmora::app::GameComposition& game) {
    game.root->StartBoot();
    for (int i = 0; i < 1000 && !game.root->InMapScene(); ++i) game.Frame();
    if (!game.root->InMapScene()) return false;
    if (!game.mapPlayer.PassMap([&game] { game.Frame(); }, 3000)) return false;
    PlaySeconds(game, 1.0f);
    return true;
}

}  // namespace velmora_test
