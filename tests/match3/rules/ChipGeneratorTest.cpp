// New chips from generators: where they appear, what the weighted table gives, limits and budgets.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <tuple>
#include <memory>
#include <string>
#include <vector>

#include "RulesBoard.h"
#include "match3/model/ContentInfo.h"
#include "match3/model/ContentInfoVariables.h"
#include "match3/model/LevelEvents.h"
#include "match3/rules/ChipGenerators.h"
#include "match3/rules/ChipLimiter.h"
#include "match3/rules/CountController.h"
#include "tests/support/AsciiLevel.h"

namespace velmora_rules_test {
namespace {

using velmora_test::AsciiField;
using velmora_test::AsciiLevel;

ContentInfo Record(const std::string& id, ItemColorInfo color) {
    ContentInfo info;
    info.LoadData(velmora_test::Colored(id, color));
    return info;
}

struct GeneratorBoard : RulesBoard {
    // Puts the board's controller and an extended generator into the cell.
    std::shared_ptr<ExtendedChipGenerator> AddGenerator(int x, int y) {
        // The board brings its own controller when the rules are installed.
        if (!generators) generators = field->fieldContext->Get<ChipGeneratorController>();
        if (!generators) {
            generators = std::make_shared<ChipGeneratorController>();
            field->AddContent(generators);
        }
        auto generator = std::make_shared<ExtendedChipGenerator>();
        generator->LevelContent::Construct(instantiator, container, creator, std::shared_ptr<AudioController>());
        field->AddContent(generator);
        (*field->slots->all.tryGet(int2(x, y)))->AddContent(generator, false);
        return generator;
    }
    std::shared_ptr<ChipLimiter> AddLimiter(const std::string& id, int32_t count) {
        auto limiter = std::make_shared<ChipLimiter>();
        limiter->chipID = id;
        limiter->count = count;
        field->AddContent(limiter);
        return limiter;
    }
    std::shared_ptr<Slot> SlotAt(int x, int y) const { return *field->slots->all.tryGet(int2(x, y)); }

    std::shared_ptr<ChipGeneratorController> generators;
};

TEST_F(GeneratorBoard, ANewChipAppearsAQuarterUnitAboveACellThatFallsDownAndOnlyIntoAFreeCell) {
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"_\nr"}})));
    auto generator = AddGenerator(0, 1);
    generator->cases = {{1.0f, Record("Chip", ItemColorInfo::ByID(2)), true}};
    int announced = 0;
    auto connection = field->events->onGenerate.Add([&](Chip&) { ++announced; });

    ASSERT_TRUE(generators->IsReadyToGenerate());
    ASSERT_TRUE(generators->Generate());
    const auto chip = SlotAt(0, 1)->GetContent<Chip>();
    ASSERT_TRUE(chip);
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(chip->emitType, SlotContent::EmitType::Generated);
    EXPECT_EQ(chip->colorInfo(), ItemColorInfo::ByID(2)) << "index 2 of the level's six colours is id 2";
    EXPECT_NEAR(chip->position().x, SlotAt(0, 1)->position().x, 1e-5f);
    EXPECT_NEAR(chip->position().y, SlotAt(0, 1)->position().y + 0.25f, 1e-5f);

    EXPECT_FALSE(generators->IsReadyToGenerate()) << "the cell holds the new chip";
    EXPECT_FALSE(generators->Generate());
    EXPECT_EQ(announced, 1);
}

TEST_F(GeneratorBoard, AGeneratorInALockedCellMakesNothing) {
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"_\nr"}})));
    auto generator = AddGenerator(0, 1);
    generator->cases = {{1.0f, Record("Chip", ItemColorInfo::ByID(0)), true}};
    SlotAt(0, 1)->Locked = true;
    EXPECT_FALSE(generators->IsReadyToGenerate());
    EXPECT_FALSE(generators->Generate());
    EXPECT_FALSE(SlotAt(0, 1)->GetContent<Chip>());
}

TEST_F(GeneratorBoard, WeightsOneToThreeGiveTheSecondCaseThreeTimesAsOften) {
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"_"}})));
    auto generator = AddGenerator(0, 0);
    generator->cases = {{1.0f, Record("Chip", ItemColorInfo::ByID(0)), true},
                        {3.0f, Record("Chip", ItemColorInfo::ByID(1)), true}};
    std::map<int32_t, int> counts;
    constexpr int draws = 8000;
    for (int i = 0; i < draws; ++i) ++counts[generator->GetNextChipInfo()->GetVariable<ColoredVariable>()->info.ID];
    EXPECT_NEAR(counts[1] / double(counts[0]), 3.0, 0.25);

    generator->cases[0].weight = 0.0f;
    generator->cases[1].weight = 0.0f;
    EXPECT_FALSE(generator->GetNextChipInfo()) << "a table that weighs nothing gives no chip";
}

