// The moves a real board offers: which swaps and taps count, what each is worth, how repeated
// moves are told apart, the ranking that keeps moves apart by their pieces, and the board that
// has run out of moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/dataholders/CombinationData.h"
#include "match3/model/ports/Block.h"
#include "match3/model/ports/ICollectionGoal.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/SlotLayerBase.h"
#include "match3/model/slots/Slots.h"
#include "match3/rules/colors/ItemColorInfoExtensions.h"
#include "match3/rules/gameplay/MoveSearchScratch.h"
#include "match3/rules/hints/IContentRatingProvider.h"
#include "match3/rules/matching/MoveComparer.h"
#include "platform/base/Log.h"
#include "tests/support/PlayBoard.h"

namespace velmora_test {

namespace {

using namespace ombrix::gameplay::match3;

// A block that near hits reach: the goal items of these tests.
class Crate : public Block, public INearHitDestroyable {
public:
    platform::Enumerator Destroying() override { return nullptr; }
    int32_t scoreReward() const override { return 0; }
    void SetScoreReward(int32_t) override {}
    void OnNearHit(const std::shared_ptr<HitContext>&) override {}
    std::string ClassName() const override { return "Crate"; }
};

// A goal that wants every crate.
class CrateGoal : public ICollectionGoal, public IContentRatingProvider {
public:
    bool IsComplete() override { return false; }
    bool IsFailed() override { return false; }
    std::string GetFailReason() override { return {}; }
    void SetMissionForceComplete() override {}
    int32_t RateContent(SlotContent& content) override { return dynamic_cast<Crate*>(&content) ? 1 : 0; }
};

const AsciiTable powerUps{{'B', {Id("Bomb")}},      {'H', {Id("RocketH")}},
                          {'V', {Id("RocketV")}},   {'D', {Id("Disco")}},
                          {'P', {Id("Propeller")}}, {'U', {Colored("Chip", ItemColorInfoExtensions::Universal())}}};

using Pair = std::pair<int2, int2>;

struct MoveFinding : PlayBoard {
    void Start(const std::string& drawing, const std::vector<int2>& crates = {}) {
        ASSERT_NO_FATAL_FAILURE(Build(drawing, powerUps));
        for (const int2 at : crates) {
            auto crate = std::make_shared<Crate>();
            const auto slot = SlotAt(at.X(), at.Y());
            crate->SetPosition(slot->position());
            field->AddContent(crate);
            slot->AddContent(crate, false);
        }
        ASSERT_NO_FATAL_FAILURE(Play());
        ASSERT_TRUE(FallAndSettle());
    }
    void WantCrates() { gameplay->CollectionGoals.push_back(std::make_shared<CrateGoal>()); }

    std::vector<Move> All() {
        std::vector<Move> found;
        gameplay->FindMoves([&found](const Move& move) {
            found.push_back(move);
            return true;
        });
        return found;
    }
    // The swap between the two cells, in either order; fails the test when there is none.
    Move SwapOf(int2 a, int2 b) {
        for (const auto& move : All())
            if (!move.IsTap() && ((move.A == a && move.B == b) || (move.A == b && move.B == a))) return move;
        ADD_FAILURE() << "no swap " << a.ToString() << " - " << b.ToString();
        return {};
    }
    Move OnlyMoveAt(int2 a) {
        for (const auto& move : All())
            if (move.A == a) return move;
        ADD_FAILURE() << "no move at " << a.ToString();
        return {};
    }
    static std::set<Pair> Swaps(const std::vector<Move>& moves) {
        std::set<Pair> pairs;
        for (const auto& move : moves)
            if (!move.IsTap()) pairs.insert(move.A < move.B ? Pair{move.A, move.B} : Pair{move.B, move.A});
        return pairs;
    }
    std::vector<std::shared_ptr<SlotContent>> At(const std::vector<int2>& cells) const {
        std::vector<std::shared_ptr<SlotContent>> contents;
        for (const int2 at : cells) contents.push_back(ContentAt(at.X(), at.Y()));
        return contents;
    }

