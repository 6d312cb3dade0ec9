#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "CellFixture.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/slots/SlotModule.h"
#include "platform/base/Log.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

std::shared_ptr<HitContext> MakeHit(const CellBoard& board, const std::shared_ptr<Slot>& slot,
                                    HitReason reason = HitReason::Matching) {
    return std::make_shared<HitContext>(board.field->fieldContext, slot, reason);
}

std::vector<std::string> Classes(const std::vector<std::shared_ptr<SlotContent>>& contents) {
    std::vector<std::string> names;
    for (const auto& content : contents) names.push_back(content->ClassName());
    return names;
}

// A table's lists are found by type whatever was looked for last: a table laid out anew finds
// each type at its new place, and a type that joined at the end is found there.
TEST(SlotContentTable, FindsEachTypeAtItsPlaceAfterEveryLayout) {
    const std::vector<std::type_index> first{typeid(int), typeid(float)};
    const std::vector<std::type_index> second{typeid(float), typeid(int)};
    SlotContentTable table;
    table.Reset(first);
    EXPECT_EQ(table.PlaceOf(typeid(float)), 1u);
    EXPECT_EQ(table.Find(typeid(float)), 1u) << "asked again";
    EXPECT_EQ(table.Find(typeid(int)), 0u);
    EXPECT_EQ(table.Find(typeid(double)), SlotContentTable::npos);
    EXPECT_EQ(table.Find(typeid(int)), 0u) << "a type not filed leaves the last answer as it was";
    table.Reset(second);
    EXPECT_EQ(table.Find(typeid(int)), 1u) << "the last type found, at its new place";
    EXPECT_EQ(table.PlaceOf(typeid(double)), 2u);
    EXPECT_EQ(table.Find(typeid(double)), 2u);
    EXPECT_EQ(table.Find(typeid(float)), 0u);
    table[typeid(int)].push_back(nullptr);
    EXPECT_EQ(table.ListAt(1).size(), 1u);
    EXPECT_EQ(table.FirstFilled(), 1u);
}

TEST(Slot, FilesOverlayBlockChipModifierGeneratorThenTheUnranked) {
    CellBoard board;
    const std::vector<std::type_index> expected{typeid(SlotOverlay), typeid(FakeCover),       typeid(Block),
                                                typeid(Chip),        typeid(SlotModifier),    typeid(ChipGenerator),
                                                typeid(FakePortal),  typeid(FakeThrowBlocker)};
    EXPECT_EQ(Slot::baseContentTypeOrder(), expected);

    // Placed in the reverse of the filing order, listed in it.
    auto slot = board.MakeSlot(0, 0);
    board.Place<FakeThrowBlocker>(slot);
    board.Place<FakePortal>(slot);
    board.Place<FakeGenerator>(slot);
    board.Place<FakeModifier>(slot);
    board.Place<FakeChip>(slot);
    board.Place<FakeBlock>(slot);
    board.Place<FakeOverlay>(slot);
    EXPECT_EQ(Classes(slot->GetAllContent()),
              (std::vector<std::string>{"FakeOverlay", "FakeBlock", "FakeChip", "FakeModifier", "FakeGenerator",
                                        "FakePortal", "FakeThrowBlocker"}));
    EXPECT_EQ(slot->GetCurrentContent()->ClassName(), "FakeOverlay");
}

TEST(Slot, TheFamiliesFileInTheirOwnOrderWhateverRecordsExistWhenTheOrderIsMade) {
    RegisterCellFakes();
    // A first board of chips over modifiers: no overlay, block or generator record yet. An
    // overlay placed later must still stand over its chip.
    const std::vector<std::shared_ptr<LevelContent>> onlyChipsAndModifiers{
        std::make_shared<FakeModifier>(), std::make_shared<FakeChip>(), std::make_shared<FakePortal>()};
    const std::vector<std::type_index> expected{typeid(SlotOverlay),  typeid(Block),         typeid(Chip),
                                                typeid(SlotModifier), typeid(ChipGenerator), typeid(FakePortal)};
    EXPECT_EQ(Slot::BaseContentTypeOrderOf(onlyChipsAndModifiers), expected);
    EXPECT_EQ(Slot::BaseContentTypeOrderOf({}),
              (std::vector<std::type_index>{typeid(SlotOverlay), typeid(Block), typeid(Chip), typeid(SlotModifier),
                                            typeid(ChipGenerator)}));
}

