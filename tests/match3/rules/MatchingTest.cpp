// The matching of a board: which matches a pass keeps, that they are matched together, the near
// hits they give, a match given up while a chip moves, and a played board that matches, refills
// and comes to rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "RulesBoard.h"
#include "core/random/QRandom.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/chips/PowerUpPort.h"
#include "match3/rules/matching/MatchingPool.h"
#include "match3/rules/ports/ILastInteractedBombChip.h"
#include "platform/base/Log.h"

namespace {

using namespace velmora_test;
using namespace ombrix::gameplay::match3;
using dataholders::CombinationType;
using velmora_test::AsciiField;
using velmora_test::AsciiLevel;
using velmora_test::Id;
using State = LevelGameplay::State;

// A box that counts the near hits it is given.
class NearHitBox : public Block, public INearHitDestroyable {
public:
    platform::Enumerator Destroying() override { return nullptr; }
    int32_t scoreReward() const override { return 0; }
    void SetScoreReward(int32_t) override {}
    void OnNearHit(const std::shared_ptr<HitContext>& hit) override { reasons.push_back(hit->reason); }
    std::string ClassName() const override { return "NearHitBox"; }

    std::vector<HitReason> reasons;
};

// What the board's hub reported of each match, and in which pass.
struct Matched {
    int pass;
    int32_t count;
    SolutionType type;
};

// A template because the two fixtures using it have different bases; the board needs no more than
// a field with events.
template <class Board>
struct Watch {
    // Call it after Build, which provides the field, and before play starts, or early passes go
    // uncounted. The listeners capture this object's address, so it has to stay in place while
    // they are connected.
    void Attach(Board& board) {
        matches = board.field->events->onMatch.Add([this] { ++passes; });
        solutions = board.field->events->onMatchSoultion.Add([this](MatchThreeGameplaySolution& solution) {
            matched.push_back({passes, solution.count(), solution.type});
        });
    }
    int passes = 0;
    std::vector<Matched> matched;
    platform::Connection matches, solutions;
};

// Plays drawings on the rules board with a replaceable combination table. The table is replaced
// between Build and play, because Build leaves the shipped record's rows in it.
struct Matches : RulesBoard {
    // Builds the drawing and plays it with the given table (none by default).
    void Play(const std::string& drawing, std::vector<Combination> rows = {}) {
        ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{drawing}})));
        gameplay->combinations = std::move(rows);
        field->AddContent(std::make_shared<NoGenerators>());
        watch.Attach(*this);
        // The qualified name is needed: the Play declared here hides the base's, so a bare Play()
        // would not compile.
        ASSERT_NO_FATAL_FAILURE(RulesBoard::Play());
    }
    // Needs a built board. Tests that use it call Build themselves, because the box has to stand
    // in its cell before the board is played or hit.
    std::shared_ptr<NearHitBox> PlaceBox(int x, int y) {
        auto box = std::make_shared<NearHitBox>();
        field->AddContent(box);
        SlotAt(x, y)->AddContent(box, false);
        return box;
    }
    Watch<Matches> watch;
};

TEST_F(Matches, TwoCrossingLinesAreOneCrossOfFive) {
    // The left column and the bottom row each hold three reds and share the corner (0,0), so the
    // cross counts 3 + 3 - 1 = 5 chips.
    ASSERT_NO_FATAL_FAILURE(Play("r g b\nr b g\nr r r"));
    ASSERT_TRUE(RunUntil([&] { return !watch.matched.empty(); }, 100));
    Frames(10);
    // The stand-in chips stay ready while they are destroyed, so later passes may see them
    // again; the first pass tells.
    const auto first = std::count_if(watch.matched.begin(), watch.matched.end(),
                                     [&](const Matched& m) { return m.pass == watch.matched[0].pass; });
    EXPECT_EQ(first, 1);
    EXPECT_EQ(watch.matched[0].count, 5);
    EXPECT_EQ(watch.matched[0].type, SolutionType::Cross);
}