    HighlightScores scores;
};

struct SwapsCase {
    const char* board;
    std::set<Pair> swaps;
};
struct MoveFindingSwaps : MoveFinding, ::testing::WithParamInterface<SwapsCase> {};

// The swaps each board allows, worked out by hand; every board holds neighbours of one colour,
// which must never show up.
INSTANTIATE_TEST_SUITE_P(Boards, MoveFindingSwaps,
                         ::testing::Values(SwapsCase{"r r g r\ng b r b",
                                                     {{int2(2, 0), int2(2, 1)}, {int2(2, 1), int2(3, 1)}}},
                                           SwapsCase{"r g b\ng b r\nb r g", {}}, SwapsCase{"r r g g", {}}));

TEST_P(MoveFindingSwaps, OnlySwapsThatMakeAMatchAreMovesAndNeighboursOfOneColourNeverAre) {
    ASSERT_NO_FATAL_FAILURE(Start(GetParam().board));
    const auto moves = All();
    EXPECT_EQ(Swaps(moves), GetParam().swaps);
    EXPECT_EQ(moves.size(), GetParam().swaps.size()) << "no taps on a board without power-ups";
    for (const auto& move : moves) EXPECT_GE(move.potencial, 1);
    EXPECT_EQ(gameplay->IsThereAnyPotentialTurns(), !GetParam().swaps.empty());
}

TEST_F(MoveFinding, TheSearchStopsAtTheFirstMoveTheVisitorRefuses) {
    ASSERT_NO_FATAL_FAILURE(Start("r r g r\ng b r b"));
    int told = 0;
    const bool finished = gameplay->FindMoves([&told](const Move&) {
        ++told;
        return false;
    });
    EXPECT_FALSE(finished);
    EXPECT_EQ(told, 1);
    // The trial swap of the move is undone before it is told.
    EXPECT_EQ(Colours(), (std::vector<std::vector<int>>{{0, 0, 1, 0}, {1, 2, 0, 2}}));
    EXPECT_EQ(ContentAt(2, 1)->currentSlot(), SlotAt(2, 1));
}

TEST_F(MoveFinding, TheComparerTakesASwapEitherWayRoundAsOneMoveWithOneHash) {
    const MoveComparer comparer;
    const auto between = [](int2 a, int2 b) {
        Move move;
        move.A = a;
        move.B = b;
        return move;
    };
    const Move ab = between(int2(2, 3), int2(3, 3));
    const Move ba = between(int2(3, 3), int2(2, 3));
    const Move vertical = between(int2(2, 3), int2(2, 4));
    const Move tap = between(int2(2, 3), Move::TapB);
    const Move sameTap = between(int2(2, 3), Move::TapB);
    const Move nulls = between(int2::Null, int2::Null);
    EXPECT_TRUE(comparer.Equals(ab, ba));
    EXPECT_EQ(comparer.GetHashCode(ab), comparer.GetHashCode(ba));
    EXPECT_FALSE(comparer.Equals(ab, vertical));
    EXPECT_NE(comparer.GetHashCode(ab), comparer.GetHashCode(vertical));
    EXPECT_TRUE(comparer.Equals(tap, sameTap));
    EXPECT_EQ(comparer.GetHashCode(tap), comparer.GetHashCode(sameTap));
    EXPECT_FALSE(comparer.Equals(tap, ab));
    EXPECT_TRUE(comparer.Equals(nulls, between(int2::Null, int2::Null)));
    EXPECT_FALSE(comparer.Equals(&ab, nullptr));
    EXPECT_TRUE(comparer.Equals(nullptr, nullptr));
}

TEST_F(MoveFinding, AHorizontalFourScoresMakeRocketAndTwoMoreWhenItsNearHitsReachGoalItems) {
    // Swapping (2,1) down makes the middle row red; the crates above its ends take its near hits.
    const char* board = "_ _ _ _\nr r g r\ng b r b";
    ASSERT_NO_FATAL_FAILURE(Start(board, {int2(0, 2), int2(3, 2)}));
    const int2 a(2, 0);
    const int2 b(2, 1);
    EXPECT_EQ(SwapOf(a, b).potencial, scores.MakeRocket) << "without goals no crate counts";
    EXPECT_EQ(SwapOf(int2(2, 1), int2(3, 1)).potencial, scores.TripleMatch);

    WantCrates();
    const Move four = SwapOf(a, b);
    ASSERT_TRUE(four.solution);
    EXPECT_EQ(four.solution->contents.size(), 4u);
    EXPECT_EQ(four.potencial, scores.MakeRocket + 2 + 2);
    // The three-in-a-row the other swap makes reaches only the left crate.
    EXPECT_EQ(SwapOf(int2(2, 1), int2(3, 1)).potencial, scores.MostTargetHittingTripleMatch + 1);
}

struct PowerUpSwapCase {
    const char* board;
    int32_t potential;
};
struct MoveFindingPowerUpSwaps : MoveFinding, ::testing::WithParamInterface<PowerUpSwapCase> {};

const HighlightScores defaults;
INSTANTIATE_TEST_SUITE_P(
    Pairs, MoveFindingPowerUpSwaps,
    ::testing::Values(PowerUpSwapCase{"H V", defaults.RocketRocket}, PowerUpSwapCase{"B B", defaults.BombBomb},
                      PowerUpSwapCase{"D D", defaults.DiscoDisco}, PowerUpSwapCase{"D H", defaults.DiscoRocket},
                      PowerUpSwapCase{"P P", defaults.MissileMissile}, PowerUpSwapCase{"B H", defaults.BombRocket},
                      PowerUpSwapCase{"P B", defaults.MissileBomb}, PowerUpSwapCase{"P H", defaults.MissileRocket},
                      PowerUpSwapCase{"D r", MatchThreeGameplay::PlainPowerUpSwapPotential}));

TEST_P(MoveFindingPowerUpSwaps, SwapsOfTwoPowerUpsAndOfADiscoWithAChipAreMoves) {
    ASSERT_NO_FATAL_FAILURE(Start(GetParam().board));
    const Move swap = SwapOf(int2(0, 0), int2(1, 0));
    EXPECT_EQ(swap.potencial, GetParam().potential);
    ASSERT_TRUE(swap.solution);
    EXPECT_EQ(swap.solution->contents.size(), 2u);
    EXPECT_TRUE(gameplay->IsThereAnyPotentialTurns());
}

TEST_F(MoveFinding, ABombMixCountsTheGoalItemsItsCombinedBlastWouldReach) {
    ASSERT_NO_FATAL_FAILURE(Start("_ _\nB B", {int2(0, 1)}));
    EXPECT_EQ(SwapOf(int2(0, 0), int2(1, 0)).potencial, scores.BombBomb);
    WantCrates();
    EXPECT_EQ(SwapOf(int2(0, 0), int2(1, 0)).potencial, scores.BombBomb + 1);
}

TEST_F(MoveFinding, AMixTheContentStoreDoesNotHoldIsReportedOnceAndCountsNoGoalItems) {
    platform::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Start("_ _\nB B", {int2(0, 1)}));
    WantCrates();
    gameplay->mixes.insert(gameplay->mixes.begin(), dataholders::ChipMixRecipeData{"Bomb", "Bomb", "NoSuchMix"});
    for (int search = 0; search < 3; ++search) {
        EXPECT_EQ(SwapOf(int2(0, 0), int2(1, 0)).potencial, scores.BombBomb);
        EXPECT_TRUE(gameplay->IsThereAnyPotentialTurns());
    }
    EXPECT_EQ(log.count(platform::LogLevel::Error, "NoSuchMix"), 1u);
}

TEST_F(MoveFinding, APowerUpInACornerYieldsItsTapTwiceWhichTheComparerTakesAsOne) {
    ASSERT_NO_FATAL_FAILURE(Start("r H\ng b"));
    const auto moves = All();
    const int2 corner(1, 1);
    const auto taps =
        std::count_if(moves.begin(), moves.end(), [&](const Move& move) { return move.IsTap() && move.A == corner; });
    EXPECT_EQ(taps, 2);
    const auto hash = [](const Move& move) { return MoveComparer{}.GetHashCode(move); };
    const auto equal = [](const Move& x, const Move& y) { return MoveComparer{}.Equals(x, y); };
    std::unordered_set<Move, decltype(hash), decltype(equal)> distinct(moves.begin(), moves.end(), 8, hash, equal);
    EXPECT_EQ(distinct.size(), moves.size() - 1);
    for (const auto& move : moves) {
        if (move.IsTap()) {
            EXPECT_EQ(move.potencial, scores.RocketTap);
        }
    }
    // Its swaps with both neighbours are moves too.
    EXPECT_EQ(Swaps(moves), (std::set<Pair>{{int2(0, 1), int2(1, 1)}, {int2(1, 0), int2(1, 1)}}));
}

TEST_F(MoveFinding, ARocketThatReachesMoreGoalItemsWhereItStandsIsOfferedAsATap) {
    // The row rocket at (0,0) reaches the crates of its own row; swapped up it would reach none.
    ASSERT_NO_FATAL_FAILURE(Start("r g b\nH _ _", {int2(1, 0), int2(2, 0)}));
    WantCrates();
    const auto rocket = ContentAt(0, 0);
    for (const auto& move : All()) {
        EXPECT_EQ(move.A, int2(0, 0)) << "the rocket is the only piece that can move";
        EXPECT_TRUE(move.IsTap());
        EXPECT_EQ(move.B, Move::TapB);
        ASSERT_TRUE(move.solution);
        EXPECT_EQ(move.solution->contents, std::vector<std::shared_ptr<SlotContent>>{rocket});
    }
    // The swap that turned into a tap is rated as a swap that reaches goal items.
    std::set<int32_t> potentials;
    for (const auto& move : All()) potentials.insert(move.potencial);
    EXPECT_EQ(potentials, (std::set<int32_t>{scores.RocketTap + 2, scores.RocketTapOrSwipe + 2}));
}

TEST_F(MoveFinding, ARocketSwapThatReachesNoGoalItemStaysASwapAtRocketTap) {
    ASSERT_NO_FATAL_FAILURE(Start("r g b\nH y p"));
    WantCrates();
    const Move up = SwapOf(int2(0, 0), int2(0, 1));
    EXPECT_EQ(up.potencial, scores.RocketTap);
    ASSERT_TRUE(up.solution);
    EXPECT_EQ(up.solution->contents.size(), 2u);
}

TEST_F(MoveFinding, ADeadBoardHasNoMoveAndTheTurnLoopGoesOnToShuffleIt) {
    platform::LogCapture log;
    ASSERT_NO_FATAL_FAILURE(Start("r g b\ng b r\nb r g"));
    EXPECT_FALSE(gameplay->IsThereAnyPotentialTurns());
    EXPECT_TRUE(gameplay->GetTopMatchContents().empty());
    EXPECT_TRUE(gameplay->RankMoves().empty());
    ASSERT_TRUE(RunUntil([&] { return log.countAny("Shuffle participants count") > 0; }, 600))
        << "the wait processor never tried to shuffle";
    EXPECT_EQ(log.countAny("We can't make a move."), 1u);
}

TEST_F(MoveFinding, TheAnyMoveQuestionIsAnsweredFromTheLastSearchUntilTheBoardChanges) {
    ASSERT_NO_FATAL_FAILURE(Start("r r g r\ng b r b"));
    // As the turn loop asks it: every live piece counts as at rest, from a frame on.
    gameplay->SetState(LevelGameplay::State::LazyMatching, true);
    Frame();
    ASSERT_TRUE(gameplay->IsThereAnyPotentialTurns());
    const uint64_t searched = gameplay->anyMoveSearches();
    // The board rests: the frames after ask no search of it.
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        EXPECT_TRUE(gameplay->IsThereAnyPotentialTurns());
    }
    EXPECT_EQ(gameplay->anyMoveSearches(), searched) << "a resting board was searched again";
    // Both moves take the chip at (2, 1): without it the board has none, and the question is
    // asked of the board again.
    const auto slot = SlotAt(2, 1);
    slot->RemoveContent(slot->GetCurrentContent(), false);
    EXPECT_FALSE(gameplay->IsThereAnyPotentialTurns()) << "answered from the board before the change";
    EXPECT_EQ(gameplay->anyMoveSearches(), searched + 1);
    EXPECT_TRUE(All().empty());
}

