// The match-three mode on a board built from a drawing: its settings, its colouring before play,
// its start, and the gate on the player's input.
#include <gtest/gtest.h>

#include <map>

#include "RulesBoard.h"
#include "match3/model/dataholders/LevelGameplayData.h"
#include "match3/model/dataholders/LevelGoalData.h"
#include "match3/model/level/LevelEvents.h"
#include "match3/model/level/ScriptableLevel.h"
#include "match3/model/slots/SlotInfo.h"
#include "match3/rules/colors/ItemColorInfoExtensions.h"
#include "match3/rules/colors/ItemColorPalette.h"
#include "match3/rules/colors/LevelColorSettings.h"
#include "match3/rules/gameplay/TouchToSwap.h"
#include "match3/rules/goals/CollectionGoalKinds.h"
#include "match3/runtime/touch/TouchStory.h"
#include "platform/base/Log.h"

namespace {

using namespace velmora_test;
using namespace ombrix::gameplay::match3;
using velmora_test::AsciiField;
using velmora_test::AsciiLevel;

// A goal that names its content by id. It reports neither complete nor failed whenever it is
// asked, so asking it cannot end a level during a test. The id is what the start log prints for
// it: "Chip" gives the line ending in "1:Chip".
class ContentGoal : public LevelContent, public IContentCollectionGoal {
public:
    explicit ContentGoal(std::string id) : id(std::move(id)) {}
    bool IsComplete() override { return false; }
    bool IsFailed() override { return false; }
    std::string GetFailReason() override { return {}; }
    void SetMissionForceComplete() override {}
    std::string GoalContentID() const override { return id; }
    std::type_index GetContentBaseType() const override { return typeid(ContentGoal); }
    std::string id;
};

// A goal that names a colour instead of a content id. The start log has to build its text from the
// colour, so id 2 comes out as "Known_2".
class ColorGoal : public LevelContent, public IColorCollectionGoal {
public:
    bool IsComplete() override { return false; }
    bool IsFailed() override { return false; }
    std::string GetFailReason() override { return {}; }
    void SetMissionForceComplete() override {}
    ItemColorInfo GoalColor() const override { return ItemColorInfo::ByID(2); }
    std::type_index GetContentBaseType() const override { return typeid(ColorGoal); }
};

// A collection goal of neither kind, and a goal that collects nothing.
class OtherCollectionGoal : public LevelContent, public ICollectionGoal {
public:
    bool IsComplete() override { return false; }
    bool IsFailed() override { return false; }
    std::string GetFailReason() override { return {}; }
    void SetMissionForceComplete() override {}
    std::type_index GetContentBaseType() const override { return typeid(OtherCollectionGoal); }
};

// It derives from ILevelGoal and not from ICollectionGoal, which is the one difference that must
// keep it out of CollectionGoals and out of the goal numbering.
class ScoreGoal : public LevelContent, public ILevelGoal {
public:
    bool IsComplete() override { return false; }
    bool IsFailed() override { return false; }
    std::string GetFailReason() override { return {}; }
    std::type_index GetContentBaseType() const override { return typeid(ScoreGoal); }
};

using MatchThreeBoard = RulesBoard;

// Three rows of four cells. The drawing's last line is y = 0, so the single r stands at (1,1):
// second column, middle row. Every other cell leaves its colour open, which lets one board show
// both a fixed and a random colour.
constexpr const char* board = R"(
    ? ? ? ?
    ? r ? ?
    ? ? ? ?
)";

TEST_F(MatchThreeBoard, TheModeLoadsItsRecordAndWeighsTheCombinationsByTheirOrder) {
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{board}})));
    ASSERT_TRUE(gameplay->_matchThreeGameplayData);
    const auto& record = *gameplay->_matchThreeGameplayData;
    ASSERT_GE(record.Combinations.size(), 3u) << "the shipped record lists the power-up shapes";
    EXPECT_FLOAT_EQ(gameplay->swapBouncing.Force, record.SwapBouncing->Force);
    EXPECT_FLOAT_EQ(gameplay->hintDelay, record.HintDelay);
    // The sizes are asserted before the loop because the loop indexes both lists with the same i.
    // The lists must also agree in order, since the weights checked below are derived from a row's
    // place.
    ASSERT_EQ(gameplay->combinations.size(), record.Combinations.size());
    for (size_t i = 0; i < record.Combinations.size(); ++i)
        EXPECT_EQ(gameplay->combinations[i].bomb, record.Combinations[i].Bomb);

    gameplay->InitializeAsActive();
    const auto rows = static_cast<int32_t>(gameplay->combinations.size());
    // The weight falls by one per row: with three rows the weights are 3, 2 and 1. Reordering the
    // record's rows therefore changes which shape outweighs which.
    for (int32_t i = 0; i < rows; ++i) EXPECT_EQ(gameplay->combinations[static_cast<size_t>(i)].weight, rows - i);
    EXPECT_TRUE(
        HasFlag(gameplay->state(), LevelGameplay::State::MatchingStable | LevelGameplay::State::MatchingAllowed));
}