TEST_F(Matches, TwoSeparateLinesAreMatchedInOnePass) {
    // The red row lies at the top left and the green column at the far right, with a column of
    // gaps between them. They share no chip, so neither can absorb the other.
    ASSERT_NO_FATAL_FAILURE(Play("r r r . g\nb g y . g\ny b r . g"));
    ASSERT_TRUE(RunUntil([&] { return watch.matched.size() >= 2; }, 100));
    ASSERT_EQ(watch.matched.size(), 2u);
    EXPECT_EQ(watch.matched[0].pass, watch.matched[1].pass);
    // The order within a pass is left open. If the first match is the row, the second has to be
    // the column; otherwise the first itself has to be the column.
    EXPECT_EQ(watch.matched[0].type == SolutionType::Horizontal ? watch.matched[1].type : watch.matched[0].type,
              SolutionType::Vertical);
}

TEST_F(Matches, ABoxBesideTwoMatchedChipsGetsTwoNearHits) {
    // The box goes into (1,1), inside the corner of the L. Its left neighbour (0,1) and lower
    // neighbour (1,0) are both matched, giving two hits; the corner (0,0) touches it only
    // diagonally and adds none.
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"r _ _\nr _ _\nr r r"}})));
    const auto box = PlaceBox(1, 1);
    gameplay->combinations.clear();
    field->AddContent(std::make_shared<NoGenerators>());
    watch.Attach(*this);
    ASSERT_NO_FATAL_FAILURE(RulesBoard::Play());
    ASSERT_TRUE(RunUntil([&] { return !watch.matched.empty(); }, 100));
    EXPECT_EQ(box->reasons, (std::vector<HitReason>{HitReason::Matching, HitReason::Matching}));
}

TEST_F(Matches, OnlyHitsOfTheMatchingKindsOnAChipGiveNearHits) {
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"_ _\ng b"}})));
    const auto box = PlaceBox(0, 1);
    gameplay->InitializeAsActive();
    struct Case {
        HitReason reason;
        size_t nearHits;
    };
    for (const Case& c :
         {Case{HitReason::Matching, 1}, Case{HitReason::Reaction, 1}, Case{HitReason::Generator, 1},
          Case{HitReason::Player, 0}, Case{HitReason::BombExplosion, 0}, Case{HitReason::SameColorMatching, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.reason));
        box->reasons.clear();
        // Creating the context is already the hit: nothing else happens between clearing the list
        // and reading it. The box stands directly above the chip at (0,0).
        HitContext hit(field->fieldContext, SlotAt(0, 0), c.reason);
        EXPECT_EQ(box->reasons.size(), c.nearHits);
    }
    box->reasons.clear();
    HitContext onBox(field->fieldContext, SlotAt(0, 1), HitReason::Matching);
    EXPECT_TRUE(box->reasons.empty()) << "a hit on a cell without a chip gives none";
    // The cells (0,0) and (1,0) are neighbours of each other, yet the answer names the box alone.
    // The empty cell above (1,0) adds nothing.
    EXPECT_EQ(gameplay->GetNearHits(std::vector<std::shared_ptr<Slot>>{SlotAt(0, 0), SlotAt(1, 0)}),
              (std::vector<std::shared_ptr<SlotContent>>{box}))
        << "neighbours inside the group are not listed";
}