TEST_F(MoveFinding, OfTwoMovesSharingAChipOnlyTheBetterAddsItsPieces) {
    ASSERT_NO_FATAL_FAILURE(Start("r r g r\ng b r b"));
    // The four made by swapping (2,1) down beats the three made by swapping it right: both use
    // the reds at (0,1) and (1,1).
    const auto ranked = gameplay->RankMoves();
    ASSERT_EQ(ranked.size(), 1u);
    EXPECT_EQ(Swaps(ranked), (std::set<Pair>{{int2(2, 0), int2(2, 1)}}));
    auto top = gameplay->GetTopMatchContents();
    auto expected = At({int2(0, 1), int2(1, 1), int2(2, 0), int2(3, 1)});
    std::sort(top.begin(), top.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(top, expected);
}

// The ranking's set of taken pieces: made with room for fewer than it is given, it must grow
// without losing one, hold no piece it was not given, tell a null piece apart from its empty
// places, and start empty again.
TEST_F(MoveFinding, TheRankingsTakenPiecesKeepEveryPieceAsTheSetGrowsAndANullOneApart) {
    ASSERT_NO_FATAL_FAILURE(Start("r g b r\ng b r g\nb r g b"));
    std::vector<const SlotContent*> pieces;
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x) pieces.push_back(ContentAt(x, y).get());
    ASSERT_EQ(std::set<const SlotContent*>(pieces.begin(), pieces.end()).size(), 12u);
    MoveSearchScratch::PieceSet taken;
    EXPECT_FALSE(taken.Contains(pieces[0])) << "a set never reset holds nothing";
    taken.Reset(1);
    // Ten pieces, one of them twice, fill the sixteen places past half: the set grows.
    for (size_t at = 0; at < 10; ++at) taken.Insert(pieces[at]);
    taken.Insert(pieces[3]);
    for (size_t at = 0; at < pieces.size(); ++at) EXPECT_EQ(taken.Contains(pieces[at]), at < 10) << "piece " << at;
    EXPECT_FALSE(taken.Contains(nullptr));
    taken.Insert(nullptr);
    EXPECT_TRUE(taken.Contains(nullptr));
    EXPECT_FALSE(taken.Contains(pieces[10]));
    taken.Reset(pieces.size());
    EXPECT_FALSE(taken.Contains(nullptr));
    for (const SlotContent* piece : pieces) EXPECT_FALSE(taken.Contains(piece));
}