TEST_F(MatchThreeBoard, ActivatingTheBoardBakesItsLayoutIntoTheLevelsColourIds) {
    velmora_test::AsciiLevelOptions options;
    // The ids are neither sorted nor equal to their own positions, so a mix-up of index and id
    // shows at once: index 0 must give 5, index 1 gives 3, index 2 gives 1.
    options.colorIDs = {5, 3, 1};
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{board}}, {}, options)));
    const auto settings = LevelColorSettings::Of(*field->fieldContext);
    ASSERT_TRUE(settings);
    const auto palette = field->fieldContext->Get<ItemColorPalette>();
    ASSERT_TRUE(palette) << "the board adds the \"CandyColors\" palette";
    // The palette holds six colours although the level lists three ids. The level's choice lives
    // in the settings' dictionary and does not shrink the palette.
    EXPECT_EQ(palette->colors.size(), 6u);
    EXPECT_EQ(settings->colorPalette(), palette);
    EXPECT_EQ(settings->dictionary.values(), (std::vector<int32_t>{5, 3, 1}));

    // Before activation a cell still says "random". Checking this first proves that the Known
    // colours found below come from InitializeAsActive and were not in the layout from the start.
    ASSERT_EQ(layout->slots.front()->GetCurrentColor().type, ItemColor::KnownRandom);
    gameplay->InitializeAsActive();
    for (const auto& info : layout->slots) {
        const ItemColorInfo color = info->GetCurrentColor();
        ASSERT_EQ(color.type, ItemColor::Known) << info->coordinate.ToString();
        if (info->coordinate == int2(1, 1)) {
            // The designer's red (index 0) becomes the level's first colour id.
            EXPECT_EQ(color.ID, 5);
        } else {
            // Which of the three ids a random cell gets is left open, so the test checks
            // membership alone. An id outside the list, such as 0 or 2, would mean that an index
            // leaked through untranslated.
            EXPECT_TRUE(color.ID == 5 || color.ID == 3 || color.ID == 1) << color.ID;
        }
    }
}

TEST_F(MatchThreeBoard, StartTakesTheCollectionGoalsLogsThemThenOpensInputAndStartsTheTasks) {
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{board}})));
    gameplay->InitializeAsActive();
    field->fieldContext->Add(std::make_shared<ContentGoal>("Chip"));
    // The score goal is added between two collection goals on purpose. If it were counted, the
    // colour goal would be logged as number 3 and not 2.
    field->fieldContext->Add(std::make_shared<ScoreGoal>());
    field->fieldContext->Add(std::make_shared<ColorGoal>());
    field->fieldContext->Add(std::make_shared<OtherCollectionGoal>());
    std::vector<std::string> order;
    // The listener notes whether input is open at the very moment the event fires. Checking
    // CanAcceptInput after Start could not tell whether input opened before or after the listeners
    // ran.
    const auto started = field->events->onLevelStart.Add(
        [&] { order.push_back(gameplay->CanAcceptInput() ? "start, input open" : "start, input closed"); });
    EXPECT_FALSE(gameplay->CanAcceptInput());

    platform::LogCapture log;
    field->Start();
    std::vector<std::string> goals;
    // Start may log other lines too, so the goal lines are picked out by their marker and then
    // compared as a whole list, which also fixes their order and number.
    for (const auto& entry : log.entries())
        if (entry.text.find(":Goal ") != std::string::npos) goals.push_back(entry.text);
    const std::string prefix = "Field " + field->name + ":Goal ";
    // The numbers count from 1 in the order the goals were added. A collection goal with neither
    // an id nor a colour still gets a line, with "NaN" as its text.
    EXPECT_EQ(goals, (std::vector<std::string>{prefix + "1:Chip", prefix + "2:Known_2", prefix + "3:NaN"}));
    EXPECT_EQ(gameplay->CollectionGoals.size(), 3u);
    EXPECT_EQ(order, (std::vector<std::string>{"start, input open"}));
    EXPECT_TRUE(gameplay->IsPlaying());
    Frames(3);
    // A second Start on a running board must not raise onLevelStart again; the list of noted
    // starts stays at one entry.
    field->Start();
    EXPECT_EQ(order.size(), 1u) << "one task machine per board";
}

TEST_F(MatchThreeBoard, ABoardWithoutCollectionGoalsLogsNoGoalLine) {
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{board}})));
    gameplay->InitializeAsActive();
    platform::LogCapture log;
    field->Start();
    EXPECT_EQ(log.countAny(":Goal "), 0u);
    EXPECT_TRUE(gameplay->CanAcceptInput());
}

