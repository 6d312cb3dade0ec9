#include "match3/obstacles/ObstacleKinds.h"

#include "match3/model/ports/Chip.h"
#include "match3/obstacles/blocks/BS_C_Match4_22.h"
#include "match3/obstacles/blocks/BS_Match2.h"
#include "match3/obstacles/blocks/BS_Match6_22.h"
#include "match3/obstacles/blocks/B_Blocker.h"
#include "match3/obstacles/blocks/B_Match3.h"
#include "match3/obstacles/blocks/B_Match5_22.h"
#include "match3/obstacles/blocks/BigSimpleBlock.h"
#include "match3/obstacles/blocks/Box.h"
#include "match3/obstacles/blocks/Cover.h"
#include "match3/obstacles/blocks/CoverController.h"
#include "match3/obstacles/blocks/CoverFixedLooking.h"
#include "match3/obstacles/blocks/CustomBigSimpleBlock.h"
#include "match3/obstacles/blocks/E_C_Match8_22.h"
#include "match3/obstacles/blocks/Infected.h"
#include "match3/obstacles/blocks/Match1.h"
#include "match3/obstacles/blocks/Match10_B5_33.h"
#include "match3/obstacles/blocks/Match12_22.h"
#include "match3/obstacles/blocks/Match2.h"
#include "match3/obstacles/blocks/NG_C_Match4.h"
#include "match3/obstacles/blocks/S_Match2_22.h"
#include "match3/obstacles/collectors/B_Box.h"
#include "match3/obstacles/collectors/Cannon_B.h"
#include "match3/obstacles/collectors/Cover_Collector.h"
#include "match3/obstacles/collectors/Cover_CollectorController.h"
#include "match3/obstacles/collectors/E_Collector_21.h"
#include "match3/obstacles/collectors/E_Collector_22.h"
#include "match3/obstacles/collectors/Gen3_Linecollect_22.h"
#include "match3/obstacles/collectors/Gen4_Match2_22.h"
#include "match3/obstacles/collectors/M_Collector.h"
#include "match3/obstacles/collectors/P_Gen3_Match2.h"
#include "match3/obstacles/collectors/SackController.h"
#include "match3/obstacles/framework/ObstacleKindRegistry.h"
#include "match3/obstacles/framework/Seamless.h"
#include "match3/obstacles/framework/ThrowingObjectBlocker.h"
#include "match3/obstacles/group_blocks/C_Match4_22.h"
#include "match3/obstacles/group_blocks/GroupBlock_Stacked3.h"
#include "match3/obstacles/group_blocks/Groupblock.h"
#include "match3/obstacles/group_blocks/GroupblockController.h"
#include "match3/obstacles/group_blocks/Groupblock_Conveyor.h"
#include "match3/obstacles/group_blocks/Groupblock_ConveyorController.h"
#include "match3/obstacles/group_blocks/Groupblock_Divided.h"
#include "match3/obstacles/group_blocks/Groupblock_DividedController.h"
#include "match3/obstacles/jelly/InfectionController.h"
#include "match3/obstacles/jelly/Spread.h"
#include "match3/obstacles/retractors/Retractor.h"
#include "match3/obstacles/retractors/SingleRetractor.h"
#include "match3/obstacles/slot_layers/C_Match3.h"
#include "match3/obstacles/slot_layers/Chip_Blocker.h"
#include "match3/obstacles/slot_layers/Exit_LineCollect.h"
#include "match3/obstacles/slot_layers/Genx_Undercollect1.h"
#include "match3/obstacles/slot_layers/Genx_Undercollect2_22.h"
#include "match3/obstacles/slot_layers/LineCollect.h"
#include "match3/obstacles/slot_layers/Match2_Regen.h"
#include "match3/obstacles/slot_layers/OpenCloseItem.h"
#include "match3/obstacles/slot_layers/Overlay.h"
#include "match3/obstacles/slot_layers/SlotTag.h"
#include "match3/obstacles/slot_layers/SlotTagAttribute.h"
#include "match3/obstacles/slot_layers/UnderCollect2.h"
#include "match3/obstacles/slot_layers/Undercollect1.h"
#include "match3/pieces/BoardWiring.h"
#include "match3/rules/ChipGeneratorCharge.h"
#include "match3/rules/ChipGenerators.h"
#include "platform/di/DiContainer.h"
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
    ObstacleKindRegistry::Register<E_Collector_22, BigSimpleBlock>("E_Collector_22");
    ObstacleKindRegistry::Register<P_Gen3_Match2, Block>("P_Gen3_Match2");
    ObstacleKindRegistry::Register<P_Gen3_Chip, P_Gen3_Match2>("P_Gen3_Chip");
    ObstacleKindRegistry::Register<Cannon_B, P_Gen3_Match2>("Cannon_B");
    ObstacleKindRegistry::Register<CannonBP, Cannon_B>("CannonBP");
    ObstacleKindRegistry::Register<CannonBR, Cannon_B>("CannonBR");
    ObstacleKindRegistry::Register<Match1, Chip>("Match1");
    ObstacleKindRegistry::Register<Match2, Match1>("Match2");
    ObstacleKindRegistry::Register<B_Match3, Match2>("B_Match3");
    ObstacleKindRegistry::Register<BS_Match2, Match2>("BS_Match2");
    ObstacleKindRegistry::Register<C_Match3, Chip>("C_Match3");
    ObstacleKindRegistry::Register<Undercollect1, SlotModifier>("Undercollect1");
    ObstacleKindRegistry::Register<UnderCollect2, SlotModifier>("UnderCollect2", {SlotTagAttribute::Of(2, 11)});
    ObstacleKindRegistry::Register<LineCollect, Chip>("LineCollect");
    ObstacleKindRegistry::Register<obstacles::Cover, SlotOverlay>("Cover");
    ObstacleKindRegistry::Register<obstacles::CoverFixedLooking, SlotModifier>("CoverFixedLooking");
    ObstacleKindRegistry::Register<Exit_LineCollect, SlotModifier>("Exit_LineCollect", {SlotTagAttribute::Of(2, 15)});
    ObstacleKindRegistry::Register<Overlay, SlotOverlay>("Overlay", {SlotTagAttribute::Of(12, 14)});
    ObstacleKindRegistry::Register<Chip_Blocker, SlotOverlay>("Chip_Blocker");
    ObstacleKindRegistry::Register<SlotTag, SlotModifier>("SlotTag", {SlotTagAttribute::Of(14, 4)});
    ObstacleKindRegistry::Register<E_C_Match8_22, Block>("E_C_Match8_22");
    ObstacleKindRegistry::Register<BS_C_Match4_22, E_C_Match8_22>("BS_C_Match4_22");
    ObstacleKindRegistry::Register<C_Match4_22, E_C_Match8_22>("C_Match4_22");
    ObstacleKindRegistry::Register<NG_C_Match4, Box>("NG_C_Match4");
    ObstacleKindRegistry::Register<GroupBlock_Stacked3, Block>("GroupBlock_Stacked3");
    ObstacleKindRegistry::Register<GroupBlock_Stacked3Source, Block>("GroupBlock_Stacked3Source");
    ObstacleKindRegistry::Register<Gen3_Linecollect_22, Block>("Gen3_Linecollect_22");
    ObstacleKindRegistry::Register<Gen4_Match2_22, Gen3_Linecollect_22>("Gen4_Match2_22");
    ObstacleKindRegistry::Register<Genx_Undercollect2_22, Gen3_Linecollect_22>("Genx_Undercollect2_22");
    ObstacleKindRegistry::Register<Genx_Undercollect1, Match1>("Genx_Undercollect1");
    ObstacleKindRegistry::Register<Match2_Regen, Match1>("Match2_Regen");
    ObstacleKindRegistry::Register<OpenCloseItem, Match1>("OpenCloseItem");
    ObstacleKindRegistry::Register<B_Box, Block>("B_Box");
    ObstacleKindRegistry::Register<M_Collector, Block>("M_Collector");
    ObstacleKindRegistry::Register<BMCollector, M_Collector>("BMCollector");
    ObstacleKindRegistry::Register<PMCollector, M_Collector>("PMCollector");
    ObstacleKindRegistry::Register<Infected, Block>("Infected");
    ObstacleKindRegistry::Register<E_Collector_21, CustomBigSimpleBlock>("E_Collector_21");
    ObstacleKindRegistry::Register<Cover_Collector, Block>("Cover_Collector");
    ObstacleKindRegistry::Register<Cover_CollectorFixedPart, SlotModifier>("Cover_CollectorFixedPart");
    ObstacleKindRegistry::Register<obstacles::Spread, SlotModifier>("Spread", {SlotTagAttribute::Of(2, 13)});
    ObstacleKindRegistry::Register<RetractorSource, Block>("RetractorSource");
    ObstacleKindRegistry::Register<Retractor, Block>("Retractor");
    ObstacleKindRegistry::Register<RetractorUnderlay, SlotModifier>("RetractorUnderlay");
    ObstacleKindRegistry::Register<Single_Retractor, Block>("Single_Retractor");
    ObstacleKindRegistry::Register<B_Single_Retractor, Block>("B_Single_Retractor");
    ObstacleKindRegistry::Register<Single_RetractorSource, Block>("Single_RetractorSource");
    ObstacleKindRegistry::Register<B_Single_RetractorSource, Block>("B_Single_RetractorSource");
    ObstacleKindRegistry::Register<obstacles::Groupblock, Block>("Groupblock");
    ObstacleKindRegistry::Register<Groupblock_Divided, Block>("Groupblock_Divided");
    ObstacleKindRegistry::Register<Groupblock_Conveyor, Block>("Groupblock_Conveyor");
    // The chip sources and their charge are the rules' classes, marked here with the others.
    ObstacleKindRegistry::Mark<DefaultChipGenerator, ChipGenerator>("DefaultChipGenerator",
                                                                    {SlotTagAttribute::Of(15, 0)});
    ObstacleKindRegistry::Mark<ExtendedChipGenerator, ChipGenerator>("ExtendedChipGenerator",
                                                                     {SlotTagAttribute::Of(14, 0)});
    ObstacleKindRegistry::Mark<ChipGeneratorCharge, SlotModifier>("ChipGeneratorCharge", {SlotTagAttribute::Of(15, 2)});
}

void BindObstacleServices(platform::DiContainer& container) {
    container.bindInstance(std::make_shared<obstacles::CoverController>());
    container.bindInstance(std::make_shared<SackController>());
    container.bindInstance(std::make_shared<Cover_CollectorController>());
    // The jelly keeper replaces the stand-in of boards without jelly; on such a board it finds
    // no jelly and answers as the stand-in does.
    const auto jelly = std::make_shared<obstacles::InfectionController>();
    jelly->Construct(container.tryResolve<platform::Instantiator>(), container.tryResolve<GameplayPrefabsContainer>(),
                     container.tryResolve<GameplayItemCreator>());
    container.bindInstance(jelly);
    container.rebindInstance<InfectionController>(jelly);
    // The falling rules ask the soils' controller through their own view of it.
    const auto soils = std::make_shared<obstacles::GroupblockController>();
    container.bindInstance(soils);
    container.rebindInstance<GroupblockController>(soils);
    container.bindInstance(std::make_shared<Groupblock_DividedController>());
    container.bindInstance(std::make_shared<SeamlessController>());
    container.bindInstance(std::make_shared<Groupblock_ConveyorController>());
}

}  // namespace ombrix::gameplay::match3
