// The tap and the chain modes on a real board, made in place of the match-three mode, and the
// colouring they share: a tap clears a group, a drag builds a chain that is played on release.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/random/QRandom.h"
#include "core/serialization/Reader.h"
#include "core/serialization/Serializator.h"
#include "core/serialization/Writer.h"
#include "match3/model/contents/LevelContentTypes.h"
#include "match3/model/contents/SlotContentInterfaces.h"
#include "match3/model/hits/HitContext.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/ports/IContentWithOverlay.h"
#include "match3/model/ports/chips/ChipPort.h"
#include "match3/model/ports/chips/PowerUpPort.h"
#include "match3/model/slots/Slot.h"
#include "match3/rules/colors/LazyColorBake.h"
#include "match3/rules/gameplay/MatchChainGameplay.h"
#include "match3/rules/gameplay/MatchClickGameplay.h"
#include "match3/rules/level/LevelMovements.h"
#include "match3/rules/ports/ChipMixPort.h"
#include "match3/runtime/routines/Wait.h"
#include "match3/runtime/space/Space.h"
#include "match3/runtime/touch/TouchControl.h"
#include "match3/runtime/touch/TouchStory.h"
#include "platform/base/Exceptions.h"
#include "tests/support/PlayBoard.h"

namespace velmora_test {

namespace {

using namespace ombrix::gameplay::match3;
using platform::Vector2;

// The colour ID that the letter r of the drawings stands for: three r cells make CountColour(Red)
// return 3.
constexpr int32_t Red = 0;

// A power-up that takes the colour it is given and no other, so a test sees the colour the mode
// hands it: the board's colour strategy never paints it.
class ColouredBomb : public Chip, public BombChipBase, public IColored {
public:
    // Reading and writing both go to the SlotContent colour, so what is set through IColored is
    // what a test reads back through the chip.
    ItemColorInfo colorInfo() const override { return SlotContent::colorInfo(); }
    void SetColorInfo(ItemColorInfo value) override { SlotContent::SetColorInfo(value); }
    void InitializeColor() override {}
    bool CanHitUnderCollectOnHit() const override { return false; }
    std::string ClassName() const override { return "ColouredBomb"; }
};

// A chip that notes every overlay it is given.
class OverlaidChip : public Chip, public IContentWithOverlay {
public:
    // Keeps the sprite's name, in call order, so a test can compare the whole history of calls and
    // not just the last overlay.
    void SetOverlay(const platform::Sprite& sprite) override { overlays.push_back(sprite.name); }
    bool CanHitUnderCollectOnHit() const override { return false; }
    std::string ClassName() const override { return "OverlaidChip"; }
    std::vector<std::string> overlays;
};

// A board built as the level flow builds it, but playing `Mode` in place of the match-three mode.
template <class Mode>
struct ModeBoard : PlayBoard {
    // Assertions in this void helper leave the helper alone and not the test, so callers wrap it
    // in ASSERT_NO_FATAL_FAILURE to stop before a half-built board is used.
    void BuildMode(const std::string& drawing, const AsciiTable& table) {
        Mode::Register(*instantiator);
        // Mode is filed under the match-three name, so a level that asks for that name is given
        // Mode; the cast at the end of this method confirms it.
        LevelContentTypes::Register<Mode>("MatchThreeGameplay");
        // Every board here plays with a move limit.
        AsciiLevelOptions options;
        // Twenty moves are the start value behind the later checks: one turn leaves 19, and a
        // refused touch leaves 20.
        options.extensions = {Moves(20)};
        const ScriptableLevel record = AsciiLevel({AsciiField{drawing}}, table, options);
        carrier->Data = std::make_shared<ScriptableLevel>(record);
        PuzzleSpace::Start(*instantiator);
        ASSERT_TRUE(RunUntil([&] {
            // The space comes up over several frames. It is taken once its context holds a
            // ProcessLocker; a space found earlier than that is passed over and looked at again on
            // a later poll.
            for (const auto& made : Space::all())
                if (auto typed = std::dynamic_pointer_cast<PuzzleSpace>(made);
                    typed && typed->context()->template GetArgument<ProcessLocker>()) {
                    space = typed;
                    return true;
                }
            return false;
        }));
        // The field is built from the same record the space was given, with the fixture's seed, so
        // a run can be repeated.
        layout = std::make_shared<Level>();
        layout->LoadData(record.FieldsData[0]);
        layout->randomSeed = seed;
        field = Field::Create(instantiator, container, nullptr, layout, space, &controller, 0);
        // The build is a routine on the space's core, so frames have to pass until it completes;
        // the gameplay is read from the field after that.
        const auto build = space->core->Run(field->BuildStage());
        ASSERT_TRUE(RunUntil([&] { return build->IsComplete(); }));
        mode = std::dynamic_pointer_cast<Mode>(field->gameplay);
        ASSERT_TRUE(mode) << "the board plays the mode it was given";
    }
    // The order matters: the board is built, set playing and brought to rest before its root is
    // moved, so tests start from still pieces and from a touch control that exists.
    void StartMode(const std::string& drawing, const AsciiTable& table = {}) {
        ASSERT_NO_FATAL_FAILURE(BuildMode(drawing, table));
        ASSERT_NO_FATAL_FAILURE(Play());
        ASSERT_TRUE(FallAndSettle());
        // The board stands unscaled at the world's origin, so touches land where they are drawn.
        field->root->setLocalPosition(platform::Vector3(0.0f, 0.0f, 0.0f));
        field->root->setLocalScale(platform::Vector3(1.0f, 1.0f, 1.0f));
        control = mode->control;
        ASSERT_TRUE(control);
    }