// The ids the recipes name, gathered anew for each search into entries kept from the last one:
// an id of an earlier search's recipes is named no more, and an id that shares its bit with a
// named one (one length, the same end letters) is told apart by its letters.
TEST(MoveSearchNames, EachSearchNamesOnlyTheIdsItsOwnRecipesGave) {
    MoveSearchScratch scratch;
    ASSERT_EQ(MoveSearchScratch::IdBit("Bomb"), MoveSearchScratch::IdBit("Boob"));
    scratch.ClearMixIds();
    for (const char* id : {"Bomb", "RocketH", "Bomb", "Disco"}) scratch.AddMixId(id);
    EXPECT_EQ(scratch.mixIdCount, 3u) << "an id two recipes name is gathered once";
    EXPECT_TRUE(scratch.NamesId("Bomb"));
    EXPECT_TRUE(scratch.NamesId("RocketH"));
    EXPECT_FALSE(scratch.NamesId("Boob"));
    EXPECT_FALSE(scratch.NamesId("Chip"));
    scratch.ClearMixIds();
    scratch.AddMixId("RocketV");
    EXPECT_TRUE(scratch.NamesId("RocketV"));
    for (const char* id : {"Bomb", "RocketH", "Disco"}) EXPECT_FALSE(scratch.NamesId(id)) << id;
}