TEST(Slot, WithABlockAndAChipTheBlockIsCurrentAndAloneTakesTheHit) {
    CellBoard board;
    auto slot = board.MakeSlot(0, 0);
    auto chip = board.Place<FakeChip>(slot);
    auto modifier = board.Place<FakeModifier>(slot);
    auto block = board.Place<FakeBlock>(slot);
    block->reward = 40;
    EXPECT_EQ(slot->GetCurrentContent(), block);
    EXPECT_TRUE(slot->IsFilled());
    EXPECT_FALSE(slot->IsActiveSlot());

    EXPECT_EQ(slot->Hit(MakeHit(board, slot)), 40);
    EXPECT_EQ(block->hits, 1);
    EXPECT_EQ(chip->hits, 0);
    EXPECT_EQ(modifier->hits, 0);
    EXPECT_TRUE(block->GetIsDestroyed());
    // While the block's destruction runs it is still current but no longer hittable.
    EXPECT_EQ(slot->GetCurrentContent(), block);
    EXPECT_EQ(slot->GetHittableCurrentContent(), chip);
}

// The look without a share answers what the handle does, through fillings, a trial swap and
// removals.
TEST(Slot, TheCurrentContentLookedAtIsTheOneTaken) {
    CellBoard board;
    auto slot = board.MakeSlot(0, 0);
    const auto agree = [&](const std::shared_ptr<SlotContent>& expected, const char* when) {
        EXPECT_EQ(slot->GetCurrentContent(), expected) << when;
        EXPECT_EQ(slot->CurrentContent(), expected.get()) << when;
    };
    agree(nullptr, "empty");
    auto modifier = board.Place<FakeModifier>(slot);
    agree(modifier, "a modifier alone");
    auto chip = board.Place<FakeChip>(slot);
    agree(chip, "a chip over the modifier");
    auto block = board.Place<FakeBlock>(slot);
    agree(block, "a block over the chip");
    auto shown = std::make_shared<FakeChip>();
    slot->TurnOnTempSwap(shown);
    agree(shown, "a trial swap shows another chip");
    slot->TurnOffTempSwap();
    agree(block, "the trial swap is over");
    slot->RemoveContent(block, false);
    slot->RemoveContent(chip, false);
    agree(modifier, "the block and the chip are gone");
}

TEST(Slot, ABlockingOverlayTakesTheHitAloneAndAPlainOneLetsItThrough) {
    CellBoard board;
    auto covered = board.MakeSlot(0, 0);
    auto cover = board.Place<FakeCover>(covered);
    auto coveredChip = board.Place<FakeChip>(covered);
    EXPECT_EQ(covered->Hit(MakeHit(board, covered)), cover->reward);
    EXPECT_EQ(coveredChip->hits, 0);

    // A plain overlay is current but no blocker and no chip: only the modifiers take the hit.
    auto open = board.MakeSlot(1, 0);
    auto overlay = board.Place<FakeOverlay>(open);
    auto chip = board.Place<FakeChip>(open);
    auto modifier = board.Place<FakeModifier>(open);
    modifier->reward = 3;
    EXPECT_EQ(open->Hit(MakeHit(board, open)), 3);
    EXPECT_EQ(overlay->hits, 0);
    EXPECT_EQ(modifier->hits, 1);
    EXPECT_EQ(chip->hits, 0);
}

TEST(Slot, AHitOnAChipStrikesTheModifiersFirstAndAnswersTheSum) {
    CellBoard board;
    auto slot = board.MakeSlot(0, 0);
    auto chip = board.Place<FakeChip>(slot);
    auto first = board.Place<FakeModifier>(slot);
    auto second = board.Place<FakeModifier>(slot);
    chip->reward = 10;
    first->reward = 3;
    second->reward = 4;
    EXPECT_EQ(slot->Hit(MakeHit(board, slot)), 17);
    EXPECT_EQ(chip->hits, 1);
    EXPECT_EQ(first->hits, 1);
    EXPECT_EQ(second->hits, 1);
}

