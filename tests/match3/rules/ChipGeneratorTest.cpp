// New chips from generators: where they appear, what the weighted table gives, limits and budgets.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "RulesBoard.h"
#include "core/random/QRandom.h"
#include "match3/model/contents/ContentInfo.h"
#include "match3/model/contents/ContentInfoVariables.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/SlotModifier.h"
#include "match3/model/slots/SlotInfo.h"
#include "match3/rules/colors/LevelColorSettings.h"
#include "match3/rules/goals/CountController.h"
#include "match3/rules/spawning/ChipColorStrategy.h"
#include "match3/rules/spawning/ChipGeneratorBody.h"
#include "match3/rules/spawning/ChipGeneratorCharge.h"
#include "match3/rules/spawning/ChipGenerators.h"
#include "match3/rules/spawning/ChipLimiter.h"
#include "platform/base/Log.h"
#include "platform/json/Json.h"
#include "platform/render/Renderers.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Scene.h"
#include "tests/support/AsciiLevel.h"

namespace velmora_test {

using namespace ombrix::gameplay::match3;

namespace {

using velmora_test::AsciiField;
using velmora_test::AsciiLevel;

// Goes through the stored form, so a case in a test table is loaded the way a record from a level
// would be.
ContentInfo Record(const std::string& id, ItemColorInfo color) {
    ContentInfo info;
    info.LoadData(velmora_test::Colored(id, color));
    return info;
}

// A board with helpers that place generators, charges and limiters. Each helper adds its content
// to the field first and, where it needs a cell, to the slot afterwards.
struct GeneratorBoard : RulesBoard {
    // Puts the board's controller and an extended generator into the cell.
    std::shared_ptr<ExtendedChipGenerator> AddGenerator(int x, int y) {
        // The board brings its own controller when the rules are installed.
        if (!generators) generators = field->fieldContext->Get<ChipGeneratorController>();
        // Without installed rules there is no controller in the context, so one is added; later
        // calls reuse it, and one controller serves every generator of the board.
        if (!generators) {
            generators = std::make_shared<ChipGeneratorController>();
            field->AddContent(generators);
        }
        auto generator = std::make_shared<ExtendedChipGenerator>();
        // The generator is made by hand, so its services are passed in here; it gets no audio
        // controller.
        generator->LevelContent::Construct(instantiator, container, creator, std::shared_ptr<AudioController>());
        generator->SetPosition(SlotAt(x, y)->position());
        field->AddContent(generator);
        SlotAt(x, y)->AddContent(generator, false);
        return generator;
    }
    // A charge files under the modifiers of its cell, whether or not the storage knows the kind.
    bool HoldsCharge(int x, int y) const {
        // The result may be null when the cell holds no modifiers, hence the check before the
        // search.
        const auto modifiers = SlotAt(x, y)->GetAllContent<SlotModifier>();
        return modifiers && std::any_of(modifiers->begin(), modifiers->end(), [](const auto& item) {
                   return std::dynamic_pointer_cast<ChipGeneratorCharge>(item) != nullptr;
               });
    }
    std::shared_ptr<ChipGeneratorCharge> AddCharge(int x, int y, std::vector<ContentInfo> queued) {
        auto charge = std::make_shared<ChipGeneratorCharge>();
        auto variable = std::make_shared<ChipGeneratorChargeVariable>();
        variable->chips = std::move(queued);
        // The queue reaches the charge through its variable, set before the charge joins the field
        // and the cell.
        charge->SetupVariable(variable);
        field->AddContent(charge);
        SlotAt(x, y)->AddContent(charge, false);
        return charge;
    }
    // The limiter starts without a count of the board; the tests fire onFieldGetStable to make it
    // count the chips already there.
    std::shared_ptr<ChipLimiter> AddLimiter(const std::string& id, int32_t count) {
        auto limiter = std::make_shared<ChipLimiter>();
        limiter->chipID = id;
        limiter->count = count;
        field->AddContent(limiter);
        return limiter;
    }
    // Kept between calls, so a test that builds a second board must reset it, or new generators
    // would rely on the controller of the board taken down.
    std::shared_ptr<ChipGeneratorController> generators;
};

TEST_F(GeneratorBoard, ANewChipAppearsAQuarterUnitAboveACellThatFallsDownAndOnlyIntoAFreeCell) {
    // Rows are drawn from the top: the free cell is (0, 1) and the red chip lies below it at (0,
    // 0).
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"_\nr"}})));
    auto generator = AddGenerator(0, 1);
    generator->cases = {{1.0f, Record("Chip", ItemColorInfo::ByID(2)), true}};
    int announced = 0;
    auto connection = field->events->onGenerate.Add([&](Chip&) { ++announced; });

    ASSERT_TRUE(generators->IsReadyToGenerate());
    ASSERT_TRUE(generators->Generate());
    const auto chip = SlotAt(0, 1)->GetContent<Chip>();
    ASSERT_TRUE(chip);
    // Counts announcements, so the refused second call below must leave it at 1.
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(chip->emitType, SlotContent::EmitType::Generated);
    EXPECT_EQ(chip->colorInfo(), ItemColorInfo::ByID(2)) << "index 2 of the level's six colours is id 2";
    EXPECT_NEAR(chip->position().x, SlotAt(0, 1)->position().x, 1e-5f);
    // The chip belongs to the cell at once but starts 0.25 above its centre, leaving it a short
    // way to fall.
    EXPECT_NEAR(chip->position().y, SlotAt(0, 1)->position().y + 0.25f, 1e-5f);

    EXPECT_FALSE(generators->IsReadyToGenerate()) << "the cell holds the new chip";
    EXPECT_FALSE(generators->Generate());
    EXPECT_EQ(announced, 1);
}