    // A slot's position in the board's own coordinates. The touch stories carry world points, so
    // the helpers below pass it through World first.
    Vector2 Centre(int x, int y) const { return SlotAt(x, y)->position(); }
    Vector2 World(Vector2 local) const { return space->clickables.GetWorldPoint(local); }

    // The reports of one finger as the touch control makes them.
    std::shared_ptr<TouchStory> Press(int x, int y, bool overUI = false) {
        // One story object serves the finger from press to release. MoveTo and Release change this
        // same object, so a test has to hand the returned pointer on to them.
        auto story = std::make_shared<TouchStory>();
        story->IsOverUI = overUI;
        story->beginTime = static_cast<float>(EngineGameTime());
        story->beginWorldPosition = World(Centre(x, y));
        story->currentWorldPosition = World(Centre(x, y));
        // The begin report comes before the first touch report, and both carry the same point, so
        // a press by itself involves no movement.
        control->onTouchBegin.raise(story);
        control->onTouch.raise(story);
        return story;
    }
    void MoveTo(const std::shared_ptr<TouchStory>& story, Vector2 local) {
        Frame();
        // The step is worked out while currentWorldPosition still holds the old point; with the
        // two lines swapped it would come out as zero.
        story->deltaWorldPosition = World(local) - story->currentWorldPosition;
        story->currentWorldPosition = World(local);
        control->onTouch.raise(story);
    }
    void MoveTo(const std::shared_ptr<TouchStory>& story, int x, int y) { MoveTo(story, Centre(x, y)); }
    void Release(const std::shared_ptr<TouchStory>& story) {
        // A frame passes and the finger is reported once more where it last stood, then the end is
        // raised. A press followed by a release therefore spans at least one frame.
        Frame();
        control->onTouch.raise(story);
        story->endTime = static_cast<float>(EngineGameTime());
        story->endWorldPosition = story->currentWorldPosition;
        control->onTouchEnd.raise(story);
    }

    int CountColour(int32_t colour) const {
        int count = 0;
        // Chips that do not answer IsDefault() are left out even if they carry the colour, so a
        // count of zero speaks of ordinary chips.
        for (const auto& chip : Contents<Chip>())
            if (chip->IsDefault() && chip->colorInfo() == ItemColorInfo::ByID(colour)) ++count;
        return count;
    }

