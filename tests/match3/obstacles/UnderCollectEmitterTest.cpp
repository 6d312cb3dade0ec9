// The under-collect emitters on a real board: the flower emitter's square around itself (cut by
// the board's edge, skipping cells that keep a flower), one layer per hit context, and the goal
// that learns of every thrown item; the sheet emitter's four by four square, a fresh sheet in
// place of an old one without raising the goal, and its opening sound.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match3/model/contents/SlotContentSoundContainer.h"
#include "match3/model/dataholders/ObstacleData.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/model/slots/Slot.h"
#include "match3/obstacles/blocks/cell/Match1.h"
#include "match3/obstacles/blocks/cell/Match2.h"
#include "match3/obstacles/collectors/EmitterCells.h"
#include "match3/obstacles/slot_layers/Genx_Undercollect1.h"
#include "match3/obstacles/slot_layers/Genx_Undercollect2_22.h"
#include "match3/obstacles/slot_layers/UnderCollect2.h"
#include "match3/obstacles/slot_layers/Undercollect1.h"
#include "match3/rules/goals/ContentCollectionGoal.h"
#include "tests/match3/obstacles/ObstacleBoard.h"

namespace velmora_test {
namespace {

using namespace ombrix::gameplay::match3;

// Breaks emitters on small drawn boards and checks where their pieces land and what the goal makes
// of them. The fixture registers records for two emitters and the two pieces they throw, and
// BuildWithGoal turns a drawing into a board with one collection goal. A throw takes several
// frames, so tests run frames or wait for the number of filled cells before they read the goal.
// Its count is the target, which grows with newly covered cells; its collected grows as pieces go.
// Its hasDynamicObject is 1 while a throw is still to come and 0 after it.
constexpr int32_t EmitterLayerScore = 5;

// The score defaults to 0, which the sheets keep. The emitters pass EmitterLayerScore, so a layer
// taken from one can be recognised by the 5 that Hit returns.
std::shared_ptr<dataholders::LayeredData> Layers(int32_t count, int32_t score = 0) {
    auto layered = std::make_shared<dataholders::LayeredData>();
    layered->LayersCount = count;
    layered->LayerScoreReward = score;
    return layered;
}

// The emitters' score, and no destroying delay: they throw as soon as their last layer breaks.
std::shared_ptr<dataholders::DestroyableData> Destroyable() {
    return std::make_shared<dataholders::DestroyableData>(dataholders::DestroyableData{"", 20, 0.0f});
}

// The records are completed here, before a board is built from them. They give the emitters two
// layers, but BuildWithGoal places them with one so that a single hit makes them throw; tests that
// need more raise the layer on the built piece.
struct Emitters : ObstacleBoard {
    Emitters() {
        const auto flowers = AddRecord<dataholders::Genx_Undercollect1Data>();
        flowers->LayeredData = Layers(2, EmitterLayerScore);
        flowers->DestroyableData = Destroyable();
        // The id is passed explicitly because its spelling, with a capital C, differs from that of
        // the class Undercollect1. The legend and the goals use the id's spelling.
        AddRecord<dataholders::Undercollect1Data>("UnderCollect1")->DestroyableData =
            std::make_shared<dataholders::DestroyableData>(dataholders::DestroyableData{"", 10, 0.0f});
        AddRecord<dataholders::UnderCollect2Data>()->LayeredData = Layers(2);
        const auto sheets = AddRecord<dataholders::Genx_Undercollect2_22Data>();
        sheets->LayeredData = Layers(2, EmitterLayerScore);
        sheets->DestroyableData = Destroyable();
    }

    // E the flower emitter, F a flower, X the sheet emitter, U a sheet; each emitter with one
    // layer left.
    void BuildWithGoal(const std::string& drawing, const std::string& goalId, int32_t count) {
        AsciiField board{drawing};
        board.extensions = {ContentGoal(goalId, count)};
        ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({board}, {{'E', {WithLayers("Genx_Undercollect1", 1)}},
                                                           {'F', {Id("UnderCollect1")}},
                                                           {'X', {WithLayers("Genx_Undercollect2_22", 1)}},
                                                           {'U', {Id("UnderCollect2")}}})));
        goal = field->fieldContext->Get<ContentCollectionGoal>();
        ASSERT_TRUE(goal);
    }
    // The cells come in the order of slots->all, and the flower tests compare them as an ordered
    // list: the upper row first, each row from left to right. The result is a copy, so a caller
    // can hit cells while going through it.
    template <class T>
    std::vector<int2> CellsWith() const {
        std::vector<int2> cells;
        for (const auto& [coordinate, slot] : field->slots->all)
            if (slot->template GetContent<T>()) cells.push_back(coordinate);
        return cells;
    }
    std::shared_ptr<ContentCollectionGoal> goal;
};