TEST_F(GeneratorBoard, AGeneratorInALockedCellMakesNothing) {
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"_\nr"}})));
    auto generator = AddGenerator(0, 1);
    generator->cases = {{1.0f, Record("Chip", ItemColorInfo::ByID(0)), true}};
    // The cell is free, so the lock alone keeps the generator from being ready.
    SlotAt(0, 1)->Locked = true;
    EXPECT_FALSE(generators->IsReadyToGenerate());
    EXPECT_FALSE(generators->Generate());
    EXPECT_FALSE(SlotAt(0, 1)->GetContent<Chip>());
}

// A generator whose cell a chip fills is not ready, and keeps that answer while the cell stays
// as it was, as does the controller while every generator's cell is full: each change that frees
// a place makes them ready at the next ask, and a change elsewhere leaves them full.
struct Freeing {
    // One change to a full board: its name for the test output, the step that makes it, and
    // whether it leaves a place to fill. Most changes do, so that is the default.
    const char* what;
    std::function<void(GeneratorBoard&, ExtendedChipGenerator&)> make;
    bool frees = true;
};
// GoogleTest finds this by argument lookup and prints the name; otherwise a failing case would
// show up as raw bytes.
void PrintTo(const Freeing& change, std::ostream* out) { *out << change.what; }

struct FullGenerator : GeneratorBoard, ::testing::WithParamInterface<Freeing> {};

const Freeing freeings[] = {
    {"its chip leaves the cell",
     [](GeneratorBoard& board, ExtendedChipGenerator&) {
         // Only the cell lets go of the chip, and that is enough to make the place count as free.
         board.SlotAt(0, 1)->RemoveContent(board.ChipAt(0, 1), false);
     }},
    {"its chip moves to the next cell",
     [](GeneratorBoard& board, ExtendedChipGenerator&) { board.SlotAt(1, 1)->AddContent(board.ChipAt(0, 1), false); }},
    {"the generator moves to the free cell",
     [](GeneratorBoard& board, ExtendedChipGenerator& generator) {
         // The cast names the content type the slot takes, as shared_from_this hands back a
         // pointer to a base. After the move the generator answers for (1, 1), which is free,
         // while its old cell stays full.
         board.SlotAt(1, 1)->AddContent(std::static_pointer_cast<SlotContent>(generator.shared_from_this()), false);
     }},
    {"a chip moves between other cells",
     [](GeneratorBoard& board, ExtendedChipGenerator&) { board.SlotAt(1, 1)->AddContent(board.ChipAt(1, 0), false); },
     false},
    {"the other generator's chip leaves its cell",
     [](GeneratorBoard& board, ExtendedChipGenerator&) {
         // The first generator stays full here, so a controller that went by its answer alone
         // would miss the change.
         board.SlotAt(2, 1)->RemoveContent(board.ChipAt(2, 1), false);
     }},
    {"another generator joins in the free cell",
     [](GeneratorBoard& board, ExtendedChipGenerator&) {
         // The newcomer was never asked before; an answer kept for the earlier two generators must
         // not speak for it.
         board.AddGenerator(1, 1)->cases = {{1.0f, Record("Chip", ItemColorInfo::ByID(1)), true}};
     }},
};

TEST_P(FullGenerator, IsReadyOnceItsPlaceIsFreed) {
    // Top row: a red chip at (0, 1), a free cell at (1, 1), a yellow chip at (2, 1). Generators go
    // on the two full cells, leaving the middle one for the changes to use.
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"r _ y\ng b p"}})));
    auto generator = AddGenerator(0, 1);
    generator->cases = {{1.0f, Record("Chip", ItemColorInfo::ByID(2)), true}};
    AddGenerator(2, 1)->cases = generator->cases;
    // Asking before the change matters: it gives the controller a "full" answer to keep, and a
    // stale one would then show up below.
    ASSERT_FALSE(generators->IsReadyToGenerate());
    ASSERT_FALSE(generators->IsReadyToGenerate()) << "asked again with no change";
    ASSERT_FALSE(generators->Generate());
    GetParam().make(*this, *generator);
    // The controller first: it answers from what it kept, before any generator is asked alone.
    EXPECT_EQ(generators->IsReadyToGenerate(), GetParam().frees);
    // Generate has to agree with the readiness just reported: one chip for a change that frees a
    // place, none for the move between other cells.
    EXPECT_EQ(generators->Generate(), GetParam().frees);
    EXPECT_FALSE(generators->IsReadyToGenerate()) << "the new chip fills the place again";
    // Asked alone as well, since the generator gives an answer of its own apart from the
    // controller's.
    EXPECT_FALSE(generator->IsReadyToGenerate());
}
INSTANTIATE_TEST_SUITE_P(Changes, FullGenerator, ::testing::ValuesIn(freeings));

