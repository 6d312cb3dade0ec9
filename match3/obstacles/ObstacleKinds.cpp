// The obstacle kinds by the code a level record names them with, a plain word for each and the
// first shipped level that shows it ("-" where no shipped level places it; a part marked "part"
// is laid by its kind, never placed on its own).
//   Box                       crate, level 4 (two layers: "Box2", level 6)
//   Undercollect1             flower under a piece, level 5 ("Grass")
//   Cover                     blind over a cell, level 7; CoverFixedLooking its roller (part)
//   Match12_22                two-by-two crate, level 11
//   BS_Match6_22              two-by-two crate in a shell, level 11
//   B_Match5_22               two-by-two crate only power-ups wear, level 12
//   Match10_B5_33             three-by-three crate, level 12
//   S_Match2_22               bubble plates, level 13
//   B_Blocker                 cage, level 14
//   Match1                    one-hit chip-like item, level 15
//   Match2                    layered chip-like item, level 15 ("Chocolate": -)
//   B_Match3                  chip-like item matches cannot hurt, level 15
//   BS_Match2                 shelled chip-like item, level 15
//   C_Match3                  colour jar, level 16
//   Infected                  virus, level 19
//   Spread                    jelly, level 19
//   Groupblock                soil, level 20
//   Groupblock_Divided        jar on a shelf, level 20
//   Groupblock_Conveyor       conveyor belt, level 21
//   RetractorSource/Retractor retractor with chains, level 22 (RetractorUnderlay its track, part)
//   Single_RetractorSource/Single_Retractor, B_Single_RetractorSource/B_Single_Retractor
//                             single retractor, level 22
//   E_Collector_21            drill collector, level 23
//   Cover_Collector           curtain collector, level 23 (Cover_CollectorFixedPart, part)
//   P_Gen3_Match2             charged thrower, level 24
//   Chip_Blocker              coloured cover bound to its chip, level 24
//   Match2_Regen              regrowing chip-like item, level 24
//   OpenCloseItem             opening and closing item, level 24
//   LineCollect               ingredient, level 25; Exit_LineCollect its exit, level 25
//   Overlay                   one-hit cover fixed to its cell, level 25
//   P_Gen3_Chip               chip thrower, level 26
//   UnderCollect2             layered sheet under a piece, level 26
//   SlotTag                   tagged cell, level 26
//   Cannon_B, CannonBP, CannonBR  cannons, level 27
//   BigSimpleBlock            two-by-two one-hit block, level 28
//   CustomBigSimpleBlock      block of the level's size and facing, level 28
//   B_Box                     plain layered box, level 28
//   ThrowingObjectBlocker     cell marker throwers skip, level 28
//   E_C_Match8_22             dynamite box, level 29
//   BS_C_Match4_22            shelled box with children, level 29
//   C_Match4_22               closing container, level 29
//   NG_C_Match4               one-cell crate with children, level 29
//   E_Collector_22            two-by-two goal collector, level 30
//   GroupBlock_Stacked3(Source) stacked pots, level 30
//   Gen3_Linecollect_22       ingredient generator, level 31
//   Gen4_Match2_22            chocolate generator, level 31
//   Genx_Undercollect2_22     sheet emitter, level 32
//   Genx_Undercollect1        flower emitter, level 32
//   M_Collector, BMCollector, PMCollector  sacks, level 33
#include "match3/obstacles/ObstacleKinds.h"

#include "match3/model/ports/chips/ChipPort.h"
#include "match3/obstacles/blocks/blinds/Cover.h"
#include "match3/obstacles/blocks/blinds/CoverController.h"
#include "match3/obstacles/blocks/blinds/CoverFixedLooking.h"
#include "match3/obstacles/blocks/cell/BS_Match2.h"
#include "match3/obstacles/blocks/cell/B_Blocker.h"
#include "match3/obstacles/blocks/cell/B_Match3.h"
#include "match3/obstacles/blocks/cell/Box.h"
#include "match3/obstacles/blocks/cell/Match1.h"
#include "match3/obstacles/blocks/cell/Match2.h"
#include "match3/obstacles/blocks/cell/NG_C_Match4.h"
#include "match3/obstacles/blocks/multi_slot/BS_C_Match4_22.h"
#include "match3/obstacles/blocks/multi_slot/BS_Match6_22.h"
#include "match3/obstacles/blocks/multi_slot/B_Match5_22.h"
#include "match3/obstacles/blocks/multi_slot/BigSimpleBlock.h"
#include "match3/obstacles/blocks/multi_slot/CustomBigSimpleBlock.h"
#include "match3/obstacles/blocks/multi_slot/E_C_Match8_22.h"
#include "match3/obstacles/blocks/multi_slot/Match10_B5_33.h"
#include "match3/obstacles/blocks/multi_slot/Match12_22.h"
#include "match3/obstacles/blocks/multi_slot/S_Match2_22.h"
#include "match3/obstacles/blocks/virus/Infected.h"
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
#include "match3/rules/spawning/ChipGeneratorCharge.h"
#include "match3/rules/spawning/ChipGenerators.h"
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