// The square reaches one cell each way, so around (0, 0) it spans -1 to 1 on both axes and only
// the cells with 0 or 1 exist. The emitter's own cell is one of the four, and the goal rises from
// 2 to 2 + 4 = 6.
TEST_F(Emitters, AFlowerEmitterInACornerThrowsIntoTheFourCellsOfItsSquareThatExist) {
    ASSERT_NO_FATAL_FAILURE(BuildWithGoal(R"(
        r g b
        b y g
        E o p
    )",
                                          "UnderCollect1", 2));
    EXPECT_EQ(goal->hasDynamicObject, 1) << "announced once the board is ready";
    EXPECT_GT(HitCell(0, 0), 0);
    Frames(20);
    EXPECT_EQ(CellsWith<Undercollect1>(), (std::vector<int2>{{0, 1}, {1, 1}, {0, 0}, {1, 0}}));
    EXPECT_EQ(goal->count, 6) << "one more for every flower thrown";
    EXPECT_EQ(goal->hasDynamicObject, 0);
}

// The list of flower cells is the same as with four throws, since the kept flower fills one of
// them. The unchanged pointer, the single modifier in the cell and the goal of 2 + 3 = 5 are what
// show that only three were thrown.
TEST_F(Emitters, ACellThatKeepsALiveFlowerGetsNoSecondOneAndDoesNotRaiseTheGoal) {
    ASSERT_NO_FATAL_FAILURE(BuildWithGoal(R"(
        r    g b
        [Fb] y g
        E    o p
    )",
                                          "UnderCollect1", 2));
    const auto kept = SlotAt(0, 1)->GetContent<Undercollect1>();
    ASSERT_TRUE(kept);
    EXPECT_GT(HitCell(0, 0), 0);
    Frames(20);
    EXPECT_EQ(CellsWith<Undercollect1>(), (std::vector<int2>{{0, 1}, {1, 1}, {0, 0}, {1, 0}}));
    EXPECT_EQ(SlotAt(0, 1)->GetContent<Undercollect1>(), kept);
    EXPECT_EQ(SlotAt(0, 1)->GetAllContent<SlotModifier>()->size(), 1u);
    EXPECT_EQ(goal->count, 5);
}

TEST_F(Emitters, TheSameHitContextCostsTheFlowerEmitterOneLayer) {
    ASSERT_NO_FATAL_FAILURE(BuildWithGoal("E r g", "UnderCollect1", 2));
    const auto emitter = ContentAt<Genx_Undercollect1>(0, 0);
    ASSERT_TRUE(emitter);
    // BuildWithGoal placed it with one layer; with two it survives the first hit, so a second hit
    // could still take something.
    emitter->SetLayer(2);
    // One context is made and passed twice. The first Hit takes a layer and returns 5, the second
    // is recognised as the same blast and returns 0.
    const auto blast = HitOf(0, 0);
    EXPECT_EQ(emitter->Hit(blast), EmitterLayerScore);
    EXPECT_EQ(emitter->Hit(blast), 0);
    EXPECT_EQ(emitter->layer(), 1);
    EXPECT_FALSE(emitter->destroying());
    // The call overwrites this with 1, the layer that is left.
    int32_t allowance = 0;
    EXPECT_TRUE(emitter->CanSlotBeTargeted(*SlotAt(0, 0), allowance));
    EXPECT_EQ(allowance, 1);
}