// While one generator is neither ready nor full (its free cell locked), the controller keeps no
// answer for all, yet each full generator's own answer still stands alone: the lock is asked each
// time, a freed cell of a generator passed over is found at the next ask, and a generator that
// left the board is no longer asked.
TEST_F(GeneratorBoard, OneGeneratorNeitherReadyNorFullLeavesTheOthersAnsweringAlone) {
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"r _ y\ng b p"}})));
    const auto left = AddGenerator(0, 1);
    left->cases = {{1.0f, Record("Chip", ItemColorInfo::ByID(2)), true}};
    AddGenerator(1, 1)->cases = left->cases;
    AddGenerator(2, 1)->cases = left->cases;
    // The middle generator's cell is free but locked, so it is neither full nor ready, while those
    // at (0, 1) and (2, 1) are full.
    SlotAt(1, 1)->Locked = true;
    ASSERT_FALSE(generators->IsReadyToGenerate());
    ASSERT_FALSE(generators->IsReadyToGenerate()) << "asked again with no change";
    SlotAt(1, 1)->Locked = false;
    EXPECT_TRUE(generators->IsReadyToGenerate()) << "the lock is gone";
    SlotAt(1, 1)->Locked = true;
    ASSERT_FALSE(generators->IsReadyToGenerate());
    // The middle cell is locked again, so readiness can now come only from (2, 1).
    SlotAt(2, 1)->RemoveContent(ChipAt(2, 1), false);
    EXPECT_TRUE(generators->IsReadyToGenerate()) << "the freed cell of a generator passed over";
    ASSERT_TRUE(generators->Generate());
    EXPECT_TRUE(SlotAt(2, 1)->GetContent<Chip>());
    EXPECT_FALSE(generators->IsReadyToGenerate()) << "the new chip fills it";
    // The generator leaves the field before its cell is freed. If the controller still asked it,
    // the empty cell at (0, 1) would make it ready.
    field->RemoveContent(*left);
    SlotAt(0, 1)->RemoveContent(ChipAt(0, 1), false);
    EXPECT_FALSE(generators->IsReadyToGenerate()) << "the generator that left is not asked";
    EXPECT_FALSE(generators->Generate());
    EXPECT_FALSE(SlotAt(0, 1)->GetContent<Chip>());
}

// Only a chip in the cell is kept: a lock, which comes and goes without a stamp, is asked each time.
TEST_F(GeneratorBoard, ALockLeftOnTheFreedCellIsAskedAgain) {
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"r\ng"}})));
    auto generator = AddGenerator(0, 1);
    // This first ask happens with the chip still in the cell, so there is a "full" answer that the
    // removal has to undo.
    ASSERT_FALSE(generator->IsReadyToGenerate());
    // Locked before the chip leaves, so the cell is never both free and unlocked until the lock is
    // lifted below.
    SlotAt(0, 1)->Locked = true;
    SlotAt(0, 1)->RemoveContent(ChipAt(0, 1), false);
    EXPECT_FALSE(generator->IsReadyToGenerate()) << "the cell is locked";
    SlotAt(0, 1)->Locked = false;
    EXPECT_TRUE(generator->IsReadyToGenerate()) << "the lock is gone";
}

// A generator is out of play while a neighbour that falls into its cell is held by an obstacle;
// a held neighbour that falls elsewhere, or a hole, leaves it in play.
struct Neighbour {
    // One neighbour of the generator's cell: where it falls, whether a block sits on it and of
    // which kind, and whether the generator then counts as in play. The kind has no effect when
    // nothing is held.
    const char* what;
    bool fallsIn;
    bool held;
    BlockingType blocking;
    bool actual;
};
void PrintTo(const Neighbour& near, std::ostream* out) { *out << near.what; }

struct NeighbourOfGenerator : GeneratorBoard, ::testing::WithParamInterface<Neighbour> {};

TEST_P(NeighbourOfGenerator, DecidesWhetherTheGeneratorIsInPlay) {
    // The generator stands at (0, 1) with its neighbour at (1, 1): a fall to the left leads into
    // the generator's cell, a fall to the right into (2, 1).
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"_ _ _\ng b p"}})));
    auto generator = AddGenerator(0, 1);
    const auto near = SlotAt(1, 1);
    // The neighbour already falls down; into the generator's cell only when the case says so.
    if (GetParam().fallsIn)
        near->falling.insert_or_assign(Side::Left, std::weak_ptr<Slot>(SlotAt(0, 1)));
    else
        near->falling.insert_or_assign(Side::Right, std::weak_ptr<Slot>(SlotAt(2, 1)));
    if (GetParam().held) {
        auto box = std::make_shared<TestBox>();
        // The same test box serves as obstacle or hole, so between those two cases only the
        // blocking kind differs.
        box->blockingType = GetParam().blocking;
        field->AddContent(box);
        near->AddContent(box, false);
    }
    EXPECT_EQ(generator->IsActual(), GetParam().actual);
}
// The generator drops out of play in just one row, where the neighbour both falls in and carries
// an obstacle; every other row changes one of those conditions.
const Neighbour neighbours[] = {
    {"a free neighbour falling in", true, false, BlockingType::Obstacle, true},
    {"an obstacle on a neighbour falling in", true, true, BlockingType::Obstacle, false},
    {"a hole on a neighbour falling in", true, true, BlockingType::Hole, true},
    {"an obstacle on a neighbour falling elsewhere", false, true, BlockingType::Obstacle, true},
};
INSTANTIATE_TEST_SUITE_P(Cases, NeighbourOfGenerator, ::testing::ValuesIn(neighbours));

