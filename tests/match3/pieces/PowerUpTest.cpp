// The power-up pieces on a real board: the area bomb's square and diamond, the rockets' lines
// step by step, chains delayed by 0.2 s, the combinations of two swapped pieces and their centre,
// the piece a swapped power-up's own match created, and the holds every blast gives back however
// it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "match3/model/hits/HitContext.h"
#include "match3/model/slots/Slot.h"
#include "match3/model/slots/Slots.h"
#include "match3/pieces/powerups/Bomb.h"
#include "match3/pieces/powerups/BombReactionTracker.h"
#include "match3/pieces/powerups/Rocket.h"
#include "match3/rules/matching/MatchingPool.h"
#include "match3/runtime/space/SpaceTime.h"
#include "tests/support/PlayBoard.h"

namespace velmora_test {
namespace {

using m3::int2;

using Cells = std::set<std::pair<int, int>>;

// The cells marked 'x' in a drawing, top row first, as the boards are drawn.
Cells Marked(const std::string& drawing) {
    std::vector<std::string> rows;
    std::istringstream lines(drawing);
    for (std::string line; std::getline(lines, line);) {
        std::string cells;
        for (const char c : line)
            if (c != ' ' && c != '\t') cells += c;
        if (!cells.empty()) rows.push_back(cells);
    }
    Cells marked;
    for (size_t row = 0; row < rows.size(); ++row)
        for (size_t x = 0; x < rows[row].size(); ++x)
            if (rows[row][x] == 'x') marked.insert({static_cast<int>(x), static_cast<int>(rows.size() - 1 - row)});
    return marked;
}

const AsciiTable powerUpTestTable{{'B', {Id("Bomb")}}, {'H', {Id("RocketH")}}, {'V', {Id("RocketV")}}};

// What one hit reached, seen at the end of the frame it came in.
struct Reached {
    float time;
    m3::MixHitType kind;
    // The piece that drove it, as an identity only: it may be gone by the time it is compared.
    const void* driver;
};

struct PowerUps : PlayBoard {
    void BuildBoard(const std::string& drawing) {
        ASSERT_NO_FATAL_FAILURE(Build(drawing, powerUpTestTable));
        tracker = instantiator->tryResolve<m3::BombReactionTracker>();
        ASSERT_TRUE(tracker);
    }
    float Now() const { return field->slots->time() ? field->slots->time()->AbsoluteTime : 0.0f; }
    // The player's tap on a piece: a hit of reason Player on its slot.
    void SetOff(int x, int y) {
        SlotAt(x, y)->Hit(std::make_shared<m3::HitContext>(field->fieldContext, SlotAt(x, y), m3::HitReason::Player));
    }
    // Notes, cell by cell, the first hit that reached the content standing there.
    void Watch() {
        for (const auto& [coordinate, slot] : field->slots->all) {
            const auto content = slot->GetCurrentContent();
            if (!content || !content->hitContext || reached.count({coordinate.X(), coordinate.Y()})) continue;
            reached[{coordinate.X(), coordinate.Y()}] = {Now(), content->hitContext->mixHitType,
                                                         content->hitContext->driverBomb.get()};
        }
    }
    void WatchFrames(int count) {
        Watch();
        for (int i = 0; i < count; ++i) {
            Frame();
            Watch();
        }
    }
    Cells ReachedBy(m3::MixHitType kind) const {
        Cells cells;
        for (const auto& [cell, hit] : reached)
            if (hit.kind == kind) cells.insert(cell);
        return cells;
    }
    Cells AllReached() const {
        Cells cells;
        for (const auto& [cell, hit] : reached) cells.insert(cell);
        return cells;
    }

