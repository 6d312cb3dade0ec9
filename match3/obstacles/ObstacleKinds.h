#pragma once
// The classes behind every content name a level record may use: the chips, power-ups and falling
// rules of the pieces, then the obstacle kinds. The game's boards are wired with this list; a test
// that needs only the pieces may keep InstallBoardPieces.
namespace ombrix::gameplay::match3 {

void InstallBoardContents();

}  // namespace ombrix::gameplay::match3
