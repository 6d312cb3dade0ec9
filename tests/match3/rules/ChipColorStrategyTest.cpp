// Colour choice of chips that join the board uncoloured.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "RulesBoard.h"
#include "core/random/QRandom.h"
#include "match3/rules/colors/ItemColorInfoExtensions.h"
#include "match3/rules/colors/LevelColorSettings.h"
#include "match3/rules/goals/ICollectorGoalColors.h"
#include "match3/rules/spawning/ChipColorStrategy.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

using brintel::utilities::QRandom;
using velmora_test::AsciiField;
using velmora_test::AsciiLevel;

// The uncoloured value handed to a strategy as a request: a known colour comes back unchanged,
// this one is replaced by a draw.
constexpr ItemColorInfo Unknown{ItemColor::KnownRandom, 0};

struct ColorBoard : RulesBoard {
    // The tests seed the process-wide generator, so it is put back for whatever runs next.
    ~ColorBoard() override { QRandom::ResetMain(); }

    // Builds a board whose level plays ids 0 to 3, so a colour's index and its id are the same
    // number here. The assertions only leave this function, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE.
    void BuildFour(const std::string& drawing) {
        velmora_test::AsciiLevelOptions options;
        options.colorIDs = {0, 1, 2, 3};
        ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{drawing}}, {}, options)));
        // The settings live in the field's context, so they can be looked up only once the board
        // is built.
        settings = LevelColorSettings::Of(*field->fieldContext);
        ASSERT_TRUE(settings);
        fixed = std::make_shared<ChipColorStrategyFixed>(field->slots, settings);
    }
    // The colour ids the fixed choice gives the cell over many draws.
    std::set<int32_t> ChosenAt(int x, int y, int draws = 60) {
        std::set<int32_t> chosen;
        for (int seed = 1; seed <= draws; ++seed) {
            // Seeding anew for each draw makes it independent of the draws before. A colour absent
            // from the set is taken as barred: were four colours equally likely, sixty draws would
            // miss a given one about three times in a hundred million.
            QRandom::SeedMain(seed);
            const ItemColorInfo color = fixed->GetColor(int2(x, y), Unknown);
            EXPECT_EQ(color.type, ItemColor::Known);
            chosen.insert(color.ID);
        }
        return chosen;
    }

    std::shared_ptr<LevelColorSettings> settings;
    std::shared_ptr<ChipColorStrategyFixed> fixed;
};

TEST_F(ColorBoard, FixedChoiceNeverStartsA9x9BoardWithARunOfThreeOrASquare) {
    std::string drawing;
    for (int row = 0; row < 9; ++row) drawing += "?????????\n";
    ASSERT_NO_FATAL_FAILURE(BuildFour(drawing));
    std::set<int32_t> used;
    for (int seed = 1; seed <= 200; ++seed) {
        QRandom::SeedMain(seed);
        // The whole board is uncoloured first; otherwise the choice would also see the colours
        // left by the seed before in cells not yet reached.
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y) ChipAt(x, y)->SetColorInfo(Unknown);
        // The build's order: by x, then by y.
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y) ChipAt(x, y)->SetColorInfo(fixed->GetColor(int2(x, y), Unknown));
        auto id = [&](int x, int y) { return ChipAt(x, y)->colorInfo().ID; };
        for (int x = 0; x < 9; ++x)
            for (int y = 0; y < 9; ++y) {
                ASSERT_EQ(ChipAt(x, y)->colorInfo().type, ItemColor::Known);
                ASSERT_GE(id(x, y), 0);
                ASSERT_LE(id(x, y), 3);
                used.insert(id(x, y));
                // Looking right and up from each cell is enough, since a run is found from its
                // lowest or leftmost cell. The bound is tested first, so for x = 7 the row check
                // stops at 7 + 2 < 9 and never asks for a chip off the board.
                const bool row = x + 2 < 9 && id(x, y) == id(x + 1, y) && id(x, y) == id(x + 2, y);
                const bool column = y + 2 < 9 && id(x, y) == id(x, y + 1) && id(x, y) == id(x, y + 2);
                const bool square = x + 1 < 9 && y + 1 < 9 && id(x, y) == id(x + 1, y) && id(x, y) == id(x, y + 1) &&
                                    id(x, y) == id(x + 1, y + 1);
                ASSERT_FALSE(row || column || square) << "seed " << seed << " at " << x << "," << y;
            }
    }
    // Rules out a choice that avoids lines by repeating a pattern of fewer colours.
    EXPECT_EQ(used.size(), 4u);
}

