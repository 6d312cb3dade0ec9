#include "match3/obstacles/ObstacleKinds.h"

#include "match3/pieces/BoardWiring.h"

namespace ombrix::gameplay::match3 {

void InstallBoardContents() {
    InstallBoardPieces();
}

}  // namespace ombrix::gameplay::match3