    std::shared_ptr<m3::BombReactionTracker> tracker;
    std::map<std::pair<int, int>, Reached> reached;
};

constexpr const char* open7 = R"(
    r g b y p o r
    g b y p o r g
    b y p o r g b
    y p o r g b y
    p o r g b y p
    o r g b y p o
    r g b y p o r
)";

TEST_F(PowerUps, AnAreaHitCoversItsSquareOrDiamondAroundTheCentre) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard(open7));
    struct Case {
        int32_t distance;
        int2::DistanceType type;
        const char* covered;
    };
    const Case cases[] = {
        {2, int2::DistanceType::Four, R"(
            . . . . . . .
            . . . x . . .
            . . x x x . .
            . x x x x x .
            . . x x x . .
            . . . x . . .
            . . . . . . .)"},
        {2, int2::DistanceType::Eight, R"(
            . . . . . . .
            . x x x x x .
            . x x x x x .
            . x x x x x .
            . x x x x x .
            . x x x x x .
            . . . . . . .)"},
    };
    for (const auto& c : cases) {
        m3::BombHit hit;
        hit.distance = c.distance;
        hit.distanceType = c.type;
        hit.Initialize(SlotAt(3, 3)->GetTempModule(), field->fieldContext, nullptr);
        hit.Prepare();
        Cells group;
        for (const auto& slot : hit.hitGroup) group.insert({slot->coordinate.X(), slot->coordinate.Y()});
        EXPECT_EQ(hit.hitGroup.size(), group.size()) << "each slot once";
        EXPECT_EQ(group, Marked(c.covered)) << "distance " << c.distance;
    }
}

TEST_F(PowerUps, TheBombHitsOnlyTheSlotsThatExistAroundIt) {
    struct Case {
        const char* board;
        int x, y;
        const char* covered;
    };
    const Case cases[] = {
        // In a corner only the 2 x 2 inside the board.
        {"r g b\ng b y\nB y p", 0, 0, ". . .\nx x .\nx x ."},
        // A hole in the square is passed over, the rest is hit.
        {"r . b\ng B y\nb y .", 1, 1, "x . x\nx x x\nx x ."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.board);
        ASSERT_NO_FATAL_FAILURE(BuildBoard(c.board));
        SetOff(c.x, c.y);
        WatchFrames(3);
        EXPECT_EQ(AllReached(), Marked(c.covered));
        EXPECT_TRUE(RunUntil([&] { return !tracker->IsAnyBombReacting(); }));
        field->Kill();
        field.reset();
        reached.clear();
    }
}

TEST_F(PowerUps, AMatchOfFourLeavesARealRocketThatGoesOffWhenHit) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("g b y g\nb y g b\nr r r r"));
    ASSERT_NO_FATAL_FAILURE(Play());
    std::shared_ptr<m3::Rocket> made;
    ASSERT_TRUE(RunUntil([&] {
        for (const auto& rocket : Contents<m3::Rocket>()) made = rocket;
        return made != nullptr;
    }));
    ASSERT_TRUE(made->hit);
    EXPECT_EQ(made->activationType, m3::BombActivationType::Everything);
    ASSERT_TRUE(FallAndSettle());
    const auto cell = made->currentSlot();
    ASSERT_TRUE(cell);
    SetOff(cell->coordinate.X(), cell->coordinate.Y());
    EXPECT_TRUE(RunUntil([&] { return made->isKilled(); }));
    EXPECT_TRUE(RunUntil(
        [&] { return !tracker->IsAnyBombReacting() && m3::MatchingPool::Get(field->fieldContext)->IsEmpty(); }));
}

TEST_F(PowerUps, ABombReachedByAnotherGoesOffTwoTenthsOfASecondAndOneFrameLater) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g b y p\nB B g y p\nr g b y p"));
    const auto first = ContentAt<m3::Bomb>(0, 1);
    const auto second = ContentAt<m3::Bomb>(1, 1);
    ASSERT_TRUE(first && second);
    std::map<const void*, float> blasts;
    const auto note = [&] {
        for (const auto& [cell, hit] : reached)
            if (hit.kind == m3::MixHitType::BombHit && hit.driver && !blasts.count(hit.driver))
                blasts[hit.driver] = hit.time;
    };
    SetOff(0, 1);
    for (int i = 0; i < 40; ++i) {
        Frame();
        Watch();
        note();
    }
    const void* a = static_cast<m3::BombChipBase*>(first.get());
    const void* b = static_cast<m3::BombChipBase*>(second.get());
    ASSERT_TRUE(blasts.count(a) && blasts.count(b));
    // The delay, then the frame in which the piece prepares its blast; the board's clock adds up
    // its frames in floats, so the delay itself may end one frame late.
    EXPECT_GE(blasts[b] - blasts[a], m3::ChainedBombDelay + dt - 1e-4f);
    EXPECT_LE(blasts[b] - blasts[a], m3::ChainedBombDelay + 2 * dt + 1e-4f);
    // The second took its group from the board when it went off: the cells beyond the first's
    // square are its own.
    for (const int y : {0, 1, 2}) EXPECT_EQ((reached[{2, y}].driver), b);
}