TEST_F(MatchThreeBoard, PauseClosesInputAndContinueReopensItUnlessPowerUpsAreBeingPlaced) {
    ASSERT_NO_FATAL_FAILURE(Build(AsciiLevel({AsciiField{board}})));
    gameplay->InitializeAsActive();
    field->Start();
    gameplay->PauseGameplay();
    EXPECT_FALSE(gameplay->CanAcceptInput());
    // The flag is set while the board is paused, so the ContinueGameplay that follows meets it and
    // must leave input closed.
    gameplay->SetState(LevelGameplay::State::PowerUpSpawning, true);
    gameplay->ContinueGameplay();
    EXPECT_FALSE(gameplay->CanAcceptInput());
    gameplay->SetState(LevelGameplay::State::PowerUpSpawning, false);
    // ContinueGameplay is called again after the flag is cleared, and input is expected open after
    // that second call.
    gameplay->ContinueGameplay();
    EXPECT_TRUE(gameplay->CanAcceptInput());
}

TEST(MatchThreeMode, AModeOutsideAnyContextNeverStarts) {
    MatchThreeGameplay mode;
    // The handle's deleter does nothing because the mode lives on the stack, and a normal deleter
    // would free memory that was not allocated. The mode is declared first, so it outlives the
    // handle.
    std::shared_ptr<MatchThreeGameplay> owned(&mode, [](auto*) {});
    owned->Start();
    EXPECT_FALSE(owned->CanAcceptInput());
    EXPECT_FALSE(owned->taskProcessor);
    EXPECT_FALSE(owned->IsPlaying());
}

TEST(MatchThreeMode, ARecordOfAnotherKindLeavesNoPowerUpShapesAndNoMixes) {
    auto mode = std::make_shared<MatchThreeGameplay>();
    auto record = std::make_shared<dataholders::MatchThreeGameplayData>();
    record->Combinations.push_back({"Bomb", dataholders::CombinationType::Square, 4, 0});
    mode->LoadData(record);
    EXPECT_EQ(mode->combinations.size(), 1u);
    auto plain = std::make_shared<MatchThreeGameplay>();
    platform::LogCapture log;
    // The wrong kind of record is reported through the log and LoadData returns normally. The mode
    // is left with empty lists and a null record, so code reading the record has to allow for
    // null.
    plain->LoadData(std::make_shared<dataholders::RealisticChipPhysicData>());
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "EXCEPTION! LevelContent.ValidateData: "), 1u);
    EXPECT_TRUE(plain->combinations.empty());
    EXPECT_TRUE(plain->mixes.empty());
    EXPECT_FALSE(plain->_matchThreeGameplayData);
}

// Counts the steps each finger's reader takes.
class RoutingMode : public MatchThreeGameplay {
public:
    // The reader counts into the mode's own map by reference, so the counts stay when a reader is
    // replaced. It is built without a touch, which means the mode must set the touch before the
    // first Step reads its finger id.
    struct Reader : TouchToSwap {
        explicit Reader(std::map<int, int>& steps) : steps(steps) {}
        void Step() override { ++steps[touch->fingerId]; }
        std::map<int, int>& steps;
    };
    std::map<int, int> steps;
    int made = 0;

protected:
    std::shared_ptr<TouchToSwap> CreateTouchToSwap(const std::shared_ptr<TouchStory>&) override {
        ++made;
        return std::make_shared<Reader>(steps);
    }
};

TEST(MatchThreeMode, EachFingerIsFollowedByItsOwnReaderFromItsBeginning) {
    auto mode = std::make_shared<RoutingMode>();
    auto first = std::make_shared<TouchStory>();
    first->fingerId = 0;
    auto second = std::make_shared<TouchStory>();
    second->fingerId = 1;
    mode->OnTouch(first);
    EXPECT_TRUE(mode->steps.empty()) << "a finger without a reader is not followed";
    mode->OnTouchBegin(first);
    mode->OnTouchBegin(second);
    EXPECT_TRUE(mode->steps.empty()) << "the reader's first step waits for the next report";
    mode->OnTouch(first);
    mode->OnTouch(first);
    mode->OnTouchEnd(second);
    // Finger 0 was reported twice by OnTouch. Finger 1 has its single step from OnTouchEnd, so the
    // end of a touch is stepped as well.
    EXPECT_EQ(mode->steps, (std::map<int, int>{{0, 2}, {1, 1}}));
    // Finger 0 begins again without having ended. That makes the third reader: one for each finger
    // earlier, and this one.
    mode->OnTouchBegin(first);
    EXPECT_EQ(mode->made, 3) << "a new touch of a finger replaces its reader";
}

}  // namespace
