#include "match3/obstacles/ObstacleKinds.h"

#include "match3/model/contents/LevelContentTypes.h"
#include "match3/obstacles/blocks/BS_Match6_22.h"
#include "match3/obstacles/blocks/B_Blocker.h"
#include "match3/obstacles/blocks/B_Match5_22.h"
#include "match3/obstacles/blocks/BigSimpleBlock.h"
#include "match3/obstacles/blocks/Box.h"
#include "match3/obstacles/blocks/CustomBigSimpleBlock.h"
#include "match3/obstacles/blocks/Match10_B5_33.h"
#include "match3/obstacles/blocks/Match12_22.h"
#include "match3/obstacles/blocks/S_Match2_22.h"
#include "match3/obstacles/framework/ObstacleKindRegistry.h"
#include "match3/obstacles/framework/ThrowingObjectBlocker.h"
#include "match3/pieces/BoardWiring.h"

namespace ombrix::gameplay::match3 {

void InstallBoardContents() {
    InstallBoardPieces();
    ObstacleKindRegistry::Register<ThrowingObjectBlocker, SlotContent>("ThrowingObjectBlocker");
    ObstacleKindRegistry::Register<Box, Block>("Box");
    ObstacleKindRegistry::Register<B_Blocker, Block>("B_Blocker");
    LevelContentTypes::Register<BigSimpleBlock>("BigSimpleBlock");
    LevelContentTypes::Register<CustomBigSimpleBlock>("CustomBigSimpleBlock");
    LevelContentTypes::Register<Match12_22>("Match12_22");
    LevelContentTypes::Register<B_Match5_22>("B_Match5_22");
    LevelContentTypes::Register<BS_Match6_22>("BS_Match6_22");
    LevelContentTypes::Register<Match10_B5_33>("Match10_B5_33");
    LevelContentTypes::Register<S_Match2_22>("S_Match2_22");
}

}  // namespace ombrix::gameplay::match3