TEST(Slot, UnderCollectModifiersOnlyTakeHitsThatMayReachThem) {
    struct Case {
        bool chipHitsUnderCollect;
        int expectedHits;
    };
    for (const Case c : {Case{false, 0}, Case{true, 1}}) {
        SCOPED_TRACE(c.chipHitsUnderCollect);
        CellBoard board;
        auto slot = board.MakeSlot(0, 0);
        auto chip = board.Place<FakeChip>(slot);
        chip->hitsUnderCollect = c.chipHitsUnderCollect;
        auto grass = board.Place<FakeUnderCollect>(slot);
        auto plain = board.Place<FakeModifier>(slot);
        slot->Hit(MakeHit(board, slot));
        EXPECT_EQ(grass->hits, c.expectedHits);
        EXPECT_EQ(plain->hits, 1);
    }
    // An under-collect item reached by the hit may strike the under-collect modifiers.
    CellBoard board;
    auto slot = board.MakeSlot(0, 0);
    auto grass = board.Place<FakeUnderCollect>(slot);
    slot->Hit(MakeHit(board, slot));
    EXPECT_EQ(grass->hits, 1);
}

TEST(Slot, ASecondChipEmptiesTheChipListAndLeavesTheFirstAliveInNoSlot) {
    CellBoard board;
    auto slot = board.MakeSlot(0, 0);
    auto first = board.Place<FakeChip>(slot);
    platform::LogCapture log;
    auto second = board.Place<FakeChip>(slot);
    auto chips = slot->GetAllContent<Chip>();
    ASSERT_TRUE(chips);
    ASSERT_EQ(chips->size(), 1u);
    EXPECT_EQ(chips->front(), second);
    EXPECT_TRUE(first->IsAlive());
    EXPECT_FALSE(first->slotModule()->HasSlot());
    ASSERT_EQ(log.entries().size(), 1u);
    EXPECT_EQ(log.entries()[0].level, platform::LogLevel::Warning);
    EXPECT_NE(log.entries()[0].text.find("left alive in no slot"), std::string::npos);
}

// A chip that replaces another takes it out of its list before it leaves its old cell, which
// tells its listeners: a look at the new cell then meets what the cell holds at that moment.
TEST(Slot, TheCurrentContentDuringAReplacementIsWhatTheCellHoldsThen) {
    CellBoard board;
    auto to = board.MakeSlot(0, 0);
    auto from = board.MakeSlot(1, 0);
    auto modifier = board.Place<FakeModifier>(to);
    board.Place<FakeChip>(to);
    auto moved = board.Place<FakeChip>(from);
    const SlotContent* seen = moved.get();
    const auto listening =
        from->onRemoveContent.connect([&](const std::shared_ptr<SlotContent>&, bool) { seen = to->CurrentContent(); });
    platform::LogCapture log;
    to->AddContent(moved, false);
    EXPECT_EQ(seen, modifier.get()) << "the chip replaced is gone and the new one not yet filed";
    EXPECT_EQ(to->CurrentContent(), moved.get());
}

// A chip filed in another cell leaves the one it stood in, and only a live one: a killed cell is
// no longer the chip's and is left as it was.
TEST(Slot, AChipFiledInAnotherCellLeavesTheLiveCellItStoodIn) {
    for (const bool killed : {false, true}) {
        SCOPED_TRACE(killed ? "the old cell was killed" : "the old cell lives");
        CellBoard board;
        auto to = board.MakeSlot(1, 0);
        // A cell of no board, so that its kill does not take the chip with it.
        auto from = std::make_shared<Slot>();
        auto chip = board.Place<FakeChip>(board.MakeSlot(0, 0));
        chip->slotModule()->SetCenterSlot(from);
        from->LinkContent(chip);
        if (killed) from->Kill();
        to->AddContent(chip, false);
        const auto left = from->GetAllContent<Chip>();
        EXPECT_EQ(left && !left->empty(), killed);
        const auto filed = to->GetAllContent<Chip>();
        ASSERT_TRUE(filed);
        ASSERT_EQ(filed->size(), 1u);
        EXPECT_EQ(filed->front(), chip);
        EXPECT_EQ(chip->currentCell(), to.get());
    }
}