TEST_F(Matches, AMatchWaitingForAMovingChipIsGivenUpWithItsHoldsAndFoundAgainLater) {
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"g b g\nr r r"}})));
    // The middle chip of the red line is marked as moving, so the line is found but cannot be
    // matched yet.
    ChipAt(1, 0)->isSwapping = true;
    gameplay->combinations.clear();
    field->AddContent(std::make_shared<NoGenerators>());
    watch.Attach(*this);
    ASSERT_NO_FATAL_FAILURE(RulesBoard::Play());
    ASSERT_TRUE(RunUntil([&] { return watch.passes >= 1; }, 100));
    EXPECT_GT(field->slots->currentLockCount, 0) << "the match holds its cells while it waits";
    // No further pass: what is left is the waiting match giving up.
    gameplay->SetState(State::MatchingAllowed, false);
    Frames(2);
    EXPECT_TRUE(watch.matched.empty()) << "nothing is matched while the chip moves";
    EXPECT_EQ(field->slots->currentLockCount, 0);
    // Giving up has to undo all that the waiting match took: the cell locks, the throwable flag of
    // its three cells and its pool ticket. Whatever stayed behind would keep the board from
    // resting.
    for (int x = 0; x < 3; ++x) EXPECT_TRUE(SlotAt(x, 0)->CanThrowable) << x;
    const auto pool = MatchingPool::Get(field->fieldContext);
    // The ticket is looked up by its source text, so tickets held by other operations do not
    // matter here.
    EXPECT_EQ(pool->GetDebugLog().find("MatchThreeGameplay_MatchSolution"), std::string::npos) << pool->GetDebugLog();
    ASSERT_TRUE(ChipAt(1, 0));

    // The chip is freed before passes are allowed again, so the next pass meets a line that is
    // ready.
    ChipAt(1, 0)->isSwapping = false;
    gameplay->SetState(State::MatchingAllowed, true);
    ASSERT_TRUE(RunUntil([&] { return !watch.matched.empty(); }, 100)) << "a later pass finds it again";
    EXPECT_EQ(watch.matched[0].count, 3);
    ASSERT_TRUE(RunUntil([&] { return pool->IsEmpty() && HasFlag(gameplay->state(), State::MatchingStable); }, 100));
}

// A pass that has ended hands the solutions it made back to the search: the next search that finds
// a match makes it of one of them, with nothing left of the match it served.
TEST_F(Matches, AnEndedPassHandsItsSolutionsToTheNextSearchAsNew) {
    ASSERT_NO_FATAL_FAILURE(Play("g b g\nr r r"));
    // Kept to recognise the object by its address later; the test does not read through it.
    const MatchThreeGameplaySolution* served = nullptr;
    const auto kept = field->events->onMatchSoultion.Add([&](MatchThreeGameplaySolution& solution) {
        if (served == nullptr) served = &solution;
        // While a solution is being served it has an id and a cell for its power-up. These are the
        // very fields that must be back to zero and empty when the search hands the object out
        // again.
        EXPECT_NE(solution.ID, 0);
        EXPECT_TRUE(solution.bombSlot);
    });
    ASSERT_TRUE(RunUntil([&] { return served != nullptr; }, 100));
    // No further pass: the one that matched ends.
    gameplay->SetState(State::MatchingAllowed, false);
    const auto& spares = gameplay->_spareSolutions;
    ASSERT_TRUE(RunUntil(
        [&] {
            return std::any_of(spares.begin(), spares.end(), [&](const auto& spare) { return spare.get() == served; });
        },
        20))
        << "the matched solution is kept for the search";
    // The stand-in chips stay in their cells, ready: the search finds the line again.
    const auto again = gameplay->FindSolutions();
    // The one red line yields three solutions from FindSolutions, and each of them holds the same
    // three chips. Code that uses the raw result must expect such duplicates.
    ASSERT_EQ(again.size(), 3u);
    EXPECT_TRUE(
        std::any_of(again.begin(), again.end(), [&](const auto& solution) { return solution.get() == served; }));
    for (const auto& solution : again) {
        EXPECT_EQ(solution->ID, 0);
        EXPECT_FALSE(solution->bombSlot);
        ASSERT_EQ(solution->contents.size(), 3u);
        for (int x = 0; x < 3; ++x)
            EXPECT_NE(std::find(solution->contents.begin(), solution->contents.end(), ChipAt(x, 0)),
                      solution->contents.end())
                << x;
    }
}

// ---- the real pieces ----