TEST_F(PowerUps, ARowRocketReachesBothEndsOfItsRowAfterFourStepsOfAFiftiethOfASecond) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("g b y p o r g b y\nr g b y H p o r g\ng b y p o r g b y"));
    const auto rocket = ContentAt<m3::Rocket>(4, 1);
    ASSERT_TRUE(rocket && rocket->hit);
    const auto own = SlotAt(4, 1);
    // The rocket's own cell holds the rocket itself: its step is seen when the blast takes it.
    float start = -1.0f;
    const auto ownStepTaken = [&] {
        const auto& group = rocket->hit->hitGroup;
        return rocket->hit->hitContext && std::find(group.begin(), group.end(), own) == group.end();
    };
    SetOff(4, 1);
    for (int i = 0; i < 30; ++i) {
        Frame();
        Watch();
        if (start < 0.0f && ownStepTaken()) start = Now();
    }
    ASSERT_GE(start, 0.0f);
    EXPECT_EQ(ReachedBy(m3::MixHitType::LineHit), Marked(". . . . . . . . .\nx x x x . x x x x\n. . . . . . . . ."));
    for (const auto& [x, steps] : std::vector<std::pair<int, int>>{{3, 1}, {5, 1}, {2, 2}, {0, 4}, {8, 4}}) {
        const float late = reached[{x, 1}].time - start;
        EXPECT_GE(late, steps * m3::LinedBombHit::hitSpeed - 1e-4f) << "x " << x;
        EXPECT_LE(late, steps * m3::LinedBombHit::hitSpeed + dt + 1e-4f) << "x " << x;
    }
}

TEST_F(PowerUps, TheRocketsOwnCellStandsInItsLineOnce) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g b\ng H y\nb y p"));
    const auto rocket = ContentAt<m3::Rocket>(1, 1);
    ASSERT_TRUE(rocket && rocket->hit);
    rocket->hit->Initialize(*rocket->slotModule(), field->fieldContext, nullptr);
    rocket->hit->Prepare(true);
    const auto& group = rocket->hit->hitGroup;
    EXPECT_EQ(std::count(group.begin(), group.end(), SlotAt(1, 1)), 1);
    EXPECT_EQ(group.size(), 3u);
}