// One call fills every ready generator, whichever of them is found ready first.
TEST_F(GeneratorBoard, OneCallFillsEveryFreeGeneratorCell) {
    // The middle generator's cell holds a red chip, so two of the three are free and one call must
    // announce two chips.
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"_ r _\ng b p"}})));
    for (const int x : {0, 1, 2}) AddGenerator(x, 1)->cases = {{1.0f, Record("Chip", ItemColorInfo::ByID(3)), true}};
    int announced = 0;
    auto connection = field->events->onGenerate.Add([&](Chip&) { ++announced; });
    ASSERT_TRUE(generators->Generate());
    EXPECT_EQ(announced, 2);
    for (const int x : {0, 2}) EXPECT_TRUE(SlotAt(x, 1)->GetContent<Chip>()) << x;
    EXPECT_FALSE(generators->Generate());
}

// The default generator looks the shared colour strategy's kind up again whenever the strategy
// is replaced: a weighted one names the colour, any other leaves the default record.
TEST(DefaultChipGenerator, FollowsEachReplacementOfTheColourStrategy) {
    // The strategy is shared by the whole process, so the old one is kept and put back at the end.
    // The checks in between are EXPECTs, which do not leave the test early and so let it reach
    // that line.
    const auto saved = DefaultChipGenerator::ChipColorStrategy;
    auto settings = std::make_shared<PresetLevelColorSettings>();
    // A single colour makes the weighted pick certain: id 4 sits at index 0, and the record
    // carries the index.
    settings->colorIDs = {4};
    settings->dictionary.insert_or_assign(0, 4);
    const auto weighted = [&settings] {
        return std::make_shared<ChipColorStrategyWeightedRandom>(1.0f, 0.3f, nullptr, settings, nullptr,
                                                                 std::make_shared<brintel::utilities::QRandom>(3));
    };
    const auto plain = [&settings] { return std::make_shared<ChipColorStrategyRandom>(nullptr, settings); };
    DefaultChipGenerator generator;
    // The plain strategies leave the default record, which here names no colour.
    const auto namesFirstColour = [&generator] {
        const auto info = generator.GetNextChipInfo();
        // Both the record and its colour variable may be missing, and either counts as naming no
        // colour.
        const auto colored = info ? info->GetVariable<ColoredVariable>() : nullptr;
        return colored != nullptr && colored->info == ItemColorInfo::ByID(0);
    };
    // Alternates the kinds with a fresh strategy each time, so a lookup remembered from the step
    // before gives a wrong answer in either direction. The last step has no strategy at all.
    const std::vector<std::pair<std::shared_ptr<IChipColorStrategy>, bool>> steps = {
        {plain(), false}, {weighted(), true}, {plain(), false}, {weighted(), true}, {nullptr, false}};
    for (size_t i = 0; i < steps.size(); ++i) {
        DefaultChipGenerator::ChipColorStrategy = steps[i].first;
        // Cleared on each step, so a colour written into the record by a weighted step cannot be
        // taken for the next step's answer.
        generator.defaultChipInfo = ContentInfo();
        EXPECT_EQ(namesFirstColour(), steps[i].second) << "step " << i;
    }
    DefaultChipGenerator::ChipColorStrategy = saved;
}

TEST_F(GeneratorBoard, WeightsOneToThreeGiveTheSecondCaseThreeTimesAsOften) {
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"_"}})));
    auto generator = AddGenerator(0, 0);
    generator->cases = {{1.0f, Record("Chip", ItemColorInfo::ByID(0)), true},
                        {3.0f, Record("Chip", ItemColorInfo::ByID(1)), true}};
    std::map<int32_t, int> counts;
    constexpr int draws = 8000;
    // Only asks for the next record and makes no chip, so one free cell is enough for thousands of
    // draws.
    for (int i = 0; i < draws; ++i) ++counts[generator->GetNextChipInfo()->GetVariable<ColoredVariable>()->info.ID];
    // Weights 1 and 3 give about 2000 and 6000 of the 8000 draws. Counts of 1930 and 6070, a ratio
    // of 3.15, would still pass.
    EXPECT_NEAR(counts[1] / double(counts[0]), 3.0, 0.25);

    generator->cases[0].weight = 0.0f;
    generator->cases[1].weight = 0.0f;
    EXPECT_FALSE(generator->GetNextChipInfo()) << "a table that weighs nothing gives no chip";
}

TEST_F(GeneratorBoard, ALimiterOfTwoHoldsItsKindBackUntilARecountFindsFewer) {
    // The two red chips already reach the limit of two that is set below, and the free cell at (0,
    // 0) is the generator's.
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"_ r r"}})));
    auto generator = AddGenerator(0, 0);
    generator->cases = {{1.0f, Record("Box", ItemColorInfo::None()), true},
                        {3.0f, Record("Chip", ItemColorInfo::ByID(0)), true}};
    auto limiter = AddLimiter("Chip", 2);
    // The stable-field event triggers the count, so the limiter knows the chips on the board only
    // from here on.
    field->events->onFieldGetStable();
    ASSERT_EQ(limiter->currentCount, 2);
    // By weight the chip would come three times in four, so a hundred boxes in a row show that its
    // kind is held back.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(generator->GetNextChipInfo()->ID(), "Box");

    // One chip leaves the board, but the limiter keeps its old count of 2 until the next stable
    // event.
    SlotAt(2, 0)->GetContent<Chip>()->BreakParent(false);
    for (int i = 0; i < 50; ++i) ASSERT_EQ(generator->GetNextChipInfo()->ID(), "Box") << "no recount yet";
    field->events->onFieldGetStable();
    EXPECT_EQ(limiter->currentCount, 1);
    bool chipCame = false;
    // With the count at 1 the chip weighs 3 of 4 again, so a hundred draws without one would be
    // next to impossible.
    for (int i = 0; i < 100 && !chipCame; ++i) chipCame = generator->GetNextChipInfo()->ID() == "Chip";
    EXPECT_TRUE(chipCame);

    // A generated chip of the kind counts at once, before the board is stable again.
    generator->cases = {{1.0f, Record("Chip", ItemColorInfo::ByID(0)), true}};
    ASSERT_TRUE(generators->Generate());
    // The count goes from 1 to 2 with no event in between; otherwise several chips made in a row
    // could pass the limit.
    EXPECT_EQ(limiter->currentCount, 2);
}