// A drawing with one open cell at (x, y), and whether red, id 0, may be chosen there. The top row
// is drawn first and y counts from the bottom, so the last line is y = 0.
struct LineCase {
    std::string drawing;
    int x, y;
    bool redAllowed;
};

TEST_F(ColorBoard, FixedChoiceBarsAColourThatWouldCloseALineOrASquare) {
    const std::vector<LineCase> cases{
        {"r r ? g", 2, 0, false},    // two to the left
        {"g r ? r", 2, 0, false},    // one on each side
        {"g _ ? r r", 2, 0, false},  // two to the right
        {"r g ? r", 2, 0, true},     // left two and right one with another colour between
        {"r r\n r ?", 1, 0, false},  // left, up and up-left: a square
        {"g r\n r ?", 1, 0, true},   // the diagonal of another colour closes no square
        {"r\nr\n?", 0, 0, false},    // two above
        {"r\nx\n?", 0, 0, true},     // a colour the level does not play stops the look upwards
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawing);
        std::string drawing = c.drawing;
        for (auto& ch : drawing)
            if (ch == 'x') ch = 'o';  // orange (5) is not among the level's four colours
        ASSERT_NO_FATAL_FAILURE(BuildFour(drawing));
        // Checks both directions: a barred red must come in none of the sixty draws, an allowed
        // red in at least one.
        EXPECT_EQ(ChosenAt(c.x, c.y).count(0) == 1, c.redAllowed);
        // The next case builds on the same fixture, so this board and its context are taken down
        // and the spaces reset before it.
        field->Kill();
        field->fieldContext->Destroy();
        field.reset();
        Space::ResetAll();
    }
}

