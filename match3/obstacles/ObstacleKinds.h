#pragma once
// The classes behind every content name a level record may use: the chips, power-ups and falling
// rules of the pieces, then the obstacle kinds. The game's boards are wired with this list; a test
// that needs only the pieces may keep InstallBoardPieces. Kinds that work across several placed
// items (the blinds, the sacks) take a scene service through their Construct:
// BindObstacleServices binds one of each in the container that builds the boards, next to the
// board's own services.
namespace platform {
class DiContainer;
}

namespace ombrix::gameplay::match3 {

void InstallBoardContents();
// Binds one fresh instance of every obstacle scene service (the blinds', the sacks' and the jelly's controllers,
// the jelly's also as the board's jelly rules); call it after
// the board's services are bound and before the first board is built.
void BindObstacleServices(platform::DiContainer& container);

}  // namespace ombrix::gameplay::match3