TEST(Slot, AKilledChipFoundWhenReplacedIsReported) {
    CellBoard board;
    auto slot = board.MakeSlot(2, 3);
    auto first = board.Place<FakeChip>(slot);
    // Killed without leaving the cell: the cell still lists it.
    slot->LinkContent(first);
    first->Kill();
    platform::LogCapture log;
    board.Place<FakeChip>(slot);
    ASSERT_FALSE(log.entries().empty());
    EXPECT_EQ(log.entries()[0].level, platform::LogLevel::Exception);
    EXPECT_EQ(log.entries()[0].text.rfind("DAS DAS USTUNE EXCEPTION!!! ", 0), 0u);
}

TEST(Slot, AHoleFallsThroughAGapAndAnOrdinarySlotDoesNot) {
    CellBoard board(3, 6);
    auto hole = board.MakeSlot(0, 5, BlockingType::Hole);
    auto ordinary = board.MakeSlot(1, 5);
    auto belowHole = board.MakeSlot(0, 2);
    board.MakeSlot(1, 2);
    board.grid->Bake();
    EXPECT_EQ(hole->falling.at(Side::Bottom).lock(), belowHole);
    EXPECT_FALSE(ordinary->falling.at(Side::Bottom).lock());
    ASSERT_EQ(hole->GetFallingSlots().size(), 1u);

    // The search never leaves the board: a hole above nothing finds nothing.
    auto lone = board.MakeSlot(2, 5, BlockingType::Hole);
    board.grid->Bake();
    EXPECT_FALSE(lone->falling.at(Side::Bottom).lock());

    // A falling slot that holds a block is skipped, and a blocked slot lets nothing fall.
    board.Place<FakeBlock>(belowHole);
    EXPECT_TRUE(hole->GetFallingSlots().empty());
    board.Place<FakeBlock>(hole);
    EXPECT_TRUE(hole->GetFallingSlots().empty());
    EXPECT_EQ(hole->IsBlocked(), std::make_pair(true, BlockingType::Obstacle));
}

// A cell looks a kind of content up in the list that the storage's first prototype of the kind
// files under, learnt again for each storage: a look while a storage without such a prototype
// stood (a test's own, or one whose records did not load) must not leave the boards of the next
// storage unable to find that kind.
TEST(Slot, AKindAskedForUnderAnEmptyStorageIsFoundOnceTheStorageHoldsIt) {
    RegisterCellFakes();
    // The cells' filing order is made once a process, from the storage that stands at first: the
    // fixture's, as for the other tests.
    CellBoard(1, 1).MakeSlot(0, 0);
    {
        LevelContent::SetStorage(std::make_shared<LevelContentStorage>(nullptr, [] { return nullptr; }));
        CellBoard board(1, 1);
        EXPECT_FALSE(board.MakeSlot(0, 0)->GetContent<FakeLayeredBlock>());
    }
    LevelContent::ResetStorage();
    CellBoard board(1, 1);
    const auto cell = board.MakeSlot(0, 0);
    const auto box = board.Place<FakeLayeredBlock>(cell);
    EXPECT_EQ(cell->GetContent<FakeLayeredBlock>(), box);
    EXPECT_TRUE(cell->HasContent<FakeLayeredBlock>());
}

TEST(Slot, NearStraightSlotsSkipKilledAndDiagonalNeighbours) {
    CellBoard board(3, 3);
    board.Fill();
    board.grid->Bake();
    auto centre = board.grid->all.at(int2(1, 1));
    board.grid->all.at(int2(2, 1))->Kill();
    std::vector<int2> near;
    for (const auto& slot : centre->GetNearStraightSlots()) near.push_back(slot->coordinate);
    EXPECT_EQ(near, (std::vector<int2>{{1, 2}, {0, 1}, {1, 0}}));
}