// A power-up the test registers under the class name the shipped "Bomb" record gives.
class TestPowerUp : public Chip, public IColored, public IDestroyable, public BombChipBase {
public:
    // The qualified call reads the colour stored in SlotContent. Without the qualifier the method
    // would call itself without end.
    ItemColorInfo colorInfo() const override { return SlotContent::colorInfo(); }
    void SetColorInfo(ItemColorInfo value) override { SlotContent::SetColorInfo(value); }
    platform::Enumerator Destroying() override { return nullptr; }
    int32_t scoreReward() const override { return 0; }
    void SetScoreReward(int32_t) override {}
    bool CanHitUnderCollectOnHit() const override { return false; }
    std::string ClassName() const override { return "TestPowerUp"; }
};

// The board with the real chips and falling rules, and a test power-up behind "Bomb".
struct RealBoard : velmora_test::PlayBoard {
    RealBoard() {
        // The class must be registered before a match needs it, because the power-up is created
        // from the name in the combination row.
        LevelContentTypes::Register<TestPowerUp>("Bomb");
        LevelContent::ResetStorage();
        // A fixed seed makes the random draws repeat from run to run. The destructor resets the
        // generator, so later tests do not inherit it.
        brintel::utilities::QRandom::SeedMain(7);
    }
    ~RealBoard() override { brintel::utilities::QRandom::ResetMain(); }
    // Builds the board, swaps in the table and connects the listeners, but does not play. Tests
    // use the gap between Start and Play to prepare chips or take handles to them.
    void Start(const std::string& drawing, std::vector<Combination> rows, const velmora_test::AsciiTable& table = {}) {
        ASSERT_NO_FATAL_FAILURE(Build(drawing, table));
        gameplay->combinations = std::move(rows);
        watch.Attach(*this);
        emitted = field->events->onEmitBomb.Add([this](Chip& chip, Slot& slot) {
            // A chip of another class is stored as null, not skipped. The test can then tell a
            // wrong class from a power-up that was not made at all.
            bombs.push_back(dynamic_cast<TestPowerUp*>(&chip));
            bombCells.push_back(slot.coordinate);
        });
    }
    Watch<RealBoard> watch;
    std::vector<TestPowerUp*> bombs;
    std::vector<int2> bombCells;
    platform::Connection emitted;
};

TEST_F(RealBoard, ALineOfFourMakesItsPowerUpOnThePieceTouchedLastInTheMatchsColour) {
    ASSERT_NO_FATAL_FAILURE(Start("g b y g\nb y g b\nr r r r", {{"Bomb", CombinationType::Lined, 4, 0}}));
    // The time is set 1000 microseconds ahead of the clock to make this piece the latest touched.
    // The power-up must then appear at (2,0), whichever cell the line would otherwise give.
    ContentAt(2, 0)->lastInteractionTime = platform::ambientClock().wallMicros() + 1000;  // the swapped piece
    // The swapped piece was swapped with a power-up, which the new one is to remember.
    const auto earlier = std::make_shared<TestPowerUp>();
    const auto swapped = ContentAt<ILastInteractedBombChip>(2, 0);
    ASSERT_TRUE(swapped) << "an ordinary chip remembers the power-up swapped beside it";
    swapped->SetLastInteractedBombChip(earlier);
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(RunUntil([&] { return !bombs.empty(); }, 100));
    ASSERT_EQ(bombs.size(), 1u);
    ASSERT_TRUE(bombs[0]) << "the power-up is the class its record names";
    EXPECT_EQ(bombCells[0], int2(2, 0));
    EXPECT_EQ(bombs[0]->colorInfo(), ItemColorInfo::ByID(0));
    EXPECT_EQ(bombs[0]->emitType, SlotContent::EmitType::Matching);
    EXPECT_NE(bombs[0]->solutionID, 0);
    // The class has several bases, which may lie at different addresses inside the object. The
    // cast picks the base that the cell's pointer uses, so the two can be compared; the next check
    // does the same for BombChipBase.
    EXPECT_EQ(ContentAt(2, 0).get(), static_cast<SlotContent*>(bombs[0]));
    EXPECT_EQ(bombs[0]->LastInteractedBombChip().get(), static_cast<BombChipBase*>(earlier.get()));
    ASSERT_EQ(watch.matched.size(), 1u);
    EXPECT_EQ(watch.matched[0].count, 4);
}