TEST_F(GeneratorBoard, TheSameSeedGeneratesTheSameSequence) {
    auto run = [&] {
        std::vector<int32_t> sequence;
        // Every run builds a new board from the fixture's current seed, so the seed is the one
        // thing that can change the sequence.
        Build(AsciiLevel({AsciiField{"_"}}));
        auto generator = AddGenerator(0, 0);
        for (int32_t c = 0; c < 4; ++c)
            generator->cases.push_back({1.0f + c, Record("Chip", ItemColorInfo::ByID(c)), true});
        for (int i = 0; i < 40; ++i) {
            EXPECT_TRUE(generators->Generate());
            const auto chip = SlotAt(0, 0)->GetContent<Chip>();
            sequence.push_back(chip->colorInfo().ID);
            // Empties the cell again, as the generator makes nothing while its last chip is still
            // there.
            chip->BreakParent(false);
            chip->Kill();
        }
        field->Kill();
        field->fieldContext->Destroy();
        field.reset();
        // Dropped together with the board, or AddGenerator would keep the old controller for the
        // next one.
        generators.reset();
        Space::ResetAll();
        return sequence;
    };
    const auto first = run();
    const auto second = run();
    EXPECT_EQ(first, second);
    // More than two colours must appear; two constant sequences would be equal whatever the seed.
    EXPECT_GT(std::set<int32_t>(first.begin(), first.end()).size(), 2u);
    seed = 777;
    // Shows that the sequence really depends on the seed and is not merely the same in every run.
    EXPECT_NE(run(), first);
}

TEST_F(GeneratorBoard, AChargeHandsOutItsQueueFirstThenLeavesTheCell) {
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"_"}})));
    auto generator = AddGenerator(0, 0);
    generator->cases = {{1.0f, Record("Chip", ItemColorInfo::ByID(5)), true}};
    // The queue holds colours 1 and 3 and the generator's own table only 5, so each chip's colour
    // tells where it came from.
    auto charge = AddCharge(0, 0, {Record("Chip", ItemColorInfo::ByID(1)), Record("Chip", ItemColorInfo::ByID(3))});
    ASSERT_TRUE(HoldsCharge(0, 0)) << "a charge sits beside the generator";

    std::vector<int32_t> colours;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(generators->Generate());
        const auto chip = SlotAt(0, 0)->GetContent<Chip>();
        colours.push_back(chip->colorInfo().ID);
        chip->BreakParent(false);
        chip->Kill();
    }
    // Two chips from the queue in its order, then two from the table, with no round lost when the
    // charge runs out.
    EXPECT_EQ(colours, (std::vector<int32_t>{1, 3, 5, 5}));
    // Once its queue is spent the charge dies and leaves the cell's modifiers by itself; nothing
    // in the test removes it.
    EXPECT_FALSE(charge->IsAlive());
    EXPECT_FALSE(HoldsCharge(0, 0));
    EXPECT_EQ(SlotAt(0, 0)->GetContent<ombrix::gameplay::match3::ChipGenerator>(), generator) << "the generator stays";
}

TEST(ChipGeneratorCharge, ItsQueueHasNoStoredFormAndNoLevelRecordCanNameIt) {
    const ChipGeneratorCharge charge;
    const auto types = charge.GetVariblesTypes();
    // Checked with an assertion that stops the test, because back() on an empty list is undefined.
    ASSERT_FALSE(types.empty());
    EXPECT_EQ(types.back(), VariableType::Of<ChipGeneratorChargeVariable>());
    ChipGeneratorChargeVariable variable;
    // The queue exists only at run time, so saving and loading both throw instead of silently
    // losing the chips.
    EXPECT_THROW(variable.SaveData(), std::logic_error);
    EXPECT_THROW(variable.LoadData(ContentInfoVariableData{"{}", "ChipGeneratorChargeVariable"}), std::logic_error);
    const ContentInfoVariableType* type = nullptr;
    // The lookup by name fails as well, so a stored record cannot bring the variable in.
    EXPECT_FALSE(ContentInfoData::GetVariableType("ChipGeneratorChargeVariable", type));
}

