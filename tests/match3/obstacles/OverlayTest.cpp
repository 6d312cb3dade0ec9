// Covers over the piece of a cell: which hit reasons break an overlay, its cell standing still
// for the frame it goes, its joining identity, and the layered chip blocker that follows its
// chip wherever the chip falls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/obstacles/slot_layers/Chip_Blocker.h"
#include "match3/obstacles/slot_layers/Overlay.h"
#include "tests/match3/obstacles/ObstacleBoard.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

// Each breaking hit below is expected to earn exactly this, so a score of 0 means the overlay
// refused the hit.
constexpr int32_t kOverlayScore = 10;
// The reason's own number serves as a mask with one bit set. The join test further down relies on
// the same bit: masks 1 and 7 hold it, 6 and 0 do not.
constexpr int32_t kMatchingOnly = static_cast<int32_t>(HitReason::Matching);

// Puts overlays on an already built board by hand, so a test can choose the mask and the cell
// without spelling the overlay out in the drawing. OverlayRecord has to come before PlaceOverlay
// where a test needs its mask, because the overlay takes its mask from the record.
struct Overlays : ObstacleBoard {
    // The test's own overlay record, taking only the reasons of `mask`.
    void OverlayRecord(int32_t mask) {
        auto record = AddRecord<dataholders::OverlayData>();
        // The field has the type of a single reason, yet it carries a whole mask, hence the cast
        // from a plain integer.
        record->HitMask = static_cast<HitReason>(mask);
        record->DestroyableData = std::make_shared<dataholders::DestroyableData>();
        record->DestroyableData->ScoreReward = kOverlayScore;
    }
    // An overlay of the record, put over whatever the cell holds.
    std::shared_ptr<Overlay> PlaceOverlay(int x, int y) {
        auto overlay = Make<Overlay>("Overlay");
        // The overlay is made outside the board, so it gets the cell's position first, then joins
        // the field, and last the cell. After that the cell reports it as its current content, in
        // front of a chip that was there before.
        overlay->SetPosition(SlotAt(x, y)->position());
        field->AddContent(overlay);
        SlotAt(x, y)->AddContent(overlay, false);
        return overlay;
    }
};

// One cell is used per reason: the row has seven chips and the table seven entries, so the index
// of a case is also its x. A new case needs another chip in the drawing.
TEST_F(Overlays, AMatchingOnlyOverlayTakesMatchesAndReasonlessHitsAlone) {
    OverlayRecord(kMatchingOnly);
    ASSERT_NO_FATAL_FAILURE(Build("r g b r g b r"));
    struct Case {
        HitReason reason;
        bool breaks;
    };
    // Unknown breaks the overlay although the mask names Matching alone: a hit without a reason is
    // not filtered by the mask. SameColorMatching is a reason of its own and does not pass as
    // Matching.
    const std::vector<Case> cases{{HitReason::Unknown, true},           {HitReason::Matching, true},
                                  {HitReason::BombExplosion, false},    {HitReason::Reaction, false},
                                  {HitReason::Player, false},           {HitReason::Generator, false},
                                  {HitReason::SameColorMatching, false}};
    for (size_t x = 0; x < cases.size(); ++x) {
        const int cell = static_cast<int>(x);
        const auto chip = ContentAt<Chip>(cell, 0);
        const auto overlay = PlaceOverlay(cell, 0);
        // The points checked next mean something only if the overlay is what the cell offers to a
        // hit, so the case stops here if the chip is still in front.
        ASSERT_EQ(SlotAt(cell, 0)->GetCurrentContent(), overlay) << "an overlay files over the chip";
        const int32_t points = HitCell(cell, 0, cases[x].reason);
        SCOPED_TRACE("reason " + std::to_string(static_cast<int32_t>(cases[x].reason)));
        EXPECT_EQ(points, cases[x].breaks ? kOverlayScore : 0);
        EXPECT_EQ(overlay->destroying(), cases[x].breaks);
        EXPECT_TRUE(chip->IsAlive() && !chip->destroying()) << "the hit reaches the overlay alone";
    }
}

// Asks CanBeHit directly and delivers no hit, so one overlay can serve every row of the table,
// with its mask replaced before each question.
TEST_F(Overlays, TheMaskDecidesEveryReasonAndAnUnreadRecordTakesThemAll) {
    struct Case {
        int32_t mask;
        HitReason reason;
        bool accepted;
    };
    // Mask 6 is 2 + 4, so bit 1 is clear: Matching is refused while BombExplosion and Player pass.
    // Mask 0 refuses both reasons tried with it, yet Unknown still gets through.
    const std::vector<Case> cases{
        {HitReasonMask::Any, HitReason::Unknown, true},
        {HitReasonMask::Any, HitReason::BombExplosion, true},
        {HitReasonMask::Any, HitReason::SameColorMatching, true},
        {0, HitReason::Unknown, true},
        {0, HitReason::Matching, false},
        {0, HitReason::Player, false},
        {6, HitReason::BombExplosion, true},
        {6, HitReason::Player, true},
        {6, HitReason::Matching, false},
        {6, HitReason::Reaction, false},
    };
    AddRecord<dataholders::OverlayData>();
    ASSERT_NO_FATAL_FAILURE(Build("_"));
    const auto overlay = PlaceOverlay(0, 0);
    for (const auto& test : cases) {
        overlay->SetHitMask(test.mask);
        const HitContext hit(field->fieldContext, SlotAt(0, 0), test.reason);
        EXPECT_EQ(overlay->CanBeHit(hit), test.accepted)
            << "mask " << test.mask << ", reason " << static_cast<int32_t>(test.reason);
    }
    // With no record read, the mask starts with every bit set, so an overlay without data can be
    // broken by any reason instead of by none.
    EXPECT_EQ(Overlay().hitMask(), HitReasonMask::Any) << "before any record";
    EXPECT_EQ(Make<Overlay>("Box")->hitMask(), HitReasonMask::Any) << "a record of another class leaves every bit";
}