TEST_F(RealBoard, APowerUpWhoseClassIsUnknownIsReportedAndTheMatchGoesOn) {
    platform::LogCapture log;
    // The propeller's record stays; its class is taken away for this board (the fixture puts
    // the classes back).
    auto kinds = LevelContentTypes::Snapshot();
    // Removing the class but not the record separates the two lookups: the combination row is
    // still valid, and the failure comes when the chip is to be created.
    std::erase_if(kinds, [](const LevelContentTypes::Entry& entry) { return entry.name == "Propeller"; });
    LevelContentTypes::Restore(std::move(kinds));
    ASSERT_NO_FATAL_FAILURE(Start("g b y g\nb y g b\nr r r r", {{"Propeller", CombinationType::Lined, 4, 0}}));
    // A weak handle, so that the test does not itself keep the chip alive. An expired handle and a
    // chip no longer alive both count as destroyed.
    const std::weak_ptr<SlotContent> matchedChip = ContentAt(0, 0);
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(RunUntil([&] { return !watch.matched.empty(); }, 100));
    ASSERT_TRUE(RunUntil([&] { return matchedChip.expired() || !matchedChip.lock()->IsAlive(); }, 100));
    EXPECT_TRUE(bombs.empty());
    EXPECT_EQ(log.count(platform::LogLevel::Exception,
                        "EXCEPTION! MatchThreeGameplay_MatchSolution: no power-up class 'Propeller'"),
              1u);
    // The failed power-up must not leave the match's ticket open, or the pool would not empty and
    // the board would stay unstable.
    EXPECT_TRUE(RunUntil([&] { return MatchingPool::Get(field->fieldContext)->IsEmpty(); }, 100));
}

TEST_F(RealBoard, AReadyLineIsMatchedAndTheBoardRefillsAndComesToRest) {
    // The top row holds the generators at y = 3, with the nine chip cells below at y = 0 to 2. The
    // red line to be matched is at y = 0.
    ASSERT_NO_FATAL_FAILURE(Start("G G G\ng b g\nb g y\nr r r", {}, {{'G', {Id("DefaultChipGenerator")}}}));
    std::vector<std::weak_ptr<SlotContent>> line;
    for (int x = 0; x < 3; ++x) line.push_back(ContentAt(x, 0));
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(RunUntil([&] { return !watch.matched.empty(); }, 100));
    EXPECT_EQ(watch.matched[0].count, 3);
    const auto gone = [&] {
        for (const auto& chip : line)
            if (const auto alive = chip.lock(); alive && alive->IsAlive()) return false;
        return true;
    };
    ASSERT_TRUE(RunUntil(gone, 100)) << "the matched chips are destroyed";
    // Full cells alone do not mean rest: chips may still be falling or a match may be open. So a
    // chip in each of the nine cells, settled chips, a stable state and an empty pool are required
    // at the same moment. The loop stops at y = 2 and leaves out the generators.
    const auto rested = [&] {
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                if (!ContentAt<Chip>(x, y)) return false;
        return Settled() && gameplay->IsStable() && MatchingPool::Get(field->fieldContext)->IsEmpty();
    };
    // The limit is larger than for a single match because refilled chips can form new lines, and
    // those must also be matched and refilled before the board rests.
    ASSERT_TRUE(RunUntil(rested, 600)) << "the board never refilled and came to rest: " << ToString(gameplay->state());
    EXPECT_FALSE(gameplay->IsThereAnySolutions()) << "a board at rest holds no match";
    EXPECT_GE(watch.passes, 1);
}

}  // namespace
