#pragma once
// The classes behind every content name a level record may use: the chips, power-ups and falling
// rules of the pieces, then the obstacle kinds. The game's boards are wired with this list; a test
// that needs only the pieces may keep InstallBoardPieces.
//
// Kinds that coordinate every placed item of a level (the sacks) take a scene service through
// their Construct: BindObstacleServices binds one of each in the container that builds the
// boards, next to the board's own services.
namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {

void InstallBoardContents();
void BindObstacleServices(platform::Instantiator& instantiator);

}  // namespace ombrix::gameplay::match3
