#include "match3/obstacles/ObstacleKinds.h"

#include "match3/model/ports/Chip.h"
#include "match3/obstacles/blocks/BS_Match2.h"
#include "match3/obstacles/blocks/BS_Match6_22.h"
#include "match3/obstacles/blocks/B_Blocker.h"
#include "match3/obstacles/blocks/B_Match3.h"
#include "match3/obstacles/blocks/B_Match5_22.h"
#include "match3/obstacles/blocks/BigSimpleBlock.h"
#include "match3/obstacles/blocks/Box.h"
#include "match3/obstacles/blocks/CustomBigSimpleBlock.h"
#include "match3/obstacles/blocks/Match1.h"
#include "match3/obstacles/blocks/Match10_B5_33.h"
#include "match3/obstacles/blocks/Match12_22.h"
#include "match3/obstacles/blocks/Match2.h"
#include "match3/obstacles/blocks/S_Match2_22.h"
#include "match3/obstacles/collectors/B_Box.h"
#include "match3/obstacles/collectors/M_Collector.h"
#include "match3/obstacles/collectors/SackController.h"
#include "match3/obstacles/framework/ObstacleKindRegistry.h"
#include "match3/obstacles/framework/ThrowingObjectBlocker.h"
#include "match3/obstacles/slot_layers/C_Match3.h"
#include "match3/obstacles/slot_layers/Exit_LineCollect.h"
#include "match3/obstacles/slot_layers/LineCollect.h"
#include "match3/obstacles/slot_layers/Match2_Regen.h"
#include "match3/obstacles/slot_layers/OpenCloseItem.h"
#include "match3/obstacles/slot_layers/UnderCollect2.h"
#include "match3/obstacles/slot_layers/Undercollect1.h"
#include "match3/pieces/BoardWiring.h"
#include "platform/di/Instantiator.h"

namespace ombrix::gameplay::match3 {

void InstallBoardContents() {
    InstallBoardPieces();
    ObstacleKindRegistry::Register<ThrowingObjectBlocker, SlotContent>("ThrowingObjectBlocker");
    ObstacleKindRegistry::Register<Box, Block>("Box");
    ObstacleKindRegistry::Register<B_Blocker, Block>("B_Blocker");
    ObstacleKindRegistry::Register<BigSimpleBlock, Block>("BigSimpleBlock");
    ObstacleKindRegistry::Register<CustomBigSimpleBlock, BigSimpleBlock>("CustomBigSimpleBlock");
    ObstacleKindRegistry::Register<Match12_22, Block>("Match12_22");
    ObstacleKindRegistry::Register<B_Match5_22, Block>("B_Match5_22");
    ObstacleKindRegistry::Register<BS_Match6_22, Block>("BS_Match6_22");
    ObstacleKindRegistry::Register<Match10_B5_33, Block>("Match10_B5_33");
    ObstacleKindRegistry::Register<S_Match2_22, BigSimpleBlock>("S_Match2_22");
    ObstacleKindRegistry::Register<Match1, Chip>("Match1");
    ObstacleKindRegistry::Register<Match2, Match1>("Match2");
    ObstacleKindRegistry::Register<B_Match3, Match2>("B_Match3");
    ObstacleKindRegistry::Register<BS_Match2, Match2>("BS_Match2");
    ObstacleKindRegistry::Register<C_Match3, Chip>("C_Match3");
    ObstacleKindRegistry::Register<Undercollect1, SlotModifier>("Undercollect1");
    ObstacleKindRegistry::Register<UnderCollect2, SlotModifier>("UnderCollect2");
    ObstacleKindRegistry::Register<LineCollect, Chip>("LineCollect");
    ObstacleKindRegistry::Register<Exit_LineCollect, SlotModifier>("Exit_LineCollect");
    ObstacleKindRegistry::Register<Match2_Regen, Match1>("Match2_Regen");
    ObstacleKindRegistry::Register<OpenCloseItem, Match1>("OpenCloseItem");
    ObstacleKindRegistry::Register<B_Box, Block>("B_Box");
    ObstacleKindRegistry::Register<M_Collector, Block>("M_Collector");
    ObstacleKindRegistry::Register<BMCollector, M_Collector>("BMCollector");
    ObstacleKindRegistry::Register<PMCollector, M_Collector>("PMCollector");
}

void BindObstacleServices(platform::Instantiator& instantiator) {
    instantiator.bindInstance(std::make_shared<SackController>());
}

}  // namespace ombrix::gameplay::match3
