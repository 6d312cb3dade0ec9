#pragma once
// Keeps the application's "ScriptableLevel" carrier on the player's current level for the whole
// run: the game scene's first build, once the level records and the board's content classes are
// known, gives the application's container the service that loads the next record in the
// background when a win raises the current level, with the match-3 engine's start-up service it
// waits for. Later builds find it there and bind nothing.
namespace platform {
class DiContainer;
}  // namespace platform

namespace ombrix::systems::levels {

void BindLevelRecordOnLevelChange(platform::DiContainer& project);

}  // namespace ombrix::systems::levels
