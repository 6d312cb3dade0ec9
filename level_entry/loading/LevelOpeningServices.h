#pragma once
// What the steps that open a level ask of the game scene, for features this build has not got:
// - the crown, at its lowest stage for every level (no crown is ever won);
// - the seven-level challenge, which does not run and adds nothing to the start event;
// - the rewarded pre-play bar's opening level, at its default until ad settings are read;
// - the loading screen whose opening animation ends the first-time list: the application's
//   transition, which outlives the scenes.
// A service a feature has bound already is kept.
namespace platform {
class DiContainer;
}  // namespace platform

namespace ombrix::systems::levels {

void BindLevelOpeningServices(platform::DiContainer& sceneContainer, platform::DiContainer& project);

}  // namespace ombrix::systems::levels
