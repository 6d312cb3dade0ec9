#include "match3/obstacles/ObstacleKinds.h"

#include "match3/obstacles/blocks/B_Blocker.h"
#include "match3/obstacles/blocks/Box.h"
#include "match3/obstacles/framework/ObstacleKindRegistry.h"
#include "match3/obstacles/framework/ThrowingObjectBlocker.h"
#include "match3/pieces/BoardWiring.h"

namespace ombrix::gameplay::match3 {

void InstallBoardContents() {
    InstallBoardPieces();
    ObstacleKindRegistry::Register<ThrowingObjectBlocker, SlotContent>("ThrowingObjectBlocker");
    ObstacleKindRegistry::Register<Box, Block>("Box");
    ObstacleKindRegistry::Register<B_Blocker, Block>("B_Blocker");
}

}  // namespace ombrix::gameplay::match3
