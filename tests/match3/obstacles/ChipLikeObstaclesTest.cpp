// The chip-like obstacles on a real board: they fall and swap like chips but never line up,
// matches beside them and power-up pieces wear them layer by layer as each kind's reasons allow,
// and a shelled item whose level gives it layers outside its masks is brought back within them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChipLikeBoard.h"
#include "match3/obstacles/blocks/cell/BS_Match2.h"
#include "match3/obstacles/blocks/cell/B_Match3.h"
#include "match3/obstacles/blocks/cell/Match1.h"
#include "match3/obstacles/blocks/cell/Match2.h"
#include "match3/pieces/powerups/Bomb.h"
#include "match3/pieces/powerups/Rocket.h"
#include "platform/base/Log.h"

namespace velmora_test {

namespace {

using namespace ombrix::gameplay::match3;
using State = LevelGameplay::State;

struct ChipLike : ChipLikeBoard {
    // Builds and plays the board until its pieces rest.
    void Start(const std::string& drawing, const AsciiTable& table) {
        ASSERT_NO_FATAL_FAILURE(Build(drawing, table));
        ASSERT_NO_FATAL_FAILURE(Play());
        ASSERT_TRUE(FallAndSettle());
    }
    // The player's tap on a power-up: a hit of reason Player on its cell.
    void SetOff(int x, int y) { SlotAt(x, y)->Hit(HitOn(x, y, HitReason::Player)); }
    bool Gone(const std::weak_ptr<SlotContent>& item) const { return item.expired() || item.lock()->GetIsDestroyed(); }
};

TEST_F(ChipLike, AMatch1IsNoColourOfALineAndASwapBesideTwoRedsIsUndone) {
    ASSERT_NO_FATAL_FAILURE(Start(R"(
        M b y
        g r r
    )",
                                  {{'M', {Id("Match1")}}}));
    const auto item = ContentAt<Match1>(0, 1);
    ASSERT_TRUE(item && item->swapable) << "its record lets it be swapped";
    EXPECT_EQ(SlotAt(0, 1)->GetCurrentColor(), ItemColorInfo::None());
    gameplay->SwapByPlayer(SlotAt(0, 1), SlotAt(0, 0));
    ASSERT_TRUE(RunUntil([&] { return !HasFlag(gameplay->state(), State::Swapping); }, 100));
    ASSERT_TRUE(FallAndSettle());
    EXPECT_EQ(ContentAt(0, 1), item) << "no line: the swap went back";
    EXPECT_EQ(gameplay->turns, 0);
    EXPECT_FALSE(item->GetIsDestroyed());
}

// The cell is free for the pieces above while the item's destruction still runs: it leaves as
// its own part of the destruction starts, frames before the board lets go of it.
TEST_F(ChipLike, AMatchBesideAMatch1DestroysItAndItLeavesItsCellBeforeItsDestructionEnds) {
    ASSERT_NO_FATAL_FAILURE(Build(R"(
        g M b
        r r r
    )",
                                  {{'M', {Id("Match1")}}}));
    const std::weak_ptr<SlotContent> item = ContentAt(1, 1);
    ASSERT_NO_FATAL_FAILURE(Play());
    int left = -1, shown = -1, killed = -1;
    for (int frame = 0; frame < 200 && killed < 0; ++frame) {
        Frame();
        const auto alive = item.lock();
        if (left < 0 && (!alive || !alive->currentSlot())) left = frame;
        if (shown < 0 && !effects->names.empty() && effects->names.back() == "Match1Burst") shown = frame;
        if (!alive || alive->isKilled()) killed = frame;
    }
    ASSERT_GE(left, 0) << "the match beside it destroyed it";
    EXPECT_LT(left, killed);
    EXPECT_LE(left, shown) << "its effect shows where it was, after it left";
    EXPECT_GE(shown, 0);
}

TEST_F(ChipLike, AMatch2LosesOneLayerToAMatchBesideItAndTheNextMatchDestroysIt) {
    const auto item = StartAboveAMatch<Match2>(WithLayers("Match2", 2));
    ASSERT_TRUE(item) << "it fell into the matched row";
    EXPECT_EQ(item->layer(), 1);
    // Its crack, then the bursts of the three matched red chips.
    EXPECT_EQ(effects->names,
              (std::vector<std::string>{"Match2Crack", "MainChips_Destroy_Particle_Red",
                                        "MainChips_Destroy_Particle_Red", "MainChips_Destroy_Particle_Red"}));
    item->OnNearHit(HitOn(0, 0, HitReason::Matching));
    EXPECT_TRUE(item->GetIsDestroyed()) << "a second match beside it";
}

// Nothing in these kinds keeps the last hit: two matched chips beside one item in one match are
// two near hits, each worth a layer.
TEST_F(ChipLike, EveryNearHitOfOneMatchTakesALayer) {
    ASSERT_NO_FATAL_FAILURE(Build("M r\n_ _", {{'M', {WithLayers("Match2", 3)}}}));
    const auto item = ContentAt<Match2>(0, 1);
    const auto match = HitOn(0, 0, HitReason::Matching);
    item->OnNearHit(match);
    item->OnNearHit(match);
    EXPECT_EQ(item->layer(), 1);
}

TEST_F(ChipLike, AB_Match3StandsAMatchBesideItAndARocketThroughItDestroysIt) {
    const std::weak_ptr<SlotContent> item = StartAboveAMatch<B_Match3>(WithLayers("B_Match3", 1), Id("RocketH"));
    ASSERT_FALSE(item.expired()) << "it stood the match and fell into its row";
    ASSERT_TRUE(ContentAt<Rocket>(0, 0));
    SetOff(0, 0);
    EXPECT_TRUE(RunUntil([&] { return Gone(item); }, 100));
}