TEST_F(Overlays, AMatchBesideItBreaksItWithinItsMask) {
    OverlayRecord(kMatchingOnly);
    ASSERT_NO_FATAL_FAILURE(Build("r g"));
    const auto overlay = PlaceOverlay(0, 0);
    // The refused reason goes first. A broken overlay stays broken, so after the match the blast
    // could no longer show that it was ignored. Both hits name the neighbouring cell (1, 0), not
    // the overlay's own.
    overlay->OnNearHit(HitOf(1, 0, HitReason::BombExplosion));
    EXPECT_FALSE(overlay->destroying());
    overlay->OnNearHit(HitOf(1, 0, HitReason::Matching));
    EXPECT_TRUE(overlay->destroying());
}

TEST_F(Overlays, ABrokenOverlaysCellStaysLockedForExactlyOneFrame) {
    OverlayRecord(kMatchingOnly);
    ASSERT_NO_FATAL_FAILURE(Build("_ g"));
    const auto overlay = PlaceOverlay(0, 0);
    const auto cell = SlotAt(0, 0);
    ASSERT_EQ(HitCell(0, 0, HitReason::Matching), kOverlayScore);
    // Counting starts at the moment the cell has become empty, because the lock under test covers
    // the frame in which the overlay leaves.
    ASSERT_TRUE(RunUntil([&] { return !cell->GetCurrentContent(); }, 50));
    int lockedFrames = 0;
    // The lock is read before each frame runs. The first reading finds it set, that frame releases
    // it, and the other four readings find it clear, which gives 1. A lock held for two frames
    // would give 2.
    for (int frame = 0; frame < 5; ++frame) {
        if (cell->Locked) ++lockedFrames;
        Frame();
    }
    EXPECT_EQ(lockedFrames, 1);
    // The flag on the cell and the list of locks on the board have to be cleared together, so both
    // are checked.
    EXPECT_TRUE(field->slots->locks.empty());
    EXPECT_FALSE(overlay->IsAlive());
}

// The type an overlay reports depends on the Matching bit alone. Masks 1 and 7 contain it and give
// Overlay; 6 and 0 lack it and give the nested B_Overlay. Pieces that compare types will therefore
// join 1 with 7, but not 1 with 6.
TEST_F(Overlays, OverlaysJoinByWhetherMatchesBreakThemWhateverTheRestOfTheirMasks) {
    ASSERT_NO_FATAL_FAILURE(Build("_ _"));
    const auto joinKind = [](int32_t mask) {
        Overlay overlay;
        overlay.SetHitMask(mask);
        return overlay.GetType();
    };
    EXPECT_EQ(joinKind(1), joinKind(7));
    EXPECT_EQ(joinKind(6), joinKind(0));
    EXPECT_NE(joinKind(1), joinKind(6));
    EXPECT_EQ(joinKind(1), std::type_index(typeid(Overlay)));
    EXPECT_EQ(joinKind(6), std::type_index(typeid(Overlay::B_Overlay)));

    Overlay loose;
    EXPECT_EQ(loose.Coordinate(), int2::zero) << "in no cell";
    OverlayRecord(kMatchingOnly);
    // Cell (1, 0) is used because its coordinate differs from the zero a loose overlay reports, so
    // a coordinate that was never looked up would show.
    const auto placed = PlaceOverlay(1, 0);
    EXPECT_EQ(placed->Coordinate(), int2(1, 0));
    EXPECT_EQ(placed->GroupID(), 0);
    EXPECT_EQ(placed->GetField(), field.get());
}

// Adds the blocker's record before each test builds its board. A blocker of two layers pays 5 for
// the first hit and 20 for the one that destroys it, so the points tell which kind of hit took
// place.
struct ChipBlockers : ObstacleBoard {
    void SetUp() override {
        auto record = AddRecord<dataholders::Chip_BlockerData>();
        record->LayeredData = std::make_shared<dataholders::LayeredData>();
        record->LayeredData->LayersCount = 2;
        record->LayeredData->LayerScoreReward = 5;
        record->DestroyableData = std::make_shared<dataholders::DestroyableData>();
        record->DestroyableData->ScoreReward = 20;
    }
    std::shared_ptr<Chip_Blocker> BlockerAt(int x, int y) const { return ContentAt<Chip_Blocker>(x, y); }
    // The chip under whatever overlay the cell holds.
    std::shared_ptr<Chip> ChipAt(int x, int y) const { return SlotAt(x, y)->GetContent<Chip>(); }
};