// A move as the search hands it over: its cells, its rating and the pieces it uses.
struct Seen {
    int2 a;
    int2 b;
    int32_t potential;
    std::vector<std::shared_ptr<SlotContent>> pieces;
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> Described(const std::vector<Move>& moves) {
    std::vector<Seen> seen;
    for (const auto& move : moves)
        seen.push_back({move.A, move.B, move.potencial,
                        move.solution ? move.solution->contents : std::vector<std::shared_ptr<SlotContent>>{}});
    return seen;
}

// The search with and without its pre-test of plain pairs, on one board in one frame: the
// pre-test may only turn away pairs that make no move, so both must hand over the same moves
// in the same order, and rank them alike.
struct PreTestCheck : MoveFinding {
    void ExpectSameWithAndWithoutPreTest() {
        gameplay->SetPlainPairPreTest(false);
        const auto slow = Described(All());
        const auto slowRanked = Described(gameplay->RankMoves());
        const auto slowTaken = gameplay->GetTopMatchContents();
        gameplay->SetPlainPairPreTest(true);
        EXPECT_EQ(Described(All()), slow);
        EXPECT_EQ(Described(gameplay->RankMoves()), slowRanked);
        EXPECT_EQ(gameplay->GetTopMatchContents(), slowTaken);
    }
};

// The rating of each trial swap on the colour grid, with nothing moved, and on the board with the
// pieces shown in each other's cells: the same moves in the same order with the same ratings and
// pieces, ranked alike.
void ExpectSameOnColoursAsOnTheBoard(MoveFinding& board) {
    auto& mode = *board.gameplay;
    mode.SetTrialOnColours(false);
    const auto onBoard = Described(board.All());
    const auto onBoardRanked = Described(mode.RankMoves());
    const auto onBoardTaken = mode.GetTopMatchContents();
    mode.SetTrialOnColours(true);
    EXPECT_EQ(Described(board.All()), onBoard);
    EXPECT_EQ(Described(mode.RankMoves()), onBoardRanked);
    EXPECT_EQ(mode.GetTopMatchContents(), onBoardTaken);
}

struct PreTestCase {
    const char* name;
    const char* board;
    bool squares = true;
    bool offersMove = true;
};
struct MoveFindingPreTest : PreTestCheck, ::testing::WithParamInterface<PreTestCase> {};

// Each board has one way for the moved chip to line up or close a square at its new cell, in
// either direction of the search; each of these boards also holds pairs that make nothing. On
// the last two a swap lines up at both its cells, a line of four or more at one and of three at
// the other. The
// two boards with a universal chip offer no move on this board; they keep the pairs beside it
// in the comparison.
INSTANTIATE_TEST_SUITE_P(
    Boards, MoveFindingPreTest,
    ::testing::Values(PreTestCase{"AheadOnTheSwapAxis", "r r g r\ng b y b"},
                      PreTestCase{"AheadOnTheVerticalAxis", "r g\nr b\ng y\nr b"},
                      PreTestCase{"OneOnEachSideAcross", "g r y\nr g b\ng b y"},
                      PreTestCase{"TwoAboveAcross", "r b y\nr g b\ng r y"},
                      PreTestCase{"TwoBelowAcross", "g r y\nr g b\nr b y"},
                      PreTestCase{"SquareAheadAndAbove", "r r b\nr g r\ng b y"},
                      PreTestCase{"SquareAheadAndBelow", "g b y\nr g r\nr r b"},
                      PreTestCase{"SquareWhereSquaresDoNotMatch", "r r b\nr g r\ng b y", false},
                      PreTestCase{"TwoChipsOfOneColour", "r r g\nb y r"},
                      PreTestCase{"UniversalPartner", "r r b U\ng y g y", true, false},
                      PreTestCase{"UniversalNeighbour", "U r g b\nb y r y", true, false},
                      PreTestCase{"PowerUpsAmongChips", "r H g r\ng r B b\ny D r y"},
                      PreTestCase{"BothCellsMatchTheFirstBetter", "b r g y b\ny r y g y\nr g r g g\nb r b y r"},
                      PreTestCase{"BothCellsMatchTheSecondBetter", "b y g r b\ny g y r y\ng g r g r\nb y b r r"}),
    [](const ::testing::TestParamInfo<PreTestCase>& tested) { return std::string(tested.param.name); });

TEST_P(MoveFindingPreTest, FindsAndRanksTheSameMovesAsTheFullTrialOfEveryPair) {
    ASSERT_NO_FATAL_FAILURE(Start(GetParam().board));
    gameplay->squaresMatch = GetParam().squares;
    ASSERT_NO_FATAL_FAILURE(ExpectSameWithAndWithoutPreTest());
    gameplay->SetPlainPairPreTest(false);
    EXPECT_EQ(!All().empty(), GetParam().offersMove);
}

TEST_P(MoveFindingPreTest, RatesTheSameMovesOnTheColourGridAsOnTheBoard) {
    ASSERT_NO_FATAL_FAILURE(Start(GetParam().board));
    gameplay->squaresMatch = GetParam().squares;
    ASSERT_NO_FATAL_FAILURE(ExpectSameOnColoursAsOnTheBoard(*this));
}

// A visitor may change what the cells hold while the search goes on: the cells it read are read
// again, and the pre-test must not go on from what they held before. Here the first move's
// visit trades two chips between their cells (and the board is put back after each search):
// chips the search has not met yet, and chips of one colour that it met before the first move,
// whose cells then hold other pieces than the search read.
struct MidSearchTrade : PreTestCheck, ::testing::WithParamInterface<Pair> {};

INSTANTIATE_TEST_SUITE_P(Trades, MidSearchTrade,
                         ::testing::Values(Pair{int2(3, 3), int2(4, 3)}, Pair{int2(1, 0), int2(3, 0)},
                                           Pair{int2(0, 1), int2(2, 1)}),
                         [](const ::testing::TestParamInfo<Pair>& tested) {
                             const int2 a = tested.param.first;
                             const int2 b = tested.param.second;
                             return "Cells" + std::to_string(a.X()) + std::to_string(a.Y()) + "And" +
                                    std::to_string(b.X()) + std::to_string(b.Y());
                         });

TEST_P(MidSearchTrade, AVisitorThatTradesChipsMidSearchMeetsTheSameMovesWithAndWithoutThePreTest) {
    ASSERT_NO_FATAL_FAILURE(Start("r g b y r\ng r y r b\nr g r b y\nb y g y r"));
    // Plain names, not a structured binding: clang 14 does not let a lambda capture one.
    const int2 tradeA = GetParam().first;
    const int2 tradeB = GetParam().second;
    const auto trade = [&](int2 a, int2 b) {
        const auto slotA = SlotAt(a.X(), a.Y());
        const auto slotB = SlotAt(b.X(), b.Y());
        const auto chipA = slotA->GetCurrentContent();
        const auto chipB = slotB->GetCurrentContent();
        slotA->RemoveContent(chipA, false);
        slotB->RemoveContent(chipB, false);
        slotA->AddContent(chipB, false);
        slotB->AddContent(chipA, false);
    };
    const auto search = [&](bool preTest) {
        gameplay->SetPlainPairPreTest(preTest);
        std::vector<Move> found;
        gameplay->FindMoves([&](const Move& move) {
            if (found.empty()) trade(tradeA, tradeB);
            found.push_back(move);
            return true;
        });
        trade(tradeA, tradeB);
        return Described(found);
    };
    const auto slow = search(false);
    ASSERT_GE(slow.size(), 2u) << "moves are found after the trade";
    EXPECT_EQ(search(true), slow);
}

// The search pairs a cell with the neighbour its link names, and lets only chips that may be
// swapped trade places: a cut link (a wall) makes no pair, a link to a cell that is not beside it
// is followed as it stands, and a chip that may not be swapped swaps with nothing. The board
// offers the swaps (2,0)-(2,1) and (2,1)-(3,1) as drawn.
struct PairCase {
    const char* name;
    int2 cell;
    Side side;
    // The cell the link is turned to; none cuts it.
    std::optional<int2> linkedTo;
    bool unswapable = false;
    std::set<Pair> swaps;
};
struct MoveFindingPairs : PreTestCheck, ::testing::WithParamInterface<PairCase> {};

INSTANTIATE_TEST_SUITE_P(
    Links, MoveFindingPairs,
    ::testing::Values(PairCase{"CutUpward", int2(2, 0), Side::Top, std::nullopt, false, {{int2(2, 1), int2(3, 1)}}},
                      PairCase{
                          "CutRightward", int2(2, 1), Side::Right, std::nullopt, false, {{int2(2, 0), int2(2, 1)}}},
                      // Turned to a chip of its own colour: the swap the cell beside it offers is gone.
                      PairCase{"TurnedAway", int2(2, 1), Side::Right, int2(0, 0), false, {{int2(2, 0), int2(2, 1)}}},
                      PairCase{"Unswapable", int2(2, 1), Side::Right, int2(3, 1), true, {}}),
    [](const ::testing::TestParamInfo<PairCase>& tested) { return std::string(tested.param.name); });

TEST_P(MoveFindingPairs, FollowTheLinksAndTheSwapFlagAsTheFullTrialDoes) {
    ASSERT_NO_FATAL_FAILURE(Start("r r g r\ng b r b"));
    const PairCase& pair = GetParam();
    const auto from = SlotAt(pair.cell.X(), pair.cell.Y());
    from->SetNear(pair.side, pair.linkedTo ? SlotAt(pair.linkedTo->X(), pair.linkedTo->Y()) : nullptr);
    if (pair.unswapable) ContentAt(2, 1)->kinds().chip->swapable = false;
    ASSERT_NO_FATAL_FAILURE(ExpectSameWithAndWithoutPreTest());
    EXPECT_EQ(Swaps(All()), pair.swaps);
    gameplay->SetPlainPairPreTest(false);
    EXPECT_EQ(Swaps(All()), pair.swaps);
}

// A power-up's move takes a solution the ranking let go: it holds the two pieces and nothing of
// the match it was made for before.
TEST_F(MoveFinding, APowerUpSwapTakesALetGoSolutionWithNothingOfItsLastMatch) {
    ASSERT_NO_FATAL_FAILURE(Start("r r g r y\ng b r b B\nb y b g B"));
    for (int ranking = 0; ranking < 3; ++ranking) ASSERT_FALSE(gameplay->RankMoves().empty());
    const Move bombs = SwapOf(int2(4, 0), int2(4, 1));
    ASSERT_TRUE(bombs.solution);
    const Solution& made = *bombs.solution;
    EXPECT_EQ(made.contents, At({int2(4, 0), int2(4, 1)}));
    EXPECT_EQ(bombs.potencial, scores.BombBomb);
    EXPECT_TRUE(made.lined.empty());
    EXPECT_TRUE(made.square.empty());
    EXPECT_FALSE(made.combo.has_value());
    EXPECT_FALSE(made.bombData);
    EXPECT_FALSE(made.bombSlot);
    EXPECT_EQ(made.type, static_cast<SolutionType>(0));
    EXPECT_EQ(made.potential, 0);
    EXPECT_EQ(made.ID, 0);
    EXPECT_EQ(made.center, int2());
    EXPECT_EQ(made.colorInfo, ItemColorInfo());
}

// A square board of `size` cells a side, each drawn from `cells` by a generator seeded with `seed`.
std::string SeededDrawing(int seed, const std::string& cells, int size) {
    std::mt19937 random(static_cast<uint32_t>(seed));
    std::uniform_int_distribution<size_t> pick(0, cells.size() - 1);
    std::string drawing;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) drawing += cells[pick(random)];
        drawing += '\n';
    }
    return drawing;
}