TEST_F(GeneratorBoard, ALevelRecordGivesTheExtendedGeneratorItsWeightedTable) {
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"_"}})));
    ECGCasesVariable table;
    // The second case is left without a weight on purpose, to check the default after loading.
    table.cases.resize(2);
    table.cases[0].weight = 2.5f;
    table.cases[0].info = std::make_shared<ContentInfoData>(velmora_test::Colored("Chip", ItemColorInfo::ByID(4)));
    table.cases[1].info = std::make_shared<ContentInfoData>(velmora_test::Id("Box"));
    ContentInfoData placed;
    placed.referenceID = "ExtendedChipGenerator";
    // The table is written to its stored form and read back through the record, so saving and
    // loading are both covered.
    placed.variablesData.push_back(table.SaveData());
    ContentInfo info;
    info.LoadData(placed);

    auto generator = AddGenerator(0, 0);
    generator->ApplyDesign(info);
    ASSERT_EQ(generator->cases.size(), 2u);
    EXPECT_FLOAT_EQ(generator->cases[0].weight, 2.5f);
    EXPECT_EQ(generator->cases[0].info.ID(), "Chip");
    EXPECT_EQ(generator->cases[0].info.GetVariable<ColoredVariable>()->info, ItemColorInfo::ByID(4));
    EXPECT_FLOAT_EQ(generator->cases[1].weight, 1.0f) << "a record without a weight weighs 1";
    EXPECT_EQ(generator->cases[1].info.ID(), "Box");
    // The generator's own variable comes last in the list, after those of its base.
    EXPECT_EQ(generator->GetVariblesTypes().back(), VariableType::Of<ECGCasesVariable>());

    const auto saved = generator->cases[0].SaveData();
    EXPECT_FLOAT_EQ(saved.weight, 2.5f);
    ASSERT_TRUE(saved.info);
    // The saved case is compared with the record it came from, so a trip through loading and
    // saving loses nothing.
    EXPECT_EQ(*saved.info, *table.cases[0].info);

    ASSERT_TRUE(generators->Generate());
    EXPECT_EQ(SlotAt(0, 0)->GetContent<Chip>()->colorInfo(), ItemColorInfo::ByID(4));
}

TEST_F(GeneratorBoard, TheExtendedGeneratorTurnsWithTheFallAndWidensItsCellAgainstIt) {
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"_ _ _\n_ _ _\n_ _ _"}})));
    auto generator = AddGenerator(1, 1);
    const auto cell = SlotAt(1, 1);
    const platform::Vector2 at = cell->position();
    // Half a cell is the distance from the centre to an ordinary edge. The edge facing away from
    // the fall lies a whole Offset out, so for a fall to the bottom the cell is 1.5 * Offset high
    // and one Offset wide.
    constexpr float half = Slot::Offset / 2;
    struct Case {
        Side fall;
        float direction;
        platform::Rect rect;
    };
    // The angle drops by 90 for each quarter turn from the bottom through left and top to right,
    // and the long side of the rectangle always lies opposite the fall.
    const Case cases[] = {
        {Side::Bottom, 0.0f, platform::Rect::MinMaxRect(at.x - half, at.y - half, at.x + half, at.y + Slot::Offset)},
        {Side::Left, -90.0f, platform::Rect::MinMaxRect(at.x - half, at.y - half, at.x + Slot::Offset, at.y + half)},
        {Side::Top, -180.0f, platform::Rect::MinMaxRect(at.x - half, at.y - Slot::Offset, at.x + half, at.y + half)},
        {Side::Right, -270.0f, platform::Rect::MinMaxRect(at.x - Slot::Offset, at.y - half, at.x + half, at.y + half)},
    };
    for (const auto& [fall, direction, rect] : cases) {
        cell->falling.clear();
        // The target is left empty and the fall still counts, so the side is what matters, along
        // with there being a neighbour on it. The centre of a three by three board has one on all
        // four.
        cell->falling.insert_or_assign(fall, std::weak_ptr<Slot>());
        // Changing the map alone turns nothing; this call works out the side again and passes it
        // on to the generator.
        cell->CalculateFallingSlot();
        EXPECT_EQ(generator->orientationSide, fall);
        EXPECT_FLOAT_EQ(generator->direction(), direction) << static_cast<int>(fall);
        const platform::Rect got = cell->GetRect();
        EXPECT_NEAR(got.xMin(), rect.xMin(), 1e-5f) << static_cast<int>(fall);
        EXPECT_NEAR(got.xMax(), rect.xMax(), 1e-5f) << static_cast<int>(fall);
        EXPECT_NEAR(got.yMin(), rect.yMin(), 1e-5f) << static_cast<int>(fall);
        EXPECT_NEAR(got.yMax(), rect.yMax(), 1e-5f) << static_cast<int>(fall);
    }

    // A fall that leads off the board counts as none: the body stands upright, the cell is its own.
    auto edge = AddGenerator(0, 0);
    SlotAt(0, 0)->falling.clear();
    SlotAt(0, 0)->falling.insert_or_assign(Side::Bottom, std::weak_ptr<Slot>());
    SlotAt(0, 0)->CalculateFallingSlot();
    EXPECT_EQ(edge->orientationSide, Side::Null);
    EXPECT_FLOAT_EQ(edge->direction(), 0.0f);
    // Height is the side that would have grown for a fall to the bottom, so a plain Offset shows
    // that the cell was not widened.
    EXPECT_NEAR(SlotAt(0, 0)->GetRect().height, Slot::Offset, 1e-5f);
}

