#pragma once
// The joined looks every board the game builds carries: its overlays and its conveyor belts
// join their neighbours through the scene's seamless controller. Installed in the board's
// context before the board builds, so each piece finds them as it enters play.
#include <memory>

namespace ombrix::gameplay::match3 {

class Field;
class SeamlessController;

// Without a controller the board gets one of its own.
void InstallBoardSeams(Field& field, std::shared_ptr<SeamlessController> controller);

}  // namespace ombrix::gameplay::match3