TEST_F(PowerUps, TwoSwappedRocketsMakeOneCrossWhicheverWayTheyAreDragged) {
    for (const bool dragTheRow : {true, false}) {
        SCOPED_TRACE(dragTheRow ? "row rocket dragged" : "column rocket dragged");
        ASSERT_NO_FATAL_FAILURE(BuildBoard(R"(
            r g b y p
            g b y p o
            b y V o r
            y p H r g
            p o r g b)"));
        ASSERT_NO_FATAL_FAILURE(Play());
        ASSERT_TRUE(FallAndSettle());
        const auto row = SlotAt(2, 1);
        const auto column = SlotAt(2, 2);
        const auto swap =
            dragTheRow ? gameplay->SwapByPlayerRoutine(row, column) : gameplay->SwapByPlayerRoutine(column, row);
        field->core().Run(swap);
        WatchFrames(60);
        // The cross stands on the swap's target; the two pieces' own cells are empty by then.
        const char* cross = dragTheRow ? ". . x . .\n. . x . .\nx x . x x\n. . . . .\n. . x . ."
                                       : ". . x . .\n. . x . .\n. . . . .\nx x . x x\n. . x . .";
        EXPECT_TRUE(ReachedBy(m3::MixHitType::BombHit).empty()) << "no 3 x 3 blast";
        EXPECT_EQ(ReachedBy(m3::MixHitType::LineHit), Marked(cross));
        EXPECT_TRUE(RunUntil([&] { return !tracker->IsAnyBombReacting(); }));
        field->Kill();
        field.reset();
        reached.clear();
    }
}

TEST_F(PowerUps, ARowRocketSwappedWithABombHitsTheSquareFirstThenThreeRowsAndColumns) {
    // The shipped table's row for the pair: the rocket dragged onto the bomb.
    ASSERT_NO_FATAL_FAILURE(BuildBoard(R"(
        r g b y p o r
        g b y p o r g
        b y p H r g b
        y p o B g b y
        p o r g b y p
        o r g b y p o
        r g b y p o r)"));
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_TRUE(FallAndSettle());
    field->core().Run(gameplay->SwapByPlayerRoutine(SlotAt(3, 4), SlotAt(3, 3)));
    WatchFrames(60);
    // The two pieces' own cells are empty by then.
    EXPECT_EQ(ReachedBy(m3::MixHitType::BombHit), Marked(R"(
        . . . . . . .
        . . . . . . .
        . . x . x . .
        . . x . x . .
        . . x x x . .
        . . . . . . .
        . . . . . . .)"));
    EXPECT_EQ(ReachedBy(m3::MixHitType::LineHit), Marked(R"(
        . . x x x . .
        . . x x x . .
        x x . . . x x
        x x . . . x x
        x x . . . x x
        . . x x x . .
        . . x x x . .)"));
    float lastSquare = 0.0f, firstLine = 1e9f;
    for (const auto& [cell, hit] : reached) {
        if (hit.kind == m3::MixHitType::BombHit) lastSquare = std::max(lastSquare, hit.time);
        if (hit.kind == m3::MixHitType::LineHit) firstLine = std::min(firstLine, hit.time);
    }
    EXPECT_LE(lastSquare, firstLine);
}

// A mixable stand-in of a given priority that notes the combination it leads.
class MixablePiece : public m3::pieces::Chip, public m3::pieces::IMixableChip, public virtual m3::IDestroyable {
public:
    int32_t MixPriority() const override { return priority; }
    void SetMixPriority(int32_t value) override { priority = value; }
    void PrepareMixWith(const std::shared_ptr<m3::Chip>&, m3::pieces::ChipMix&) override { leads = true; }
    platform::Routine MixLogic(std::function<void()> unlock, m3::pieces::ChipMix&) override {
        unlock();
        co_return;
    }
    platform::Enumerator Destroying() override { return nullptr; }
    int32_t scoreReward() const override { return 0; }
    void SetScoreReward(int32_t) override {}
    std::string ClassName() const override { return "MixablePiece"; }
    int32_t priority = 0;
    bool leads = false;
};

TEST_F(PowerUps, TheMixableCentreIsTheOneOfLowerPriorityAndTheDraggedPieceOnATie) {
    struct Case {
        int32_t target, dragged;
        bool targetLeads;
    };
    for (const auto& c : {Case{1, 2, true}, Case{2, 1, false}, Case{3, 3, false}}) {
        SCOPED_TRACE(testing::Message() << c.target << " against " << c.dragged);
        ASSERT_NO_FATAL_FAILURE(BuildBoard("r g b\ng _ _\nb y p"));
        const auto place = [&](int x, int32_t priority) {
            auto piece = std::make_shared<MixablePiece>();
            piece->priority = priority;
            field->AddContent(piece);
            SlotAt(x, 1)->AddContent(piece, false);
            return piece;
        };
        const auto target = place(1, c.target);
        const auto dragged = place(2, c.dragged);
        auto mix = std::make_shared<m3::pieces::ChipMix>();
        mix->slot = SlotAt(1, 1);
        mix->SetChips(target, dragged);
        field->AddContent(mix);
        Frames(3);
        EXPECT_EQ(target->leads, c.targetLeads);
        EXPECT_EQ(dragged->leads, !c.targetLeads);
        EXPECT_TRUE(mix->isKilled());
        EXPECT_TRUE(target->isKilled() && dragged->isKilled()) << "the combination takes both pieces";
        field->Kill();
        field.reset();
    }
}

TEST_F(PowerUps, ASwappedPowerUpsBlastSparesThePieceItsOwnMatchCreated) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g b y\ng B H p\nb y p o"));
    const auto swapped = ContentAt<m3::Bomb>(1, 1);
    const auto made = ContentAt<m3::Rocket>(2, 1);
    ASSERT_TRUE(swapped && made);
    made->SetLastInteractedBombChip(swapped);
    SetOff(1, 1);
    WatchFrames(3);
    EXPECT_TRUE(reached.count({0, 1}));
    EXPECT_FALSE(made->destroying()) << "spared by the blast that its swap set off";
    // The player's own action still reaches it.
    SetOff(2, 1);
    Frame();
    EXPECT_TRUE(made->destroying());
}

// However a blast ends, its matching ticket and its entry in the register are given back.
TEST_F(PowerUps, EveryBlastGivesItsTicketAndItsEntryBackHoweverItEnds) {
    enum class Ending {
        Normally,
        PieceKilledMidBlast,
        PieceKilledInItsDelay,
        BoardKilledMidBlast,
        BoardKilledInItsDelay
    };
    for (const auto ending : {Ending::Normally, Ending::PieceKilledMidBlast, Ending::PieceKilledInItsDelay,
                              Ending::BoardKilledMidBlast, Ending::BoardKilledInItsDelay}) {
        SCOPED_TRACE(static_cast<int>(ending));
        ASSERT_NO_FATAL_FAILURE(BuildBoard("r g b y p o r g b\ng b y p H r g b y\nb y p o r g b y p"));
        const auto rocket = ContentAt<m3::Rocket>(4, 1);
        const auto pool = m3::MatchingPool::Get(field->fieldContext);
        const bool inDelay = ending == Ending::PieceKilledInItsDelay || ending == Ending::BoardKilledInItsDelay;
        if (inDelay) rocket->destroyingDelay = 0.2f;
        SetOff(4, 1);
        Frames(inDelay ? 2 : 4);
        EXPECT_TRUE(tracker->IsAnyBombReacting());
        if (!inDelay) {
            EXPECT_FALSE(pool->IsEmpty()) << "the blast holds a ticket";
        }
        if (ending == Ending::PieceKilledMidBlast || ending == Ending::PieceKilledInItsDelay) rocket->Kill();
        if (ending == Ending::BoardKilledMidBlast || ending == Ending::BoardKilledInItsDelay) field->Kill();
        Frames(30);
        EXPECT_FALSE(tracker->IsAnyBombReacting());
        EXPECT_TRUE(tracker->bombBases.empty());
        EXPECT_TRUE(pool->IsEmpty()) << pool->GetDebugLog();
        field->Kill();
        field.reset();
    }
}

// The player's tap makes a hit that the power-up itself drives; the piece keeps that hit until it
// dies, so it must let go of it then or the two keep each other alive with the board behind them.
TEST_F(PowerUps, APowerUpSetOffByThePlayerIsFreedOnceItsBlastEnds) {
    ASSERT_NO_FATAL_FAILURE(BuildBoard("r g b y p o r g b\ng b y p H r g b y\nb y p o r g b y p"));
    auto rocket = ContentAt<m3::Rocket>(4, 1);
    const std::weak_ptr<m3::Rocket> watched = rocket;
    SlotAt(4, 1)->Hit(std::make_shared<m3::HitContext>(field->fieldContext, std::vector{SlotAt(4, 1)},
                                                       m3::HitReason::Player, m3::ItemColorInfo{}, rocket, nullptr,
                                                       true, false, false, m3::MixHitType::Null));
    rocket.reset();
    // Its blast and the routines that end it take a few dozen frames; a held piece never goes.
    EXPECT_TRUE(RunUntil([&] { return watched.expired(); }, 120)) << "the dead rocket is still held";
}

}  // namespace
}  // namespace velmora_test