// Seeded boards of few colours, with a universal chip and power-ups among them: many pairs of
// every shape, the edges of the board and gaps in it.
struct MoveFindingSeededBoards : PreTestCheck, ::testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Seeds, MoveFindingSeededBoards, ::testing::Range(0, 24));

TEST_P(MoveFindingSeededBoards, ThePreTestFindsAndRanksTheSameMovesAsTheFullTrial) {
    const std::string drawing = SeededDrawing(20261228 + GetParam(), "rgbyrgbyrgbyrgbyrgbyUHB._", 6);
    SCOPED_TRACE(drawing);
    ASSERT_NO_FATAL_FAILURE(Start(drawing));
    gameplay->squaresMatch = GetParam() % 3 != 0;
    ASSERT_NO_FATAL_FAILURE(ExpectSameWithAndWithoutPreTest());
}

TEST_P(MoveFindingSeededBoards, RateTheSameMovesOnTheColourGridAsOnTheBoard) {
    // Long runs of few colours: lines of four and five, crosses and squares beside lines.
    const std::string drawing = SeededDrawing(20261229 + GetParam(), "rrgbrrgbyrgbUHB._", 7);
    SCOPED_TRACE(drawing);
    ASSERT_NO_FATAL_FAILURE(Start(drawing));
    gameplay->squaresMatch = GetParam() % 3 != 0;
    ASSERT_NO_FATAL_FAILURE(ExpectSameOnColoursAsOnTheBoard(*this));
}