// The emitter fills the two by two block from (1, 1) to (2, 2), and its square adds one cell on
// each side: x and y from 0 to 3, 16 cells. One of them already has a sheet, so the goal rises by
// 15, from 3 to 18.
TEST_F(Emitters, TheSheetEmitterThrowsIntoItsFourByFourSquareAndRaisesTheGoalForNewCellsOnly) {
    ASSERT_NO_FATAL_FAILURE(BuildWithGoal(R"(
        r g    b y p
        b y    g r g
        g _    _ b y
        p X    _ g b
        y [Ub] o p r
    )",
                                          "UnderCollect2", 3));
    const auto emitter = ContentAt<Genx_Undercollect2_22>(1, 1);
    ASSERT_TRUE(emitter);
    EXPECT_TRUE(emitter->IsDynamic());
    EXPECT_EQ(emitter->emitContentID, "UnderCollect2");
    EXPECT_FALSE(emitter->destroyThrowingSlot);
    const auto old = SlotAt(1, 0)->GetContent<UnderCollect2>();
    ASSERT_TRUE(old);
    // Worn down to one layer, the old sheet can be told from a fresh one, which has two.
    old->SetLayer(1);
    EXPECT_EQ(goal->hasDynamicObject, 1);
    // The hit lands on the corner opposite the one where the emitter is drawn; any of its four
    // cells stands for the whole piece.
    EXPECT_GT(HitCell(2, 2), 0);
    // The old sheet's cell counts from the start, so reaching 16 does not show that it was
    // replaced. That is checked below by comparing the pointers and the layers.
    ASSERT_TRUE(RunUntil([&] { return CellsWith<UnderCollect2>().size() == 16; }, 100));
    Frames(3);
    EXPECT_TRUE(
        RunUntil([&] { return !HasFlag(field->gameplay->state(), LevelGameplay::State::DynamicObjectAdding); }, 10));
    // All 25 cells are checked, so a sheet thrown outside the square fails as surely as a missing
    // one inside it.
    for (int x = 0; x < 5; ++x)
        for (int y = 0; y < 5; ++y)
            EXPECT_EQ(SlotAt(x, y)->GetContent<UnderCollect2>() != nullptr, x <= 3 && y <= 3) << x << "," << y;
    EXPECT_EQ(goal->count, 3 + 15) << "the cell that had a sheet does not raise the goal";
    EXPECT_EQ(goal->hasDynamicObject, 0);
    const auto fresh = SlotAt(1, 0)->GetContent<UnderCollect2>();
    EXPECT_NE(fresh, old);
    EXPECT_EQ(fresh->layer(), 2) << "a thrown sheet starts with all its layers";
    EXPECT_FALSE(old->IsAlive());
    EXPECT_TRUE(ContentAt(1, 4)) << "chips outside the square stay";
    EXPECT_FALSE(ContentAt(0, 0)->destroying()) << "the sheet emitter clears no cell";
}

// Each thrown sheet is one more goal item, so the goal ends only once every sheet is gone, not
// when as many layers as sheets have been taken.
TEST_F(Emitters, ThrownTwoLayerSheetsCountOnceEachAndTheGoalWaitsForTheLastSheet) {
    // The four by four board is exactly the emitter's square and has no chips, so the later hits
    // meet sheets alone.
    ASSERT_NO_FATAL_FAILURE(BuildWithGoal(R"(
        _ _ _ _
        _ _ _ _
        _ X _ _
        U _ _ _
    )",
                                          "UnderCollect2", 1));
    EXPECT_GT(HitCell(1, 1), 0);
    ASSERT_TRUE(RunUntil([&] { return CellsWith<UnderCollect2>().size() == 16; }, 100));
    ASSERT_TRUE(
        RunUntil([&] { return !HasFlag(field->gameplay->state(), LevelGameplay::State::DynamicObjectAdding); }, 20));
    EXPECT_EQ(goal->count, 1 + 15);
    ASSERT_TRUE(RunUntil([&] { return !ContentAt<Genx_Undercollect2_22>(1, 1); }, 100)) << "the emitter has gone";
    // This takes one layer from each of the 16 sheets. That is as many layers as the goal asks for
    // pieces, so a goal that counted layers would complete here.
    for (const int2 cell : CellsWith<UnderCollect2>()) HitCell(cell.X(), cell.Y());
    Frames(10);
    EXPECT_EQ(CellsWith<UnderCollect2>().size(), 16u) << "one hit leaves every sheet a layer";
    EXPECT_EQ(goal->collected, 0);
    EXPECT_FALSE(goal->IsComplete());
    const auto left = CellsWith<UnderCollect2>();
    // Stopping one short leaves the last sheet with its layer: 15 sheets are destroyed and the
    // goal must stay open at 15 of 16.
    for (size_t i = 0; i + 1 < left.size(); ++i) HitCell(left[i].X(), left[i].Y());
    ASSERT_TRUE(RunUntil([&] { return goal->collected == 15; }, 50)) << goal->collected;
    // Ten more frames give a late or double count time to show.
    Frames(10);
    EXPECT_EQ(goal->collected, 15);
    EXPECT_FALSE(goal->IsComplete()) << "one sheet is still on the board";
    HitCell(left.back().X(), left.back().Y());
    ASSERT_TRUE(RunUntil([&] { return goal->collected == 16; }, 50));
    EXPECT_TRUE(goal->IsComplete());
}