    std::shared_ptr<Mode> mode;
    std::shared_ptr<TouchControl> control;
};

using TapMode = ModeBoard<MatchClickGameplay>;
using ChainMode = ModeBoard<MatchChainGameplay>;

// The writing of one record, and its entries read back by key.
template <class Record>
std::string Written(const Record& record) {
    auto text = std::make_shared<std::string>();
    {
        // The inner scope ends the writer before the text is read, so anything it puts out on
        // destruction is already in the string.
        brintel::serialization::Writer writer(text, 0);
        record.Serialize(writer);
    }
    return *text;
}

TEST_F(TapMode, ATapOnAGroupOfThreeClearsItAndCountsTheTurn) {
    // The red group bends round a corner: the tap follows straight neighbours, not lines.
    ASSERT_NO_FATAL_FAILURE(StartMode(R"(
        b g b
        r r g
        g r b
    )"));
    // Row 0 is the bottom line of the drawing, so the red group is (0, 1), (1, 1) and (1, 0).
    EXPECT_EQ(mode->GetGroup(SlotAt(1, 1)).size(), 3u);
    ASSERT_EQ(CountColour(Red), 3);

    Release(Press(1, 1));
    ASSERT_TRUE(RunUntil([&] { return CountColour(Red) == 0; }, 120));
    EXPECT_EQ(mode->Turns(), 1);
    EXPECT_EQ(LevelMovements::GetInstance()->movesLeft, 19);
    EXPECT_TRUE(FallAndSettle());
    // Nine chips less the three cleared leave six, so no new pieces have come in to fill the gaps.
    EXPECT_EQ(Contents<Chip>().size(), 6u);
}

TEST_F(TapMode, ASingleChipIsNoMove) {
    ASSERT_NO_FATAL_FAILURE(StartMode(R"(
        b g b
        r r g
        g r b
    )"));
    const auto lonely = ContentAt(2, 2);
    // The blue chip at (2, 2) has green to its left and green below, so its group is itself alone.
    EXPECT_EQ(mode->GetGroup(SlotAt(2, 2)).size(), 1u);
    // A press over the interface is no tap on the board, not even on a group.
    Release(Press(1, 1, true));
    // Nothing should happen here, so there is no condition to wait for; thirty frames give an
    // unwanted clear the time to show.
    Frames(30);
    EXPECT_EQ(CountColour(Red), 3);

    Release(Press(2, 2));
    Frames(30);
    EXPECT_EQ(mode->Turns(), 0);
    EXPECT_EQ(LevelMovements::GetInstance()->movesLeft, 20);
    // The pointers are compared, not the colours: a new blue chip in the same place would fail.
    EXPECT_EQ(ContentAt(2, 2), lonely);
    EXPECT_TRUE(lonely->IsAlive());
}

TEST_F(TapMode, AFittingCombinationLeavesABombOfTheGroupsColourInTheTappedSlot) {
    ASSERT_NO_FATAL_FAILURE(StartMode(R"(
        g b g
        r r r
        b g b
    )"));
    // From here on the name "Bomb" gives a ColouredBomb, whose colour can be read back as the mode
    // set it.
    LevelContentTypes::Register<ColouredBomb>("Bomb");
    // Three pieces lying across three columns.
    ClickCombination lying;
    lying.bomb = "Bomb";
    lying.count = 3;
    // The counts are spans, not numbers of cells: a row from column 0 to column 2 spans 2 - 0 = 2
    // columns and 0 rows.
    lying.horizCount = 2;
    mode->combinations = {lying};

    // The tap is on the left end of the row, not its middle, so the bomb's place shows that it
    // follows the tapped slot.
    Release(Press(0, 1));
    ASSERT_TRUE(RunUntil([&] { return ContentAt<ColouredBomb>(0, 1) != nullptr; }, 120));
    EXPECT_EQ(ContentAt<ColouredBomb>(0, 1)->colorInfo(), ItemColorInfo::ByID(Red));
    EXPECT_EQ(Contents<ColouredBomb>().size(), 1u);
    EXPECT_EQ(mode->Turns(), 1);
}

TEST_F(TapMode, AGroupTooSmallOrStandingTheWrongWayLeavesNoBomb) {
    ASSERT_NO_FATAL_FAILURE(StartMode(R"(
        g r g
        b r b
        g r b
    )"));
    LevelContentTypes::Register<ColouredBomb>("Bomb");
    ClickCombination lying;
    lying.bomb = "Bomb";
    lying.count = 3;
    lying.horizCount = 2;
    mode->combinations = {lying};

    // Three red pieces, but standing upright.
    Release(Press(1, 0));
    // The red column spans rows 0 to 2, a span of 2, and a single column, a span of 0. The
    // combination asks for 2 across, so the group clears as a plain one.
    ASSERT_TRUE(RunUntil([&] { return CountColour(Red) == 0; }, 120));
    EXPECT_TRUE(FallAndSettle());
    // Checked after the board has settled, so a bomb that came late would be seen as well.
    EXPECT_TRUE(Contents<ColouredBomb>().empty());
    EXPECT_EQ(mode->Turns(), 1);
}

TEST(GroupShape, TheLargerCountLiesAlongTheLongerSide) {
    struct Case {
        // The first three describe the group and the next three the combination. Rows and columns
        // are spans, so a straight row of three has 0 rows and 2 columns.
        int32_t pieces, rows, columns, count, vertical, horizontal;
        bool fits;
    };
    // A group may reach further than asked: with spans 1 and 3 it meets counts 1 and 2. With spans
    // 3 and 2 it fails the same counts, because a tall group has to meet the larger count upright.
    const std::vector<Case> cases{
        {3, 0, 2, 3, 0, 2, true},                              // a lying line for a lying row
        {3, 2, 0, 3, 0, 2, false},                             // an upright line reaches no columns
        {2, 0, 2, 3, 0, 2, false},                             // too few pieces
        {4, 1, 1, 4, 1, 1, true},                              // equal counts: any orientation
        {5, 2, 2, 5, 2, 1, true},                              // a square group counts as upright
        {5, 2, 2, 5, 1, 2, false},                             // and so is not lying
        {4, 1, 3, 4, 1, 2, true},                              // wider than tall, the larger count across
        {4, 3, 1, 4, 2, 1, true},  {4, 3, 2, 4, 1, 2, false},  // taller than wide, the larger count across
    };
    for (const auto& c : cases)
        EXPECT_EQ(GroupShape::Fits(c.pieces, c.rows, c.columns, c.count, c.vertical, c.horizontal), c.fits)
            << c.pieces << " pieces over " << c.rows << " x " << c.columns << " against " << c.count << ", "
            << c.vertical << ", " << c.horizontal;
}

TEST(ModeCombinations, AreWrittenUnderTheirKeysAndReadBack) {
    // The three counts differ from one another, so a value read back under the wrong key would
    // show.
    ClickCombination click;
    click.bomb = "Bomb";
    click.count = 5;
    click.vertCount = 2;
    click.horizCount = 1;
    const std::string clickText = Written(click);
    // The quotes are part of the search, so a longer key that merely contains the word does not
    // pass for it.
    for (const char* key : {"\"bomb\"", "\"count\"", "\"vertCount\"", "\"horizCount\""})
        EXPECT_NE(clickText.find(key), std::string::npos) << key << " in " << clickText;
    ClickCombination clickBack;
    // The record read into is a fresh one, so the values checked below have to come from the text.
    brintel::serialization::Serializator::FromTextData(clickBack, clickText);
    EXPECT_EQ(clickBack.bomb, "Bomb");
    EXPECT_EQ(clickBack.count, 5);
    EXPECT_EQ(clickBack.vertCount, 2);
    EXPECT_EQ(clickBack.horizCount, 1);

    ChainCombination chain;
    chain.bomb = "RocketH";
    chain.count = 4;
    chain.verticalCount = 1;
    chain.horizontalCount = 4;
    const std::string chainText = Written(chain);
    // The keys differ from the members: verticalCount is written as "vertical" and horizontalCount
    // as "horizontal". Renaming a key would break the reading of levels stored under it.
    for (const char* key : {"\"bomb\"", "\"count\"", "\"vertical\"", "\"horizontal\""})
        EXPECT_NE(chainText.find(key), std::string::npos) << key << " in " << chainText;
    ChainCombination chainBack;
    brintel::serialization::Serializator::FromTextData(chainBack, chainText);
    EXPECT_EQ(chainBack.bomb, "RocketH");
    EXPECT_EQ(chainBack.count, 4);
    EXPECT_EQ(chainBack.verticalCount, 1);
    EXPECT_EQ(chainBack.horizontalCount, 4);
}

TEST_F(TapMode, PotentialTurnsAreNeighboursOfAColourOrAnyPowerUp) {
    ASSERT_NO_FATAL_FAILURE(StartMode(R"(
        r g r
        g r g
    )"));
    // Like colours touch here by their corners alone, and that makes no turn; there is no power-up
    // to make one either.
    EXPECT_FALSE(mode->IsThereAnyPotentialTurns());
    EXPECT_FALSE(mode->IsThereAnySolutions());
    EXPECT_THROW(mode->GetSlotsForPredeterminedShuffleSolution(SlotAt(0, 0), 3), platform::InvalidOperationException);
    // The same call again, caught by the standard base type: the exception must suit a handler of
    // either type.
    EXPECT_THROW(mode->GetSlotsForPredeterminedShuffleSolution(SlotAt(0, 0), 3), std::logic_error);
}

TEST_F(TapMode, APowerUpOnTheBoardIsAPotentialTurnThatATapSetsOff) {
    ASSERT_NO_FATAL_FAILURE(StartMode(R"(
        r g B
        g r g
    )",
                                      {{'B', {Id("Bomb")}}}));
    // No two neighbours share a colour on this board, so the bomb alone turns the answer to true.
    EXPECT_TRUE(mode->IsThereAnyPotentialTurns());

    // Without a recipe partner the tapped power-up goes off on its own, and that is the move.
    const auto bomb = ContentAt<Chip>(2, 1);
    Release(Press(2, 1));
    ASSERT_TRUE(RunUntil([&] { return !bomb->IsAlive(); }, 120));
    EXPECT_EQ(mode->Turns(), 1);
}

TEST_F(TapMode, ATappedPowerUpWithARecipePartnerMixesWithIt) {
    ASSERT_NO_FATAL_FAILURE(StartMode(R"(
        r g b
        B B g
    )",
                                      {{'B', {Id("Bomb")}}}));
    // Set once the board is running; the recipe names the two pieces first and then the mix they
    // make.
    mode->mixes = {dataholders::ChipMixRecipeData{"Bomb", "Bomb", "BombBombMix"}};
    const auto tapped = ContentAt<Chip>(0, 0);
    const auto partner = ContentAt<Chip>(1, 0);
    std::shared_ptr<ChipMix> mix;
    Release(Press(0, 0));
    ASSERT_TRUE(RunUntil(
        [&] {
            // The mix is kept as soon as a poll finds it, so the checks below still have it if it
            // leaves the context later.
            if (const auto found = field->fieldContext->Get<ChipMix>()) mix = found;
            return mix != nullptr;
        },
        60));
    // Two power-ups are used up, yet the tap counts as one turn.
    EXPECT_EQ(mode->Turns(), 1);
    // The partner travelled onto the tapped power-up, where the combination stands.
    EXPECT_EQ(mix->slot.lock(), SlotAt(0, 0));
    // The piece standing in the mix's slot comes first and the one that travelled there second.
    EXPECT_EQ(mix->mixedChips[0].lock(), tapped);
    EXPECT_EQ(mix->mixedChips[1].lock(), partner);
}

TEST_F(TapMode, StartingOrStoppingToWaitForATurnClearsThePiecesOverlays) {
    ASSERT_NO_FATAL_FAILURE(StartMode(R"(
        r g _
    )"));
    auto chip = std::make_shared<OverlaidChip>();
    // The chip is put at its slot's position, added to the field and then filed in the slot, which
    // the drawing left empty.
    chip->SetPosition(SlotAt(2, 0)->position());
    field->AddContent(chip);
    SlotAt(2, 0)->AddContent(chip, false);

    mode->SetState(LevelGameplay::State::Playing, false);
    mode->SetState(LevelGameplay::State::BoosterActive, true);
    mode->SetState(LevelGameplay::State::Playing, true);
    // Three state changes leave two entries, so a change of state does not by itself mean a call
    // to the overlays.
    EXPECT_EQ(chip->overlays, (std::vector<std::string>{"", ""}));
}

TEST_F(ChainMode, TwoChainedPiecesOfARecipeMixOnTheSecond) {
    ASSERT_NO_FATAL_FAILURE(StartMode(R"(
        r g b
        B B g
    )",
                                      {{'B', {Id("Bomb")}}}));
    mode->mixes = {dataholders::ChipMixRecipeData{"Bomb", "Bomb", "BombBombMix"}};
    const auto first = ContentAt<Chip>(0, 0);
    const auto second = ContentAt<Chip>(1, 0);
    const auto story = Press(0, 0);
    MoveTo(story, 1, 0);
    ASSERT_EQ(mode->stack.size(), 2u);
    Release(story);
    // Read after Release, which lets a frame pass before the end report, so that frame is not
    // counted into the approach.
    const double released = EngineGameTime();
    std::shared_ptr<ChipMix> mix;
    ASSERT_TRUE(RunUntil(
        [&] {
            if (const auto found = field->fieldContext->Get<ChipMix>()) mix = found;
            return mix != nullptr;
        },
        60));
    // The first piece travels onto the second for 0.3 s before they mix.
    EXPECT_GE(EngineGameTime() - released, MatchChainGameplay::MixApproachDuration - 1e-6);
    EXPECT_EQ(mode->Turns(), 1);
    EXPECT_EQ(mix->slot.lock(), SlotAt(1, 0));
    // As with a tap, the piece already standing in the slot is first. Here that is the second of
    // the chain, since the first one does the travelling.
    EXPECT_EQ(mix->mixedChips[0].lock(), second);
    EXPECT_EQ(mix->mixedChips[1].lock(), first);
}

TEST_F(ChainMode, ADragJoinsNeighboursOfTheChainsColourAndAStepBackTakesTheLastOff) {
    ASSERT_NO_FATAL_FAILURE(StartMode(R"(
        r r g
        b r g
        g b b
    )"));
    const auto story = Press(0, 2);
    // The press alone opens the chain: its slot is the first entry and gives the chain its colour,
    // before the finger has moved.
    ASSERT_TRUE(mode->stackFilling);
    EXPECT_EQ(mode->stack.size(), 1u);
    EXPECT_EQ(mode->stackColor, ItemColorInfo::ByID(Red));

    MoveTo(story, 1, 2);
    MoveTo(story, 1, 1);
    EXPECT_EQ(mode->stack.size(), 3u);
    // Green does not join a red chain, nor does a slot that is no neighbour of the last one.
    MoveTo(story, 2, 1);
    EXPECT_EQ(mode->stack.size(), 3u);
    // A far jump is held to a slot's width from the last chained slot.
    MoveTo(story, Centre(1, 1) + Vector2(0.0f, -5.0f));
    // Held to a slot's width, the touch falls towards (1, 0), which is blue, so nothing is added.
    EXPECT_EQ(mode->stack.size(), 3u);
    ASSERT_EQ(mode->line.size(), 3u);
    // The line has one point for each chained slot, in the board's own coordinates, and ends at
    // the last slot's centre and not under the finger.
    EXPECT_EQ(mode->line[2], Centre(1, 1));

    // Going back to the last slot but one takes (1, 1) off; the stack and the line have to shrink
    // together, from three to two.
    MoveTo(story, 1, 2);
    ASSERT_EQ(mode->stack.size(), 2u);
    EXPECT_EQ(mode->stack.back(), SlotAt(1, 2));
    EXPECT_EQ(mode->line.size(), 2u);
}

TEST_F(ChainMode, AReleasedChainOfOneIsDropped) {
    ASSERT_NO_FATAL_FAILURE(StartMode(R"(
        r r g
        b r g
        g b b
    )"));
    const auto alone = ContentAt(0, 0);
    Release(Press(0, 0));
    // Checked with no frame in between: the chain is dropped within the end report itself.
    EXPECT_FALSE(mode->stackFilling);
    EXPECT_TRUE(mode->stack.empty());
    Frames(20);
    EXPECT_EQ(mode->Turns(), 0);
    EXPECT_EQ(ContentAt(0, 0), alone);
    EXPECT_TRUE(alone->IsAlive());
}

TEST_F(ChainMode, AChainOfThreeIsHitFromItsLastSlotToItsFirstATwentiethOfASecondApart) {
    ASSERT_NO_FATAL_FAILURE(StartMode(R"(
        r r g
        b r g
        g b b
    )"));
    struct Taken {
        int2 where;
        double time;
    };
    std::vector<Taken> hits;
    const auto listening = field->events->onHit.Add([&](HitContext& hit) {
        // Slots are noted one by one with the time of their hit, so slots struck together would
        // show a gap of zero and fail the spacing check.
        for (const auto& slot : hit.group) hits.push_back({slot->coordinate, EngineGameTime()});
    });

    const auto story = Press(0, 2);
    MoveTo(story, 1, 2);
    MoveTo(story, 1, 1);
    Release(story);
    ASSERT_TRUE(RunUntil([&] { return hits.size() >= 3; }, 60));
    // Ten more frames let a surplus hit arrive, which the exact count below would then catch.
    Frames(10);
    ASSERT_EQ(hits.size(), 3u);
    // The chain was drawn as (0, 2), (1, 2), (1, 1), so the hits come in the reverse of that
    // order.
    EXPECT_EQ(hits[0].where, int2(1, 1));
    EXPECT_EQ(hits[1].where, int2(1, 2));
    EXPECT_EQ(hits[2].where, int2(0, 2));
    for (size_t i = 1; i < hits.size(); ++i) {
        const double gap = hits[i].time - hits[i - 1].time;
        // The spacing runs on the board's clock, stepped a frame at a time.
        EXPECT_GE(gap, MatchChainGameplay::HitSpacing - 1e-6) << i;
        // A wait that runs out between two frames is noticed at the next one, hence the allowance
        // of one frame above the spacing.
        EXPECT_LE(gap, MatchChainGameplay::HitSpacing + dt + 1e-6) << i;
    }
    EXPECT_EQ(mode->Turns(), 1);
    EXPECT_EQ(LevelMovements::GetInstance()->movesLeft, 19);
    ASSERT_TRUE(RunUntil([&] { return CountColour(Red) == 0; }, 120));
}

TEST_F(ChainMode, AFittingChainLeavesABombInItsFirstOrdinaryChip) {
    ASSERT_NO_FATAL_FAILURE(StartMode(R"(
        r r r
        b g g
        g b b
    )"));
    LevelContentTypes::Register<ColouredBomb>("Bomb");
    ChainCombination row;
    row.bomb = "Bomb";
    row.count = 3;
    row.verticalCount = 1;
    // Unlike the tap's combination, this one counts cells and not spans: a row of three is 1 high
    // and 3 wide, where the tap's would be 0 and 2.
    row.horizontalCount = 3;
    mode->combinations = {row};

    // Drawn from right to left, so the first slot is (2, 2); a bomb put in the leftmost or the
    // last slot would be told apart.
    const auto story = Press(2, 2);
    MoveTo(story, 1, 2);
    MoveTo(story, 0, 2);
    Release(story);
    ASSERT_TRUE(RunUntil([&] { return ContentAt<ColouredBomb>(2, 2) != nullptr; }, 120));
    EXPECT_EQ(ContentAt<ColouredBomb>(2, 2)->colorInfo(), ItemColorInfo::ByID(Red));
}

TEST_F(ChainMode, AChainWithNoMovesLeftIsDropped) {
    ASSERT_NO_FATAL_FAILURE(StartMode(R"(
        r r g
        b r g
        g b b
    )"));
    // The moves are taken away after the start, so the board is already in play when the chain is
    // drawn.
    LevelMovements::GetInstance()->SetMovesLeft(0);
    const auto story = Press(0, 2);
    MoveTo(story, 1, 2);
    Release(story);
    Frames(20);
    EXPECT_EQ(mode->Turns(), 0);
    // Two of the three red chips were chained; a count of three shows that neither was hit.
    EXPECT_EQ(CountColour(Red), 3);
}

TEST_F(ChainMode, PotentialTurnsLookRightAndDown) {
    ASSERT_NO_FATAL_FAILURE(StartMode(R"(
        r g
        g r
    )"));
    EXPECT_FALSE(mode->IsThereAnyPotentialTurns());
    EXPECT_FALSE(mode->IsThereAnySolutions());
    EXPECT_THROW(mode->GetSlotsForPredeterminedShuffleSolution(SlotAt(0, 0), 3), platform::InvalidOperationException);
    // The chip turned red also stands above the red one at (1, 0), so the board now has a pair
    // downwards as well as the one across.
    ContentAt(1, 1)->SetColorInfo(ItemColorInfo::ByID(Red));
    // (0, 1) and (1, 1) are both red now: (0, 1) sees it on its right.
    EXPECT_TRUE(mode->IsThereAnyPotentialTurns());
}

TEST(LazyColorBake, ColoursEachPassByItsOwnRule) {
    using Generation = ColorBake::GenerationType;
    const ColorBake::Nears redRightBlueTop{{Side::Right, ItemColorInfo::ByID(0)}, {Side::Top, ItemColorInfo::ByID(2)}};
    const ColorBake::Nears onlyYellow{{Side::Left, ItemColorInfo::ByID(3)}, {Side::Top, ItemColorInfo::ByID(3)}};
    const ColorBake::Nears universal{{Side::Bottom, ItemColorInfo::Universal()}};
    struct Case {
        Generation pass;
        std::vector<int32_t> possible;
        ColorBake::Nears nears;
        // The whole results that are accepted. {{}} means one accepted result, the empty list,
        // whereas {{0}, {2}} accepts either single colour.
        std::vector<std::vector<int32_t>> allowed;
    };
    // With colours 0, 1 and 2 possible and neighbours of 0 and 2, the first pass is left with 1.
    // The even and odd passes pick from the possible colours whatever the neighbours are, and with
    // none possible they take a neighbour's colour. A universal neighbour gives no colour to take.
    const std::vector<Case> cases{
        {Generation::AllUnkonwn, {0, 1, 2}, redRightBlueTop, {{1}}},
        {Generation::AllUnkonwn, {0, 1, 2}, universal, {{}}},
        {Generation::EvenSlots, {0, 1, 2}, redRightBlueTop, {{0}, {1}, {2}}},
        {Generation::OddSlots, {4}, redRightBlueTop, {{4}}},
        {Generation::OddSlots, {}, onlyYellow, {{3}}},
        {Generation::EvenSlots, {}, redRightBlueTop, {{0}, {2}}},
        {Generation::EvenSlots, {}, universal, {{}}},
        {Generation::OddSlots, {}, {}, {{}}},
        {Generation::EvenFinal, {0, 1}, {}, {{}}},
        {static_cast<Generation>(7), {0, 1}, {}, {{}}},
    };
    LazyColorBake bake;
    for (const auto& c : cases) {
        // Where several results are allowed the choice is drawn at random, so eight seeds are
        // tried. The check is that no result falls outside the list, not that each listed one
        // turns up.
        for (int64_t seed = 1; seed <= 8; ++seed) {
            // A new generator for each call keeps a case from depending on the draws made before
            // it, so a reported seed repeats the failure.
            bake.random = brintel::utilities::QRandom(seed);
            const auto result = bake.ColorGeneration(c.possible, c.nears, c.pass);
            EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), result), c.allowed.end())
                << "pass " << static_cast<int>(c.pass) << ", seed " << seed;
        }
    }
}

}  // namespace

}  // namespace velmora_test