// The search keeps the colour grids and cells it read while the board stands, from one search
// and one frame to the next, and reads them anew after any change between two searches: after
// each change here the quick pass meets what the full trial of every pair meets on the board as
// changed. Each change but the layer's alters the moves the board offers.
struct GridChange {
    const char* name;
    void (*change)(MoveFinding& board);
    bool altersMoves = true;
};
struct KeptGrids : PreTestCheck, ::testing::WithParamInterface<GridChange> {};

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptGrids,
    ::testing::Values(
        GridChange{"TradedChips",
                   [](MoveFinding& board) {
                       const auto slotA = board.SlotAt(3, 3);
                       const auto slotB = board.SlotAt(4, 3);
                       const auto chipA = slotA->GetCurrentContent();
                       const auto chipB = slotB->GetCurrentContent();
                       slotA->RemoveContent(chipA, false);
                       slotB->RemoveContent(chipB, false);
                       slotA->AddContent(chipB, false);
                       slotB->AddContent(chipA, false);
                   }},
        GridChange{"RecolouredChip",
                   [](MoveFinding& board) { board.ContentAt(1, 1)->SetColorInfo(board.ContentAt(0, 1)->colorInfo()); }},
        GridChange{"RemovedChip",
                   [](MoveFinding& board) {
                       const auto slot = board.SlotAt(1, 1);
                       slot->RemoveContent(slot->GetCurrentContent(), false);
                   }},
        GridChange{"CutLink", [](MoveFinding& board) { board.SlotAt(0, 2)->SetNear(Side::Right, nullptr); }},
        GridChange{"LayeredBoard",
                   [](MoveFinding& board) {
                       auto layer = std::make_shared<SlotLayer>();
                       layer->Initialize(std::vector<std::shared_ptr<Slot>>{board.SlotAt(0, 0)});
                       board.field->interactionLayer = layer;
                   },
                   false}),
    [](const ::testing::TestParamInfo<GridChange>& tested) { return std::string(tested.param.name); });