TEST_F(GeneratorBoard, ALimiterOfTwoHoldsItsKindBackUntilARecountFindsFewer) {
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"_ r r"}})));
    auto generator = AddGenerator(0, 0);
    generator->cases = {{1.0f, Record("Box", ItemColorInfo::None()), true},
                        {3.0f, Record("Chip", ItemColorInfo::ByID(0)), true}};
    auto limiter = AddLimiter("Chip", 2);
    field->events->onFieldGetStable();
    ASSERT_EQ(limiter->currentCount, 2);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(generator->GetNextChipInfo()->ID(), "Box");

    SlotAt(2, 0)->GetContent<Chip>()->BreakParent(false);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(generator->GetNextChipInfo()->ID(), "Box") << "no recount yet";
    field->events->onFieldGetStable();
    EXPECT_EQ(limiter->currentCount, 1);
    bool chipCame = false;
    for (int i = 0; i < 100 && !chipCame; ++i) chipCame = generator->GetNextChipInfo()->ID() == "Chip";
    EXPECT_TRUE(chipCame);

    // A generated chip of the kind counts at once, before the board is stable again.
    generator->cases = {{1.0f, Record("Chip", ItemColorInfo::ByID(0)), true}};
    ASSERT_TRUE(generators->Generate());
    EXPECT_EQ(limiter->currentCount, 2);
}

TEST_F(GeneratorBoard, TheSameSeedGeneratesTheSameSequence) {
    auto run = [&] {
        std::vector<int32_t> sequence;
        Build(AsciiLevel({AsciiField{"_"}}));
        auto generator = AddGenerator(0, 0);
        for (int32_t c = 0; c < 4; ++c) generator->cases.push_back({1.0f + c, Record("Chip", ItemColorInfo::ByID(c)), true});
        for (int i = 0; i < 40; ++i) {
            EXPECT_TRUE(generators->Generate());
            const auto chip = SlotAt(0, 0)->GetContent<Chip>();
            sequence.push_back(chip->colorInfo().ID);
            chip->BreakParent(false);
            chip->Kill();
        }
        field->Kill();
        field->fieldContext->Destroy();
        field.reset();
        generators.reset();
        Space::ResetAll();
        return sequence;
    };
    const auto first = run();
    const auto second = run();
    EXPECT_EQ(first, second);
    EXPECT_GT(std::set<int32_t>(first.begin(), first.end()).size(), 2u);
    seed = 777;
    EXPECT_NE(run(), first);
}

TEST(CountController, ABudgetOfSevenEndsAfterSevenItemsAndLateCallbacksRunAtOnce) {
    CountController byOrders;
    int ended = 0;
    byOrders.OnOutOfBudget([&] { ++ended; });
    byOrders.OnGoalFound(10, 3, false);
    EXPECT_EQ(byOrders.budget, 7);
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(byOrders.GetOrderToGenerate());
    EXPECT_TRUE(byOrders.stoped);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(byOrders.GetOrderToGenerate());
    byOrders.OnOutOfBudget([&] { ++ended; });
    EXPECT_EQ(ended, 2);

    CountController byItems;
    byItems.OnGoalFound(10, 3, false);
    for (int i = 0; i < 6; ++i) byItems.OnGenerated();
    EXPECT_FALSE(byItems.stoped);
    byItems.OnGenerated();
    EXPECT_TRUE(byItems.stoped);
}

TEST(CountController, AGoalCountingAllOrABudgetWithNothingLeftEndsAtOnce) {
    for (const auto& [count, alive, all] : {std::tuple{10, 0, true}, std::tuple{3, 3, false}, std::tuple{2, 5, false}}) {
        CountController budget;
        int ended = 0;
        budget.OnOutOfBudget([&] { ++ended; });
        budget.OnGoalFound(count, alive, all);
        EXPECT_TRUE(budget.stoped) << count << " " << alive;
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(budget.GetOrderToGenerate());
        budget.OnGenerated();
        EXPECT_EQ(ended, 1) << "the budget ends once";
    }
}

}  // namespace
}  // namespace velmora_rules_test
