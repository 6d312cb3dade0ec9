/*
 * Checks how a content's module answers which cells it stands in, for three kinds: one covering
 * several cells, one for a single cell, and the temporary one that a cell lends out. The board
 * makes only the slots a test asks for, so the expected lists show which cells exist as well as
 * the content's shape. Killing or leaving a cell affects Slots(), HasSlot() and Center()
 * differently, and the tests pin down those differences.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CellFixture.h"
#include "match3/model/slots/SlotModule.h"
#include "platform/base/Log.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

// Keeps the module's own order, so a comparison also checks that the centre comes first.
std::vector<int2> Coordinates(const std::vector<std::shared_ptr<Slot>>& slots) {
    std::vector<int2> coordinates;
    for (const auto& slot : slots) coordinates.push_back(slot->coordinate);
    return coordinates;
}

TEST(SlotModule, ABigContentCoversTheCellsOfItsShapeThatExistCentreFirst) {
    CellBoard board(8, 8);
    auto centre = board.MakeSlot(4, 4);
    auto right = board.MakeSlot(5, 4);
    auto up = board.MakeSlot(4, 5);
    auto big = board.Place<FakeBigBlock>(centre);

    auto* module = dynamic_cast<MultipleSlotModule*>(big->slotModule());
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(Coordinates(module->Slots()), (std::vector<int2>{{4, 4}, {5, 4}, {4, 5}}));
    EXPECT_EQ(module->Center(), int2(4, 4));
    // The covered cells share one object, not a copy for each cell.
    for (const auto& covered : {centre, right, up}) EXPECT_EQ(covered->GetCurrentContent(), big);
    EXPECT_TRUE(module->HasBaseContent<Block>());

    // Centring again starts from an empty list; the old cells still hold it until it leaves them.
    auto lone = board.MakeSlot(0, 0);
    module->SetCenterSlot(lone);
    // The block reached right and up from (4, 4), but (1, 0) and (0, 1) have no slots here, so
    // only the centre is listed.
    EXPECT_EQ(Coordinates(module->Slots()), (std::vector<int2>{{0, 0}}));
    EXPECT_EQ(right->GetCurrentContent(), big);
}

TEST(SlotModule, LeavingTheSpaceTakesABigContentOutOfEveryCell) {
    CellBoard board(8, 8);
    auto centre = board.MakeSlot(4, 4);
    auto right = board.MakeSlot(5, 4);
    auto big = board.Place<FakeBigBlock>(centre);
    big->BreakParent(false);
    EXPECT_FALSE(centre->HasBaseContent<Block>());
    EXPECT_FALSE(right->HasBaseContent<Block>());
    EXPECT_FALSE(big->slotModule()->HasSlot());
}

TEST(SlotModule, ASingleModuleOfAKilledCellYieldsNoCellButKeepsNamingIt) {
    CellBoard board;
    auto slot = board.MakeSlot(0, 0);
    auto chip = board.Place<FakeChip>(slot);
    auto* module = chip->slotModule();
    ASSERT_NE(dynamic_cast<SingleSlotModule*>(module), nullptr);
    EXPECT_EQ(module->GetContent<Chip>().size(), 1u);
    // A cell of no board, so its kill does not take the chip with it.
    auto loose = std::make_shared<Slot>();
    loose->coordinate = int2(2, 3);
    module->SetCenterSlot(loose);
    loose->Kill();
    // After the kill HasSlot() still answers true, so code that needs a live cell has to look at
    // Slots() instead.
    EXPECT_TRUE(module->Slots().empty());
    EXPECT_TRUE(module->HasSlot());
    EXPECT_EQ(module->Center(), int2(2, 3));
}

TEST(SlotModule, TheTemporaryModuleStandsForItsCellAndRefusesChanges) {
    CellBoard board;
    auto slot = board.MakeSlot(1, 1);
    auto other = board.MakeSlot(2, 2);
    SlotModule& temp = slot->GetTempModule();
    // Each call hands out the same object, so its address can be compared further down.
    EXPECT_EQ(&temp, &slot->GetTempModule());
    platform::LogCapture log;
    temp.SetCenterSlot(other);
    temp.Remove(slot.get());
    // One entry for each refused call: the centring and the removal.
    ASSERT_EQ(log.entries().size(), 2u);
    EXPECT_EQ(log.entries()[0].text, "It is not supported!");
    EXPECT_EQ(log.entries()[0].level, platform::LogLevel::Error);
    slot->Kill();
    // Unlike the single module above, the temporary one still yields its cell after the kill.
    EXPECT_EQ(Coordinates(temp.Slots()), (std::vector<int2>{{1, 1}}));

    // A content shown in a cell it does not stand in follows the temporary module.
    auto chip = board.Place<FakeChip>(other);
    chip->TurnOnTempSwap(temp);
    EXPECT_EQ(chip->slotModule(), &temp);
    // The chip's own module was only set aside, so its centre is still (2, 2), the cell it was
    // placed in.
    chip->TurnOffTempSwap();
    EXPECT_EQ(chip->slotModule()->Center(), int2(2, 2));
}

}  // namespace
}  // namespace velmora_test