TEST_P(KeptGrids, AreReadAnewAfterAChangeBetweenTwoSearches) {
    ASSERT_NO_FATAL_FAILURE(Start("r g b y r\ng r y r b\nr g r b y\nb y g y r"));
    const auto first = Described(All());
    ASSERT_FALSE(first.empty());
    const uint64_t reads = gameplay->gridReads();
    Frame();
    EXPECT_EQ(Described(All()), first);
    EXPECT_EQ(gameplay->gridReads(), reads) << "the grids of a board that stood still were read again";
    GetParam().change(*this);
    const auto quick = Described(All());
    EXPECT_EQ(gameplay->gridReads(), reads + 1);
    if (GetParam().altersMoves) {
        EXPECT_NE(quick, first) << "the change leaves the moves as they were";
    }
    gameplay->SetPlainPairPreTest(false);
    EXPECT_EQ(Described(All()), quick);
}

// A visitor that changes the board mid-search by a change that moves only the board's count (a
// chip recoloured: no content leaves its cell) leaves the next search to read the grids anew,
// whether it stopped the search or let it go on.
TEST_F(MoveFinding, AVisitorThatChangesTheBoardLeavesNoGridsToKeep) {
    ASSERT_NO_FATAL_FAILURE(Start("r g b y r\ng r y r b\nr g r b y\nb y g y r"));
    const auto recoloured = ContentAt(1, 1);
    const ItemColorInfo was = recoloured->colorInfo();
    const ItemColorInfo other = ContentAt(0, 1)->colorInfo();
    for (const bool stop : {true, false}) {
        SCOPED_TRACE(stop ? "stopped" : "went on");
        recoloured->SetColorInfo(was);
        ASSERT_FALSE(All().empty());
        const uint64_t reads = gameplay->gridReads();
        gameplay->FindMoves([&](const Move&) {
            recoloured->SetColorInfo(other);
            return !stop;
        });
        EXPECT_EQ(gameplay->gridReads(), reads) << "the board stood still until the visit";
        const auto quick = Described(All());
        EXPECT_EQ(gameplay->gridReads(), reads + 1);
        gameplay->SetPlainPairPreTest(false);
        EXPECT_EQ(Described(All()), quick);
        gameplay->SetPlainPairPreTest(true);
    }
}

// The ranking keeps the solutions of the moves it drops for its next search to fill again. The
// moves it hands out stay the caller's, untouched by later searches, and what it keeps holds no
// piece: the three the swap right makes is dropped for the four, and its reds are let go.
TEST_F(MoveFinding, ALaterRankingLeavesAnEarlierOnesMovesAsTheyWereAndKeepsNoPieceOfADroppedMove) {
    ASSERT_NO_FATAL_FAILURE(Start("r r g r\ng b r b"));
    const auto red = ContentAt(0, 1);
    ASSERT_TRUE(red);
    const long held = red.use_count();
    for (int search = 0; search < 3; ++search) {
        ASSERT_EQ(gameplay->RankMoves().size(), 1u);
        EXPECT_EQ(red.use_count(), held) << "search " << search;
    }
    const auto first = gameplay->RankMoves();
    const auto described = Described(first);
    ASSERT_EQ(described.size(), 1u);
    EXPECT_EQ(described.front().pieces.size(), 4u);
    const auto second = gameplay->RankMoves();
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NE(second.front().solution, first.front().solution);
    EXPECT_EQ(Described(first), described);
    EXPECT_EQ(first.front().solution->lined.size(), 4u);
}

// A search hands the solution of a move its visitor lets go to the next move it finds. A move the
// visitor keeps stays as it was met, and a solution made again from one let go carries nothing
// of its last match: a search after it meets the same moves with the same solutions.
TEST_P(MoveFindingSeededBoards, MovesKeptOrLetGoByTheVisitorCarryNothingOfAnother) {
    const std::string drawing = SeededDrawing(20261229 + GetParam(), "rrgbrrgbyrgbUHB._", 7);
    SCOPED_TRACE(drawing);
    ASSERT_NO_FATAL_FAILURE(Start(drawing));
    struct Met {
        Seen seen;
        std::vector<std::shared_ptr<SlotContent>> lined;
        std::vector<std::shared_ptr<SlotContent>> square;
        bool combo = false;
        const void* bomb = nullptr;
        SolutionType type = static_cast<SolutionType>(0);
        bool operator==(const Met&) const = default;
    };
    const auto met = [](const Move& move) {
        Met noted;
        noted.seen = Described({move}).front();
        if (move.solution) {
            noted.lined = move.solution->lined;
            noted.square = move.solution->square;
            noted.combo = move.solution->combo.has_value();
            noted.bomb = move.solution->bombData.get();
            noted.type = move.solution->type;
        }
        return noted;
    };
    std::vector<Met> first;
    std::vector<Move> kept;
    gameplay->FindMoves([&](const Move& move) {
        first.push_back(met(move));
        if (first.size() % 2 == 1) kept.push_back(move);
        return true;
    });
    ASSERT_GE(first.size(), 2u);
    for (size_t at = 0; at < kept.size(); ++at) EXPECT_EQ(met(kept[at]), first[2 * at]) << "kept move " << at;
    for (size_t at = 1; at < kept.size(); ++at)
        if (kept[at].solution) {
            EXPECT_NE(kept[at].solution, kept[at - 1].solution);
        }
    std::vector<Met> second;
    gameplay->FindMoves([&](const Move& move) {
        second.push_back(met(move));
        return true;
    });
    EXPECT_EQ(second, first);
}

}  // namespace

}  // namespace velmora_test