TEST_F(ColorBoard, FixedChoiceWithEveryColourBarredGivesColourZeroAndKeepsKnownChips) {
    // Red twice left, green twice right, blue twice below, yellow twice above.
    ASSERT_NO_FATAL_FAILURE(BuildFour(R"(
        _ _ y _ _
        _ _ y _ _
        r r ? g g
        _ _ b _ _
        _ _ b _ _
    )"));
    // Each of the four colours would close a line at (2, 2), so no candidate is left and the
    // answer is always 0, even though red is itself barred.
    EXPECT_EQ(ChosenAt(2, 2), (std::set<int32_t>{0}));
    EXPECT_EQ(fixed->GetColor(int2(0, 2), Unknown), ItemColorInfo::ByID(0)) << "a coloured chip keeps its colour";
    EXPECT_TRUE(ItemColorInfoExtensions::Equals(fixed->GetColor(int2(0, 0), Unknown), Unknown))
        << "a cell without an ordinary chip";
    // The board is five by five, so (7, 7) has no slot; the fixed choice throws instead of handing
    // the request back as it does for an empty cell.
    EXPECT_THROW(fixed->GetColor(int2(7, 7), Unknown), std::out_of_range);
}

TEST_F(ColorBoard, RandomChoiceKeepsAKnownColourAndDrawsOneOfTheLevelsColours) {
    ASSERT_NO_FATAL_FAILURE(BuildFour("?"));
    ChipColorStrategyRandom random(field->slots, settings);
    // The position (-1, -1) lies on no board: the random choice works without a cell. Colour 5 is
    // not played by this level and still comes back, because a known colour is not checked against
    // the settings.
    EXPECT_EQ(random.GetColor(int2(-1, -1), ItemColorInfo::ByID(5)), ItemColorInfo::ByID(5));
    std::set<int32_t> drawn;
    for (int i = 0; i < 200; ++i) {
        const ItemColorInfo color = random.GetColor(int2(-1, -1), Unknown);
        ASSERT_EQ(color.type, ItemColor::Known);
        drawn.insert(color.ID);
    }
    EXPECT_EQ(drawn, (std::set<int32_t>{0, 1, 2, 3}));
}

// ---- weighted ----

class FakeGoals : public ICollectorGoalColors {
public:
    // Goals are named by colour id, while the weighted strategy answers with an index, so the
    // tests have to translate between the two.
    std::vector<int32_t> CollectorGoalColorIDs() const override { return ids; }
    std::vector<int32_t> ids;
};

struct Weighted : ::testing::Test {
    Weighted() {
        QRandom::SeedMain(99);
        settings->colorIDs = {1, 2, 4, 5};
        // Index to id: 0 is 1, 1 is 2, 2 is 4, 3 is 5. No two numbers agree, so a mix-up of index
        // and id shows in the counts.
        for (int32_t i = 0; i < 4; ++i) settings->dictionary.insert_or_assign(i, settings->colorIDs[i]);
    }
    ~Weighted() override { QRandom::ResetMain(); }

    // How often each colour index comes in draws picks.
    std::map<int32_t, int> Histogram(ChipColorStrategyWeightedRandom& strategy, int draws) {
        std::map<int32_t, int> counts;
        for (int i = 0; i < draws; ++i) {
            // The cell is arbitrary: these strategies are made with no slots, so the pick cannot
            // depend on neighbours.
            const ItemColorInfo color = strategy.GetColor(int2(3, 8), Unknown);
            EXPECT_EQ(color.type, ItemColor::Known);
            ++counts[color.ID];
        }
        return counts;
    }

    std::shared_ptr<PresetLevelColorSettings> settings = std::make_shared<PresetLevelColorSettings>();
    std::shared_ptr<FakeGoals> goals = std::make_shared<FakeGoals>();
    std::shared_ptr<QRandom> engine = std::make_shared<QRandom>(int64_t{77});
};

TEST_F(Weighted, AGoalColourComesAtTheMaximumShareAndNoOtherColourIsFavoured) {
    goals->ids = {4};  // colour index 2
    ChipColorStrategyWeightedRandom strategy(2.0f, 0.3f, nullptr, settings, goals, engine);
    constexpr int draws = 8000;
    auto counts = Histogram(strategy, draws);
    // The goal colour gets the 0.3 passed as the bound, although twice an even quarter would be
    // 0.5. The remaining 0.7 is split evenly over three colours, about 0.233 each. The tolerance
    // is nearly five standard deviations at 8000 draws.
    EXPECT_NEAR(counts[2] / double(draws), 0.3, 0.025);
    for (const int32_t other : {0, 1, 3}) EXPECT_NEAR(counts[other] / double(draws), 0.7 / 3, 0.025) << other;
}

TEST_F(Weighted, WithoutCollectorGoalsTheFirstColourIsFavouredAndModifierZeroNeverGivesIt) {
    // The goal list is empty here, so the modifier falls on index 0. Twice an even quarter is 0.5,
    // which the bound of 0.5 lets through.
    ChipColorStrategyWeightedRandom favoured(2.0f, 0.5f, nullptr, settings, goals, engine);
    EXPECT_NEAR(Histogram(favoured, 4000)[0] / 4000.0, 0.5, 0.03);
    ChipColorStrategyWeightedRandom never(0.0f, 0.5f, nullptr, settings, goals, engine);
    EXPECT_EQ(Histogram(never, 1000)[0], 0);
}

TEST_F(Weighted, ModifierOneIsUniformAndNeverDrawsTheEngineGenerator) {
    goals->ids = {4};
    ChipColorStrategyWeightedRandom strategy(1.0f, 0.3f, nullptr, settings, goals, engine);
    // An unchanged last value shows that nothing was drawn from the engine: with modifier 1 no
    // colour needs favouring, and the pick comes from elsewhere.
    const int64_t before = engine->last();
    constexpr int draws = 8000;
    auto counts = Histogram(strategy, draws);
    EXPECT_EQ(engine->last(), before);
    for (const int32_t index : {0, 1, 2, 3}) EXPECT_NEAR(counts[index] / double(draws), 0.25, 0.025) << index;
}

TEST_F(Weighted, GoalsOfEveryColourLeaveOnlyTheGoalListAndAKnownColourComesBack) {
    settings->colorIDs = {1, 2};
    // The fixture filled in four entries; those for indices 2 and 3 would otherwise outlive the
    // shorter colour list.
    settings->dictionary.clear();
    settings->dictionary.insert_or_assign(0, 1);
    settings->dictionary.insert_or_assign(1, 2);
    goals->ids = {1, 2};
    // Modifier and bound are both zero, which would hold every goal colour back, yet both colours
    // are goals. Draws must still come, and from both: an even split of 400 gives about 200 each,
    // well above the 100 asked for.
    ChipColorStrategyWeightedRandom strategy(0.0f, 0.0f, nullptr, settings, goals, engine);
    auto counts = Histogram(strategy, 400);
    EXPECT_GT(counts[0], 100);
    EXPECT_GT(counts[1], 100);
    EXPECT_EQ(strategy.GetColor(int2(0, 0), ItemColorInfo::ByID(9)), ItemColorInfo::ByID(9));
}

TEST_F(ColorBoard, UnderTheWeightedChoiceAnUncolouredChipJoiningTheBoardTakesALevelColour) {
    velmora_test::AsciiLevelOptions options;
    options.colorIDs = {3, 4, 5};
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"? ?"}}, {}, options)));
    settings = LevelColorSettings::Of(*field->fieldContext);
    // Modifier 0 without goals: index 0 is held back, so indices 1 and 2 (ids 4 and 5) come.
    gameplay->ChipColorStrategy = std::make_shared<ChipColorStrategyWeightedRandom>(
        0.0f, 0.5f, field->slots, settings, std::make_shared<FakeGoals>(), std::make_shared<QRandom>(int64_t{5}));
    std::set<int32_t> ids;
    for (int i = 0; i < 40; ++i) {
        auto chip = ChipAt(0, 0);
        chip->SetColorInfo(Unknown);
        // The strategy is set on the gameplay, so the chip has to be tied to it before it
        // initialises its colour.
        chip->gameplay = gameplay;
        chip->InitializeColor();
        ASSERT_EQ(chip->colorInfo().type, ItemColor::Known) << "an uncoloured chip would never match";
        ids.insert(chip->colorInfo().ID);
    }
    // The strategy answers with indices 1 and 2, but the chip ends up with the level's ids 4 and
    // 5, so the translation on the way is checked too.
    EXPECT_EQ(ids, (std::set<int32_t>{4, 5}));
}

TEST_F(ColorBoard, TheRandomChoiceColoursAChipJoiningTheBoardAndTheFixedOneAChipInACell) {
    ASSERT_NO_FATAL_FAILURE(BuildFour("r r ?"));
    auto chip = ChipAt(2, 0);
    chip->gameplay = gameplay;
    gameplay->ChipColorStrategy = fixed;
    for (int seed = 1; seed <= 30; ++seed) {
        QRandom::SeedMain(seed);
        chip->SetColorInfo(Unknown);
        chip->InitializeColor();
        ASSERT_EQ(chip->colorInfo().type, ItemColor::Known);
        // Two reds stand to the left of the cell. Passing for thirty seeds shows that the chip's
        // own cell reached the fixed choice, since without it red could be drawn.
        ASSERT_NE(chip->colorInfo().ID, 0) << "red would close a line";
    }
    gameplay->ChipColorStrategy = std::make_shared<ChipColorStrategyRandom>(field->slots, settings);
    chip->SetColorInfo(Unknown);
    chip->InitializeColor();
    // The random choice ignores neighbours, so red is a valid result here and only the kind of
    // colour is checked.
    EXPECT_EQ(chip->colorInfo().type, ItemColor::Known);
}

}  // namespace
}  // namespace velmora_test