TEST_F(GeneratorBoard, TheDefaultGeneratorIsTheStoragesDefaultAndBelongsInTheTopRow) {
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{"_\n_\n_"}})));
    const auto fromStorage = LevelContent::storage().GetDefault<ChipGeneratorBase>();
    ASSERT_TRUE(fromStorage);
    EXPECT_TRUE(std::dynamic_pointer_cast<DefaultChipGenerator>(fromStorage));
    EXPECT_TRUE(fromStorage->IsDefault());
    EXPECT_FALSE(ExtendedChipGenerator().IsDefault());

    const DefaultChipGenerator generator;
    // The board has three rows, y from 0 to 2, so only (0, 2) is a place for a generator of this
    // kind.
    EXPECT_TRUE(generator.IsSuitableForNewSlot(*layout, SlotInfo(int2(0, 2))));
    EXPECT_FALSE(generator.IsSuitableForNewSlot(*layout, SlotInfo(int2(0, 1))));
    EXPECT_FALSE(generator.IsSuitableForNewSlot(*layout, SlotInfo(int2(0, 0))));
}

// Kinds of their own, so that a body can show several: chips with and without a mini icon, one
// of them the ordinary (default) chip, and a block.
constexpr const char* iconKinds = R"({"scriptables":{
    "keyData":["Plain","Star","Moon","Sun","Blank","Crate"],
    "valueData":[{"$type":"SimpleChipData","ID":"Plain","MiniIcon":"PlainIcon"},
                 {"$type":"SimpleChipData","ID":"Star","MiniIcon":"StarIcon"},
                 {"$type":"SimpleChipData","ID":"Moon","MiniIcon":"MoonIcon"},
                 {"$type":"SimpleChipData","ID":"Sun","MiniIcon":"SunIcon"},
                 {"$type":"SimpleChipData","ID":"Blank"},
                 {"$type":"BoxData","ID":"Crate","MiniIcon":"CrateIcon"}]}})";

// The icon kinds as the process's prototypes for the length of a test.
struct IconKinds : ::testing::Test {
    // Installs a storage made from the six records in place of the process-wide one; the
    // destructor puts the usual storage back.
    IconKinds() {
        RegisterRules();
        EXPECT_TRUE(platform::fromJsonText(iconKinds, *kinds));
        auto storage = std::make_shared<LevelContentStorage>(nullptr, [this] { return kinds; });
        LevelContent::SetStorage(storage);
        EXPECT_EQ(storage->items().size(), 6u);
        // The flag, not the record, makes Plain the ordinary chip, and that is why its icon is
        // left out later.
        storage->GetItemByID("Plain")->SetStorageElementFlags(StorageElementFlags::DefaultElement);
    }
    ~IconKinds() override { LevelContent::ResetStorage(); }

    std::shared_ptr<ExtendedChipGenerator> Generator(std::vector<std::pair<float, std::string>> table) const {
        auto generator = std::make_shared<ExtendedChipGenerator>();
        // No board fills in the settings container here, so it is handed over directly; the icons
        // are looked up in it.
        generator->GameplayPrefabsContainer = kinds;
        for (const auto& [weight, id] : table)
            generator->cases.push_back({weight, Record(id, ItemColorInfo::None()), true});
        return generator;
    }

    std::shared_ptr<GameplayPrefabsContainer> kinds = std::make_shared<GameplayPrefabsContainer>();
    platform::Scene scene;
};

// A generator body as its template has it: a child "Icons" with three sprite places, the last
// one switched off.
struct GeneratorBody {
    // Builds the object tree by hand and keeps the three sprites, so a test can see which places
    // the body used and where it put them.
    explicit GeneratorBody(platform::Scene& scene) {
        platform::GameObject& object = scene.createGameObject("ExtendedChipGenerator");
        body = &object.addComponent<ChipGeneratorBody>();
        platform::GameObject& icons = object.createChild("Icons");
        for (int i = 0; i < 3; ++i) {
            platform::GameObject& place = icons.createChild("Icon" + std::to_string(i));
            // The size starts at 20 by 20, so the zero offsets checked later can only come from
            // the body laying the place out.
            place.addComponent<platform::RectTransform>().sizeDelta = {20.0f, 20.0f};
            renderers.push_back(&place.addComponent<platform::SpriteRenderer>());
            if (i == 2) place.setActive(false);
        }
    }
    const platform::RectTransform& Place(size_t i) const {
        return *renderers[i]->gameObject().getComponent<platform::RectTransform>();
    }
    bool Shown(size_t i) const { return renderers[i]->gameObject().activeSelf(); }

    ChipGeneratorBody* body = nullptr;
    std::vector<platform::SpriteRenderer*> renderers;
};

TEST_F(IconKinds, TheBodyShowsTheSpecialChipsMostLikelyFirstAlongItsBottomEdge) {
    // The ordinary chip, a chip without an icon and a block give none; ties keep the table's order.
    const auto many = Generator({{5, "Plain"}, {1, "Star"}, {3, "Moon"}, {2, "Crate"}, {4, "Blank"}, {1, "Sun"}});
    // Plain has the greatest weight but is the default chip, Crate is a block and Blank has no
    // icon. That leaves Moon with 3, then Star and Sun with 1 each in table order.
    EXPECT_EQ(many->GetIcons(), (std::vector<std::string>{"MoonIcon", "StarIcon", "SunIcon"}));

    const auto two = Generator({{1, "Star"}, {3, "Moon"}});
    GeneratorBody shown(scene);
    two->OnEmitBody(*shown.body);
    ASSERT_EQ(two->body(), shown.body);
    EXPECT_EQ(shown.renderers[0]->sprite.name, "MoonIcon");
    EXPECT_EQ(shown.renderers[1]->sprite.name, "StarIcon");
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_TRUE(shown.Shown(i));
        // Two icons spread over the whole bottom edge: the first is anchored at x = 0, the second
        // at x = 1.
        EXPECT_EQ(shown.Place(i).anchorMin, (platform::Vector2{static_cast<float>(i), 0.0f}));
        EXPECT_EQ(shown.Place(i).anchorMax, shown.Place(i).anchorMin);
        EXPECT_EQ(shown.Place(i).offsetMin(), platform::Vector2::zero());
        EXPECT_EQ(shown.Place(i).offsetMax(), platform::Vector2::zero());
    }
    // Two icons leave the third place unused, and it stays off as in the template.
    EXPECT_FALSE(shown.Shown(2));

    const auto one = Generator({{1, "Sun"}});
    GeneratorBody lone(scene);
    // Switched on by hand, so that finding it off below proves the body did it; by default it
    // would be off anyway.
    lone.renderers[2]->gameObject().setActive(true);
    one->OnEmitBody(*lone.body);
    EXPECT_EQ(lone.Place(0).anchorMin, (platform::Vector2{0.5f, 0.0f})) << "a lone icon stands in the middle";
    EXPECT_FALSE(lone.Shown(1));
    EXPECT_FALSE(lone.Shown(2)) << "a place the body had switched on is switched off when unused";
}