// A piece going off with the hit that set it off.
class ExplodingChip final : public FakeChip, public IExplosionable {
public:
    using FakeChip::Destroying;
    bool Destroying() const override { return exploding; }
    std::shared_ptr<HitContext> GetHitContext() override { return own; }
    bool CanExplosionable() override { return true; }

    bool exploding = true;
    std::shared_ptr<HitContext> own;
};

TEST(Slot, AnExplodingPieceHitByItsOwnHitPassesItToTheNextLiveContent) {
    CellBoard board;
    auto slot = board.MakeSlot(0, 0);
    auto overlay = board.Place<FakeCover>(slot);
    auto piece = std::make_shared<ExplodingChip>();
    board.field->AddContent(piece);
    slot->AddContent(piece, false);
    slot->TurnOnTempSwap(piece);
    auto hit = MakeHit(board, slot);
    piece->own = hit;
    EXPECT_EQ(slot->GetCurrentContent(), piece);
    // The cover is the next live content; as a blocker it takes the hit alone.
    EXPECT_EQ(slot->Hit(hit), overlay->reward);
    EXPECT_EQ(piece->hits, 0);
    EXPECT_EQ(overlay->hits, 1);

    // Another hit reaches the piece itself.
    slot->Hit(MakeHit(board, slot));
    EXPECT_EQ(piece->hits, 1);
    slot->TurnOffTempSwap();
    EXPECT_EQ(slot->GetCurrentContent(), overlay);
}

TEST(Slot, HidingACellHidesItsContentsAndKillingItKillsThem) {
    CellBoard board;
    auto slot = board.MakeSlot(0, 0);
    auto chip = board.Place<FakeChip>(slot);
    auto modifier = board.Place<FakeModifier>(slot);
    slot->Hide();
    board.Frames(3);
    EXPECT_FALSE(slot->visible());
    EXPECT_FALSE(chip->visible());
    EXPECT_FALSE(modifier->visible());
    slot->Show();
    EXPECT_TRUE(chip->visible());

    slot->Kill();
    board.Frames(3);
    EXPECT_TRUE(chip->isKilled());
    EXPECT_TRUE(modifier->isKilled());
}

TEST(Slot, RectIsTheCellSquareAroundItsPosition) {
    CellBoard board;
    auto slot = board.MakeSlot(2, 1);
    const platform::Rect rect = slot->GetRect();
    EXPECT_FLOAT_EQ(rect.x, 1.4f);
    EXPECT_FLOAT_EQ(rect.y, 0.7f);
    EXPECT_FLOAT_EQ(rect.width, 0.7f);
    EXPECT_FLOAT_EQ(rect.height, 0.7f);
}

// Counts the wakes a cell gives it.
struct CountedRestingFall final : IRestingFall {
    mutable int wakes = 0;
    void WakeRestingFall() const override { ++wakes; }
};

// The cell keeps plain pointers to the falls resting on it: one let go must never be reached again
// (it may be gone), however often it was given, while the others are still woken by the next stamp,
// and only by that one.
TEST(Slot, AStampWakesTheRestingFallsKeptAndForgetsThemAndOneLetGoIsNotWoken) {
    // A cell of no board: nothing but the test holds it.
    auto slot = std::make_shared<Slot>();
    CountedRestingFall kept, letGo, other;
    slot->HoldRestingFall(kept);
    slot->HoldRestingFall(letGo);
    slot->HoldRestingFall(other);
    slot->HoldRestingFall(letGo);
    slot->LetGoOfRestingFall(letGo);
    slot->LetGoOfRestingFall(CountedRestingFall{});  // never kept: nothing changes
    slot->CellChanged();
    EXPECT_EQ(kept.wakes, 1);
    EXPECT_EQ(other.wakes, 1);
    EXPECT_EQ(letGo.wakes, 0);
    slot->CellChanged();
    EXPECT_EQ(kept.wakes, 1) << "a stamp forgets what it woke";

    // A cell that goes wakes what it keeps.
    slot->HoldRestingFall(other);
    slot.reset();
    EXPECT_EQ(other.wakes, 2);
}

}  // namespace