// A thrower whose piece cannot be made (its record is missing) still ends its throw: the flag
// that holds every count goal back is cleared and the level can be won.
TEST_F(Emitters, AnEmitterWhosePieceHasNoRecordClearsTheAddingFlagAndLetsAGoalComplete) {
    // The fixture's constructor has already added the record, so it is taken out again before the
    // board is built. The goal asks for the emitter itself, which can be collected although
    // nothing is thrown.
    std::erase_if(container->scriptables, [](const auto& entry) { return entry.first == "UnderCollect2"; });
    ASSERT_NO_FATAL_FAILURE(BuildWithGoal(R"(
        _ _ r
        X _ g
    )",
                                          "Genx_Undercollect2_22", 1));
    EXPECT_GT(HitCell(0, 0), 0);
    ASSERT_TRUE(RunUntil([&] { return goal->collected == 1; }, 50));
    Frames(10);
    EXPECT_FALSE(HasFlag(field->gameplay->state(), LevelGameplay::State::DynamicObjectAdding));
    EXPECT_TRUE(CellsWith<UnderCollect2>().empty());
    EXPECT_TRUE(goal->IsComplete());
}

TEST_F(Emitters, TheSheetEmitterOpensWithItsOpenSoundAndBreaksWithItsBreakSound) {
    ASSERT_NO_FATAL_FAILURE(BuildWithGoal(R"(
        _ _ r
        X _ g
    )",
                                          "UnderCollect2", 3));
    const auto emitter = ContentAt<Genx_Undercollect2_22>(0, 0);
    ASSERT_TRUE(emitter);
    // With three layers the two hits below take it to 2 and then to 1, so it makes both sounds
    // without being destroyed or throwing.
    emitter->SetLayer(3);
    emitter->SetLayersCount(3);
    emitter->AudioController = audio;
    auto& sounds = scene->createGameObject("sounds").addComponent<SlotContentSoundContainer>();
    sounds.itemOpenSound = "Open";
    sounds.breakSound = "Crack";
    emitter->SlotContentSoundContainer = &sounds;
    HitCell(0, 0);
    EXPECT_EQ(audio->Count("Open"), 1);
    EXPECT_EQ(audio->Count("Crack"), 0);
    // The second hit strikes another cell of the same emitter. Only the first hit opens it, so
    // Open stays at 1 and the break sound plays instead.
    HitCell(1, 1);
    EXPECT_EQ(audio->Count("Open"), 1);
    EXPECT_EQ(audio->Count("Crack"), 1);
}

TEST_F(Emitters, AKindIsRecognisedWithTheKindsDerivedFromIt) {
    ASSERT_NO_FATAL_FAILURE(BuildWithGoal("r", "UnderCollect1", 1));
    const auto plainItem = std::make_shared<Match1>();
    const auto layeredItem = std::make_shared<Match2>();
    const SlotContent& plain = *plainItem;
    const SlotContent& layered = *layeredItem;
    struct Case {
        const SlotContent* content;
        const char* kind;
        bool expected;
    };
    // The relation runs one way: Match2 counts as a Match1, but a Match1 is not a Match2. The last
    // case has a kind that Match1 does not derive from.
    for (const Case& c : {Case{&plain, "Match1", true}, Case{&layered, "Match1", true}, Case{&layered, "Match2", true},
                          Case{&plain, "Match2", false}, Case{&plain, "M_Collector", false}}) {
        EXPECT_EQ(emitter_cells::IsKindOrDerived(*c.content, c.kind), c.expected)
            << c.content->ClassName() << " " << c.kind;
    }
}

}  // namespace
}  // namespace velmora_test