// Stands for the level's pool of generator bodies.
class BodyPool : public GenericObjectPool {
public:
    platform::Ref<SpaceObject> Get() override { return {}; }
    // Does what a pool does on return: counts the body and tells it that it is pooled. The cast is
    // to a reference, so a body that cannot be pooled throws instead of being skipped.
    void Release(SpaceObject& body) override {
        ++released;
        dynamic_cast<IPooledObject&>(body).OnReleaseToPool();
    }
    int released = 0;
};

TEST_F(IconKinds, AGeneratorWithNothingToShowGivesItsBodyBackToItsPool) {
    // Neither kind gives an icon: Plain is the default chip and Crate is a block.
    const auto generator = Generator({{1, "Plain"}, {1, "Crate"}});
    const auto pool = std::make_shared<BodyPool>();
    GeneratorBody shown(scene);
    // The body needs to know its pool before the generator receives it, since it is sent back
    // within OnEmitBody.
    shown.body->SetParentPool(pool);

    generator->OnEmitBody(*shown.body);
    // The generator must not keep a pointer to a body that the pool may hand to someone else.
    EXPECT_EQ(generator->body(), nullptr);
    EXPECT_EQ(pool->released, 1);
    EXPECT_TRUE(shown.body->IsInPool());
    shown.body->Kill();
    EXPECT_EQ(pool->released, 1) << "a body already in its pool stays there";

    // A kind whose settings record the generator cannot find is reported and shows no icon.
    platform::LogCapture log;
    const auto lost = Generator({{1, "Star"}});
    // Star does have an icon in the records, so the missing container alone leaves the list empty.
    lost->GameplayPrefabsContainer = nullptr;
    EXPECT_TRUE(lost->GetIcons().empty());
    EXPECT_EQ(
        log.countAny("EXCEPTION! ExtendedChipGenerator.EmitBody: Could not get scriptable data for given id 'Star'. "
                     "Returning null..."),
        1u);
}

TEST(CountController, ABudgetOfSevenEndsAfterSevenItemsAndLateCallbacksRunAtOnce) {
    CountController byOrders;
    int ended = 0;
    byOrders.OnOutOfBudget([&] { ++ended; });
    byOrders.OnGoalFound(10, 3, false);
    // The budget is the goal's count less what is already on the board: 10 - 3 = 7.
    EXPECT_EQ(byOrders.budget, 7);
    // The seventh order is still granted, and it is also the one that ends the budget, so the
    // callback has run by the time the loop is over.
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(byOrders.GetOrderToGenerate());
    EXPECT_TRUE(byOrders.stoped);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(byOrders.GetOrderToGenerate());
    // The budget has already ended, so the callback runs while it is being added; otherwise a late
    // listener would wait forever.
    byOrders.OnOutOfBudget([&] { ++ended; });
    EXPECT_EQ(ended, 2);

    // The same budget of seven used up by chips made instead of orders given: six leave it open,
    // the seventh closes it.
    CountController byItems;
    byItems.OnGoalFound(10, 3, false);
    for (int i = 0; i < 6; ++i) byItems.OnGenerated();
    EXPECT_FALSE(byItems.stoped);
    byItems.OnGenerated();
    EXPECT_TRUE(byItems.stoped);
}

TEST(CountController, AGoalCountingAllOrABudgetWithNothingLeftEndsAtOnce) {
    // Three ways to have nothing to hand out: a goal that counts all, a budget of 3 - 3 = 0, and
    // one of 2 - 5 = -3, where more are on the board than the goal asks for.
    for (const auto& [count, alive, all] :
         {std::tuple{10, 0, true}, std::tuple{3, 3, false}, std::tuple{2, 5, false}}) {
        CountController budget;
        int ended = 0;
        budget.OnOutOfBudget([&] { ++ended; });
        budget.OnGoalFound(count, alive, all);
        EXPECT_TRUE(budget.stoped) << count << " " << alive;
        EXPECT_EQ(ended, 1);
        EXPECT_FALSE(budget.GetOrderToGenerate());
        // A chip may still be reported after the end; it must not run the callbacks a second time.
        budget.OnGenerated();
        EXPECT_EQ(ended, 1) << "the budget ends once";
    }
}

}  // namespace
}  // namespace velmora_test