namespace {

// How a chip is handed on in one case of HandedOnLikeAFiling, and what it meets on the way.
struct HandOnCase {
    const char* name;
    bool listeners;      // both cells and the chip are listened to
    bool modifierThere;  // the new cell holds a modifier, filed after the chip's list
    bool chipThere;      // the new cell holds a chip already, which the one handed on replaces
    bool tempSwap;       // the chip is shown in another cell for a trial swap
    bool fromKilled;     // the old cell was killed
    bool sameCell;       // handed on to the cell it stands in
    bool goneListener;   // a handler that was disconnected before the move, holding a share
    bool linkedChip;     // the old cell lists another chip beside it
};

std::string CellName(const Slot* cell) { return cell ? cell->coordinate.ToString() : "none"; }

// Everything of a hand-on the board or a listener can see, in the order it is seen: each event
// with what the cells, the counts and the chip read then, and the state left after it.
std::vector<std::string> HandOnTrace(const HandOnCase& with, bool takeOn) {
    CellBoard board;
    // A killed cell of the board takes its chip with it: the killed one is a cell of no board.
    auto from = with.fromKilled ? std::make_shared<Slot>() : board.MakeSlot(0, 1);
    auto to = board.MakeSlot(0, 0);
    auto shownAt = board.MakeSlot(3, 3);
    if (with.modifierThere) board.Place<FakeModifier>(to);
    if (with.chipThere) board.Place<FakeChip>(to);
    auto chip = board.Place<FakeChip>(with.fromKilled ? board.MakeSlot(1, 1) : from);
    if (with.fromKilled) {
        chip->slotModule()->SetCenterSlot(from);
        from->LinkContent(chip);
        from->Kill();
    }
    if (with.linkedChip) from->LinkContent(board.Place<FakeChip>(board.MakeSlot(2, 2)));
    auto target = with.sameCell ? from : to;
    if (with.tempSwap) chip->TurnOnTempSwap(shownAt->GetTempModule());

    std::vector<std::string> trace;
    const BoardVersion* version = chip->boardVersion();
    const auto note = [&](const std::string& what) {
        std::string line = what + " version " + std::to_string(version->value()) + "/" +
                           std::to_string(version->contents()) + "/" + std::to_string(version->shifts()) + " stamps " +
                           std::to_string(from->changedAt()) + "," + std::to_string(to->changedAt()) + " places " +
                           std::to_string(chip->placeChanges()) + " cell " + CellName(chip->currentCell()) +
                           " current " + (to->CurrentContent() ? to->CurrentContent()->ClassName() : "none") + "," +
                           (from->CurrentContent() ? from->CurrentContent()->ClassName() : "none");
        for (const auto* cell : {from.get(), to.get()})
            for (const auto& item : cell->GetAllContent())
                line += " " + CellName(cell) + ":" + (item == chip ? "chip" : item->ClassName());
        trace.push_back(line);
    };
    platform::ConnectionList listening;
    if (with.listeners) {
        for (auto* cell : {from.get(), to.get()}) {
            listening += cell->onRemoveContent.connect([&, cell](const std::shared_ptr<SlotContent>& item, bool hint) {
                note("removed from " + CellName(cell) + (item == chip ? " chip" : " other") + (hint ? " hint" : ""));
            });
            listening += cell->onAddContent.connect([&, cell](const std::shared_ptr<SlotContent>& item, bool hint) {
                note("added to " + CellName(cell) + (item == chip ? " chip" : " other") + (hint ? " hint" : ""));
            });
        }
        listening += chip->OnChangedSlot.connect(
            [&](const std::shared_ptr<Slot>& cell) { note("chip changed cell to " + CellName(cell.get())); });
    }
    // A disconnected handler lets go of what it holds at the next raise that finds it.
    auto share = std::make_shared<int>(0);
    const std::weak_ptr<int> shared = share;
    if (with.goneListener) {
        from->onRemoveContent.connect([share](const std::shared_ptr<SlotContent>&, bool) {}).disconnect();
        to->onAddContent.connect([share](const std::shared_ptr<SlotContent>&, bool) {}).disconnect();
        chip->OnChangedSlot.connect([share](const std::shared_ptr<Slot>&) {}).disconnect();
    }
    share.reset();

    platform::LogCapture log;
    note("before");
    if (takeOn)
        target->TakeOn(*chip);
    else
        target->AddContent(chip, false);
    note("after");
    trace.push_back(std::string("the handlers' share ") + (shared.expired() ? "let go" : "kept"));
    for (const auto& entry : log.entries()) trace.push_back("log " + entry.text);
    return trace;
}

// The trace with each line's counts and stamps left out.
std::vector<std::string> WithoutCounts(std::vector<std::string> trace) {
    for (auto& line : trace) {
        const size_t from = line.find(" version ");
        const size_t to = line.find(" places ");
        if (from != std::string::npos && to != std::string::npos) line.erase(from, to - from);
    }
    return trace;
}

// The trace's line that starts with `start`, without its first word; empty for none.
std::string LineAfter(const std::vector<std::string>& trace, const char* start) {
    const auto found =
        std::find_if(trace.begin(), trace.end(), [&](const std::string& text) { return text.rfind(start, 0) == 0; });
    return found == trace.end() ? std::string() : found->substr(found->find(' '));
}

// The board's contents count and the old cell's stamp the trace's line read; empty for a line
// without them.
std::string ContentsAndStamp(const std::vector<std::string>& trace, const char* start) {
    unsigned long contents = 0;
    unsigned long stamp = 0;
    const std::string line = LineAfter(trace, start);
    if (std::sscanf(line.c_str(), " version %*u/%lu/%*u stamps %lu", &contents, &stamp) != 2) return std::string();
    return std::to_string(contents) + " " + std::to_string(stamp);
}

}  // namespace