TEST_F(ChipLike, ABS_Match2StandsAMatchOnItsShellABombBreaksTheShellThenAMatchDestroysIt) {
    const auto item = StartAboveAMatch<BS_Match2>(WithLayers("BS_Match2", 2), Id("Bomb"));
    ASSERT_TRUE(item) << "it stood the match and fell into its row";
    ASSERT_TRUE(ContentAt<Bomb>(0, 0));
    EXPECT_EQ(item->layer(), 2) << "the match beside it does not reach through the shell";
    SetOff(0, 0);
    ASSERT_TRUE(RunUntil([&] { return item->layer() == 1; }, 100));
    EXPECT_FALSE(item->GetIsDestroyed());
    item->OnNearHit(HitOn(0, 0, HitReason::Matching));
    EXPECT_TRUE(item->GetIsDestroyed());
}

// Which reasons each kind takes, at each layer it may have.
TEST_F(ChipLike, EachKindTakesTheReasonsOfItsLayer) {
    ASSERT_NO_FATAL_FAILURE(Build("A B C D", {{'A', {Id("Match1")}},
                                              {'B', {WithLayers("B_Match3", 2)}},
                                              {'C', {WithLayers("BS_Match2", 2)}},
                                              {'D', {WithLayers("BS_Match2", 1)}}}));
    struct Case {
        int x;
        HitReason reason;
        bool taken;
    };
    const std::vector<Case> cases{
        {0, HitReason::Unknown, false},   {0, HitReason::Matching, true},           {0, HitReason::Reaction, true},
        {1, HitReason::Matching, false},  {1, HitReason::Reaction, true},           {1, HitReason::BombExplosion, true},
        {1, HitReason::Unknown, false},   {2, HitReason::Matching, false},          {2, HitReason::Reaction, false},
        {2, HitReason::Generator, false}, {2, HitReason::SameColorMatching, false}, {2, HitReason::BombExplosion, true},
        {2, HitReason::Player, true},     {3, HitReason::Matching, true},           {3, HitReason::Reaction, true},
        {3, HitReason::Unknown, false},
    };
    for (const auto& [x, reason, taken] : cases)
        EXPECT_EQ(ContentAt(x, 0)->CanBeHit(*HitOn(x, 0, reason)), taken)
            << "x " << x << ", reason " << static_cast<int>(reason);
}

TEST_F(ChipLike, SeekingPiecesMaySendOneFlightPerLayerAndNoDiscoPairsWithThem) {
    ASSERT_NO_FATAL_FAILURE(Build("A B", {{'A', {Id("Match1")}}, {'B', {WithLayers("Match2", 2)}}}));
    for (const auto& [x, flights] : std::vector<std::pair<int, int32_t>>{{0, 1}, {1, 2}}) {
        const auto item = ContentAt<Match1>(x, 0);
        int32_t allowed = 0;
        EXPECT_TRUE(item->CanBeTargeted());
        EXPECT_TRUE(item->CanSlotBeTargeted(*SlotAt(x, 0), allowed));
        EXPECT_EQ(allowed, flights) << "x " << x;
        EXPECT_FALSE(item->CanSwipeableWithDisco());
    }
}

TEST_F(ChipLike, ALayeredHitEarnsTheLayerRewardAndTheLastOneTheItemsReward) {
    ASSERT_NO_FATAL_FAILURE(Build("M", {{'M', {WithLayers("Match2", 2)}}}));
    const auto item = ContentAt<Match2>(0, 0);
    EXPECT_EQ(item->Hit(HitOn(0, 0, HitReason::BombExplosion)), LayerScore);
    EXPECT_EQ(item->Hit(HitOn(0, 0, HitReason::BombExplosion)), ItemScore);
    EXPECT_EQ(item->Hit(HitOn(0, 0, HitReason::BombExplosion)), 0) << "destroying: nothing more";
}

// A level that gives the shelled item more layers than it has masks, or none at all, would put
// an item on the board that nothing can hit.
TEST_F(ChipLike, AShelledItemsLayerIsBroughtWithinItsMasksAsItEntersPlay) {
    struct Case {
        int32_t given;
        int32_t kept;
        size_t logged;
    };
    const std::vector<Case> cases{{3, 2, 1}, {0, 1, 1}, {2, 2, 0}, {1, 1, 0}};
    AsciiTable table;
    std::string row;
    for (size_t i = 0; i < cases.size(); ++i) {
        const char letter = static_cast<char>('A' + i);
        table[letter] = {WithLayers("BS_Match2", cases[i].given)};
        row += letter;
    }
    platform::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Build(row, table));
    for (size_t x = 0; x < cases.size(); ++x) {
        const auto& [given, kept, logged] = cases[x];
        SCOPED_TRACE(given);
        const auto item = ContentAt<BS_Match2>(static_cast<int>(x), 0);
        EXPECT_EQ(item->layer(), kept);
        EXPECT_EQ(log.count(platform::LogLevel::Warning, "BS_Match2: layer " + std::to_string(given) +
                                                             " is outside its 2 hit masks; it takes hits at layer " +
                                                             std::to_string(kept)),
                  logged);
        EXPECT_TRUE(item->CanBeHit(*HitOn(static_cast<int>(x), 0, HitReason::BombExplosion)));
    }
}

}  // namespace

}  // namespace velmora_test