// Row 0 is the bottom, so the red chip and its blocker start at (0, 2) over green and blue.
// Clearing (0, 1) and (0, 0) drops the chip two cells, and the blocker has to change cell as well
// as position.
TEST_F(ChipBlockers, ABlockerFollowsItsChipTwoCellsDownToItsPosition) {
    ASSERT_NO_FATAL_FAILURE(Build(R"(
        [rC]
        g
        b
    )",
                                  {{'C', {WithLayers("Chip_Blocker", 2)}}}));
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(FallAndSettle());
    const auto blocker = BlockerAt(0, 2);
    const auto red = ChipAt(0, 2);
    ASSERT_TRUE(blocker && red);
    // The blocker picks up its chip while frames run, so one more frame passes before the binding
    // is read; the same is done after the fall.
    ASSERT_NO_FATAL_FAILURE(Frame());
    EXPECT_EQ(blocker->chip(), red);
    EXPECT_EQ(blocker->colorInfo(), red->colorInfo());

    HitCell(0, 1);
    HitCell(0, 0);
    ASSERT_TRUE(RunUntil([&] { return ChipAt(0, 0) == red && red->IsAlive(); }, 300));
    ASSERT_TRUE(FallAndSettle());
    ASSERT_NO_FATAL_FAILURE(Frame());
    EXPECT_EQ(BlockerAt(0, 0), blocker) << "it stands over the chip again";
    EXPECT_EQ(BlockerAt(0, 2), nullptr) << "and has left its old cell";
    EXPECT_EQ(blocker->position(), red->position());
    EXPECT_EQ(SlotAt(0, 0)->GetCurrentContent(), blocker);
}

// The allowance is written anew by each call and equals the layers left: 2 before any hit, 1 after
// the first. The second hit pays the destroy reward of 20 rather than another 5.
TEST_F(ChipBlockers, EachHitTakesALayerFromTheBlockerAloneAndSeekingPiecesSendOnePerLayer) {
    ASSERT_NO_FATAL_FAILURE(Build("[rC] g", {{'C', {WithLayers("Chip_Blocker", 2)}}}));
    const auto blocker = BlockerAt(0, 0);
    const auto red = ChipAt(0, 0);
    ASSERT_TRUE(blocker && red);
    int32_t allowance = 0;
    EXPECT_TRUE(blocker->CanSlotBeTargeted(*SlotAt(0, 0), allowance));
    EXPECT_EQ(allowance, 2);
    EXPECT_EQ(HitCell(0, 0), 5);
    EXPECT_TRUE(blocker->CanSlotBeTargeted(*SlotAt(0, 0), allowance));
    EXPECT_EQ(allowance, 1);
    EXPECT_EQ(HitCell(0, 0), 20);
    EXPECT_TRUE(blocker->destroying());
    EXPECT_FALSE(blocker->CanBeTargeted());
    EXPECT_TRUE(red->IsAlive() && !red->destroying()) << "the chip under it kept all its points";
}

TEST_F(ChipBlockers, AnUnboundBlockerHasNoColourIgnoresRecolouringAndBindsTheChipThatArrives) {
    // C stands without a chip letter here, so the cell holds a blocker and nothing for it to bind
    // to.
    ASSERT_NO_FATAL_FAILURE(Build("C g", {{'C', {WithLayers("Chip_Blocker", 2)}}}));
    const auto blocker = BlockerAt(0, 0);
    ASSERT_TRUE(blocker);
    ASSERT_NO_FATAL_FAILURE(Frames(2));
    EXPECT_EQ(blocker->chip(), nullptr);
    EXPECT_EQ(blocker->colorInfo(), ItemColorInfo::None());
    // With no chip bound the colour is dropped: it reads back as none, not as the 2 just given.
    blocker->SetColorInfo(ItemColorInfo{ItemColor::Known, 2});
    EXPECT_EQ(blocker->colorInfo(), ItemColorInfo::None());

    const auto green = ContentAt<Chip>(1, 0);
    ASSERT_TRUE(green);
    // The chip is put into the blocker's cell by hand instead of falling there. The next frame
    // binds it, and from then on a recolouring is passed on to the chip.
    SlotAt(0, 0)->AddContent(green, false);
    ASSERT_NO_FATAL_FAILURE(Frame());
    EXPECT_EQ(blocker->chip(), green);
    blocker->SetColorInfo(ItemColorInfo{ItemColor::Known, 4});
    EXPECT_EQ(green->colorInfo(), (ItemColorInfo{ItemColor::Known, 4})) << "a recolouring reaches the bound chip";
}

}  // namespace
}  // namespace velmora_test