// A cell that takes a chip on files it exactly as AddContent does, whichever way the chip stands:
// the same lists in the same order, the same stamps and counts, the same events heard with the
// same arguments at the same moments, the same log. A chip left in the cell it stands in alone is
// the one difference: the cell holds what it held, and its stamp and the board's contents count
// stand where the general filing would move them (the rests beside it read nothing that changed).
TEST(Slot, TakingAChipOnIsTheFilingOfAddContent) {
    const HandOnCase cases[] = {
        {"unheard into an empty cell", false, false, false, false, false, false, false, false},
        {"heard into an empty cell", true, false, false, false, false, false, false, false},
        {"heard past a modifier", true, true, false, false, false, false, false, false},
        {"unheard past a modifier", false, true, false, false, false, false, false, false},
        {"replacing a chip", true, false, true, false, false, false, false, false},
        {"shown elsewhere for a trial swap", true, false, false, true, false, false, false, false},
        {"from a killed cell", true, false, false, false, true, false, false, false},
        {"heard into its own cell", true, true, false, false, false, true, false, false},
        {"unheard into its own cell", false, false, false, false, false, true, false, false},
        {"into its own cell beside another chip", true, false, false, false, false, true, false, true},
        {"out of a cell beside another chip", true, false, false, false, false, false, false, true},
        {"with handlers gone", false, false, false, false, false, false, true, false},
        {"into its own cell with handlers gone", false, false, false, false, false, true, true, false},
    };
    for (const auto& with : cases) {
        SCOPED_TRACE(with.name);
        const auto filed = HandOnTrace(with, false);
        const auto takenOn = HandOnTrace(with, true);
        if (with.sameCell && !with.linkedChip) {
            EXPECT_EQ(WithoutCounts(takenOn), WithoutCounts(filed));
            EXPECT_EQ(ContentsAndStamp(takenOn, "after"), ContentsAndStamp(takenOn, "before"));
            EXPECT_NE(ContentsAndStamp(filed, "after"), ContentsAndStamp(filed, "before"));
        } else {
            EXPECT_EQ(takenOn, filed);
        }
        // Each case is worth comparing only where the filing changed what the board reads.
        EXPECT_NE(LineAfter(filed, "before"), LineAfter(filed, "after"));
    }
}

}  // namespace velmora_test
