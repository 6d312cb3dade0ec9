#include "match3/obstacles/ObstacleKinds.h"

#include "match3/obstacles/blocks/B_Blocker.h"
#include "match3/obstacles/blocks/Box.h"
#include "match3/obstacles/framework/ObstacleKindRegistry.h"
#include "match3/obstacles/framework/ThrowingObjectBlocker.h"
#include "match3/obstacles/slot_layers/Exit_LineCollect.h"
#include "match3/obstacles/slot_layers/LineCollect.h"
#include "match3/obstacles/slot_layers/UnderCollect2.h"
#include "match3/obstacles/slot_layers/Undercollect1.h"
#include "match3/pieces/BoardWiring.h"

namespace ombrix::gameplay::match3 {

void InstallBoardContents() {
    InstallBoardPieces();
    ObstacleKindRegistry::Register<ThrowingObjectBlocker, SlotContent>("ThrowingObjectBlocker");
    ObstacleKindRegistry::Register<Box, Block>("Box");
    ObstacleKindRegistry::Register<B_Blocker, Block>("B_Blocker");
    ObstacleKindRegistry::Register<Undercollect1, SlotModifier>("Undercollect1");
    ObstacleKindRegistry::Register<UnderCollect2, SlotModifier>("UnderCollect2");
    ObstacleKindRegistry::Register<LineCollect, Chip>("LineCollect");
    ObstacleKindRegistry::Register<Exit_LineCollect, SlotModifier>("Exit_LineCollect");
}

}  // namespace ombrix::gameplay::match3
