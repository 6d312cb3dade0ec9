// A level of several boards built by the level flow from its record: the field record while and
// after the boards are built, and the level's goals as the game scene's provider lists them.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gameplay/integration/LevelDataProvider.h"
#include "gameplay/integration/LevelInitializer.h"
#include "gameplay/loop/LevelInitializerLoop.h"
#include "gameplay/loop/TickRegistry.h"
#include "gameplay/loop/ticks/FieldCreationTicks.h"
#include "match3/model/contents/LevelContent.h"
#include "match3/model/contents/LevelContentStorage.h"
#include "match3/model/dataholders/LevelGoalData.h"
#include "match3/model/field/Field.h"
#include "match3/model/field/ProcessLocker.h"
#include "match3/model/field/PuzzleSpace.h"
#include "match3/model/gameplay/LevelGameplay.h"
#include "match3/rules/goals/CollectionGoal.h"
#include "match3/runtime/context/LiveContext.h"
#include "platform/routine/RoutineScheduler.h"
#include "tests/gameplay/loop/LoopBoard.h"
#include "tests/support/AsciiLevel.h"

namespace velmora_test {

using namespace ombrix::gameplay::loop;
namespace integration = ombrix::gameplay::integration;

namespace {

// Three by three pieces with no three alike in a row or column, so the board offers no ready
// match.
constexpr const char* small = R"(
    b r b
    r g g
    g b r
)";

struct FieldsOfALevel : LoopBoard {
    ~FieldsOfALevel() override {
        // Holding the record by shared pointer keeps its boards alive through the loop. It is null
        // when a test ended before any build, and then there is nothing to take down.
        const auto data = fieldData->Data;
        if (!data) return;
        for (const auto& built : data->AllFields) {
            // Each board is killed while its context still stands, and only then is the context
            // destroyed. The context is checked because a board may have none.
            built->Kill();
            if (built->fieldContext) built->fieldContext->Destroy();
        }
    }
    // Launches the space over the record and waits until it stands with its process locker.
    void StartSpace(const m3::ScriptableLevel& record) {
        // The space works on a copy, so the record passed in stays as the test wrote it. It goes
        // into the carrier before the start, because the space is launched over it.
        carrier->Data = std::make_shared<m3::ScriptableLevel>(record);
        m3::PuzzleSpace::Start(*instantiator);
        ASSERT_TRUE(RunUntil([&] {
            // Spaces of other types are skipped by the cast. Finding a PuzzleSpace is not enough:
            // its context must also hold the process locker before the build may begin.
            for (const auto& made : m3::Space::all())
                if (auto typed = std::dynamic_pointer_cast<m3::PuzzleSpace>(made);
                    typed && typed->context()->GetArgument<m3::ProcessLocker>())
                    return true;
            return false;
        }));
    }
    // Launches the space and runs the board build of the level flow over the record.
    void BuildAll(const m3::ScriptableLevel& record) {
        // An assertion that fails inside StartSpace only leaves that function. This wrapper stops
        // the build here as well, instead of running it without a space.
        ASSERT_NO_FATAL_FAILURE(StartSpace(record));
        auto tick = TickRegistry::Game().Make({{"tick", "TickBuildAllFields"}}, *instantiator);
        ASSERT_TRUE(tick);
        auto routine = tick->Tick();
        const auto running = platform::RoutineScheduler::Main()->Start(routine.share());
        ASSERT_TRUE(fieldData->Data) << "the record stands from the first step";
        // Copied by value right after the start, before any further frame runs. The carrier's own
        // record is filled in later, so a pointer to it would show the finished state and not the
        // one during the build.
        duringBuild = *fieldData->Data;
        ASSERT_TRUE(RunUntil([&] { return running->done(); }, 3000));
    }
    GameLoopFieldData duringBuild;
};

// The boards that ever stood in a context of their own, looked for frame by frame: a board the
// field record does not hold must be gone, slots, contents and all, once the build let it go.
struct BoardWatch {
    // Weak pointers let the watch remember a board without keeping it alive. Shared ones would
    // make every board seen look like one that was never let go.
    std::vector<std::weak_ptr<m3::Field>> seen;

    void Look() {
        for (const auto& context : m3::LiveContext::Contexts())
            if (const auto board = context->GetArgument<m3::Field>()) {
                const bool known = std::any_of(seen.begin(), seen.end(), [&](const std::weak_ptr<m3::Field>& old) {
                    // Two pointers belong to the same object when neither is ordered before the
                    // other. This also works for boards that have expired, so a new board placed
                    // at an old address is still counted as new.
                    return !old.owner_before(board) && !board.owner_before(old);
                });
                if (!known) seen.push_back(board);
            }
    }
    // How many boards seen still live outside the record.
    int Stray(const std::shared_ptr<GameLoopFieldData>& record) const {
        int stray = 0;
        for (const auto& weak : seen) {
            const auto board = weak.lock();
            if (!board) continue;
            // Without a record no board counts as held, so every one still alive is a stray. With
            // three boards seen, one gone and one in the record, the result is 1.
            const bool held = record && std::find(record->AllFields.begin(), record->AllFields.end(), board) !=
                                            record->AllFields.end();
            if (!held) ++stray;
        }
        return stray;
    }
};

// Runs the build in separate steps, unlike BuildAll, so that a test can stop it, repeat it or let
// it fail while the boards are being watched.
struct BoardsLetGo : FieldsOfALevel {
    // Starts the board build on the frame loop and watches the boards it makes.
    std::shared_ptr<platform::Coroutine> StartBuild() {
        auto tick = TickRegistry::Game().Make({{"tick", "TickBuildAllFields"}}, *instantiator);
        if (!tick) return nullptr;
        // The coroutine runs on after this function returns and may still use its tick, so the
        // fixture keeps the tick alive until the test is over.
        ticks.push_back(tick);
        return platform::RoutineScheduler::Main()->Start(tick->Tick().share());
    }
    bool RunWatching(const std::function<bool()>& done, int maxFrames = 3000) {
        return RunUntil(
            [&] {
                // The watch looks before the condition is tested, so a condition that counts the
                // boards seen includes those that appeared in the latest frame.
                watch.Look();
                return done();
            },
            maxFrames);
    }
    std::vector<std::shared_ptr<TickBase>> ticks;
    BoardWatch watch;
};

TEST_F(BoardsLetGo, ABuildStoppedHalfwayLeavesNoBoard) {
    ASSERT_NO_FATAL_FAILURE(StartSpace(AsciiLevel({AsciiField{small}, AsciiField{small}, AsciiField{small}}, {}, {})));
    const auto running = StartBuild();
    ASSERT_TRUE(running);
    ASSERT_TRUE(RunWatching([&] { return watch.seen.size() >= 2; }, 300)) << "the second board is under way";
    // Had the build already finished, stopping it would prove nothing about a build cut off
    // halfway.
    ASSERT_FALSE(running->done());
    platform::RoutineScheduler::Main()->Stop(running);
    // A few frames pass before counting, so a board released shortly after the stop is not taken
    // for a stray.
    Frames(3);
    EXPECT_EQ(watch.Stray(fieldData->Data), 0) << "no board lives on without the record";
    ASSERT_TRUE(fieldData->Data);
    EXPECT_TRUE(fieldData->Data->AllFields.empty());
}

TEST_F(BoardsLetGo, ABuildRunAgainLetsTheBoardsOfTheFirstGo) {
    ASSERT_NO_FATAL_FAILURE(StartSpace(AsciiLevel({AsciiField{small}, AsciiField{small}}, {}, {})));
    const auto first = StartBuild();
    ASSERT_TRUE(first);
    ASSERT_TRUE(RunWatching([&] { return first->done(); }));
    ASSERT_EQ(fieldData->Data->AllFields.size(), 2u);
    // Weak copies, taken while the first build's record is still in place. The second build
    // replaces those boards, and a shared copy here would keep them alive and spoil the check for
    // expiry.
    const std::vector<std::weak_ptr<m3::Field>> firstBoards(fieldData->Data->AllFields.begin(),
                                                            fieldData->Data->AllFields.end());
    const auto again = StartBuild();
    ASSERT_TRUE(again);
    ASSERT_TRUE(RunWatching([&] { return again->done(); }));
    Frames(3);
    ASSERT_EQ(fieldData->Data->AllFields.size(), 2u) << "the second build stands";
    for (const auto& board : firstBoards) EXPECT_TRUE(board.expired()) << "a board of the first build lives on";
    EXPECT_EQ(watch.Stray(fieldData->Data), 0);
    for (const auto& board : fieldData->Data->AllFields) EXPECT_TRUE(board->IsAlive());
}

TEST_F(BoardsLetGo, ALaterBoardThatCannotBeBuiltTakesTheEarlierOnesWithIt) {
    auto record = AsciiLevel({AsciiField{small}, AsciiField{small}, AsciiField{small}}, {}, {});
    // Only the last of the three boards asks for a gameplay that does not exist, so two good
    // boards stand before the build fails. The index counts from zero, which is why the error
    // names field 2.
    record.FieldsData[2].gameplay = "NoSuchGameplay";
    ASSERT_NO_FATAL_FAILURE(StartSpace(record));
    platform::LogCapture log;
    const auto running = StartBuild();
    ASSERT_TRUE(running);
    ASSERT_TRUE(RunWatching([&] { return running->done(); }));
    Frames(3);
    EXPECT_GE(watch.seen.size(), 2u) << "the boards before it stood";
    EXPECT_EQ(watch.Stray(fieldData->Data), 0);
    ASSERT_TRUE(fieldData->Data);
    EXPECT_TRUE(fieldData->Data->AllFields.empty()) << "a level with a board that cannot be played has none";
    EXPECT_EQ(log.count(platform::LogLevel::Error, "TickBuildAllFields: field 2 could not be built"), 1u);
}

TEST_F(FieldsOfALevel, ThreeRecordsGiveThreeFieldsInOrderAndTheRecordStandsWhileTheyAreBuilt) {
    ASSERT_NO_FATAL_FAILURE(BuildAll(AsciiLevel({AsciiField{small}, AsciiField{small}, AsciiField{small}}, {}, {})));
    // MaxFieldIndex is the highest index and not the count: three boards give 2, and the single
    // board of a later test gives 0. It is already known while the list of boards is still empty.
    EXPECT_EQ(duringBuild.MaxFieldIndex, 2);
    EXPECT_TRUE(duringBuild.AllFields.empty()) << "no boards until every board is built";
    const auto& data = *fieldData->Data;
    EXPECT_EQ(data.MaxFieldIndex, 2);
    ASSERT_EQ(data.AllFields.size(), 3u);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(data.AllFields[static_cast<size_t>(i)]->Index(), i);
        EXPECT_TRUE(data.AllFields[static_cast<size_t>(i)]->gameplay) << "board " << i << " is built";
    }
    EXPECT_FALSE(data.CurrentField) << "the field creation chooses the field in play";
}

// The whole start of a three-board level: the initializer builds the shipped loop, whose first
// list builds the boards and whose field creation shows the first.
TEST_F(FieldsOfALevel, TheInitializerStartsAThreeBoardLevelOnItsFirstBoard) {
    const auto record = AsciiLevel({AsciiField{small}, AsciiField{small}, AsciiField{small}}, {}, {});
    ASSERT_NO_FATAL_FAILURE(StartSpace(record));
    manager->Construct(instantiator, instantiator->tryResolve<m3::GameStateManager>());
    // The loop has to be registered under Default before the initializer starts, as the start
    // builds the level's loop through this manager.
    manager->gameLoopPrefabs[GameLoopType::Default] = ShippedBoardLoop();
    integration::Match3LevelInitializer initializer;
    initializer.Construct(std::make_shared<LevelInitializerLoop>(manager));
    initializer.ScriptableLevel()(carrier->Data);
    initializer.Start();
    // Checked straight after Start with no frame in between, so the record and its highest index
    // must come from the first step, while the boards follow later.
    ASSERT_TRUE(fieldData->Data);
    EXPECT_EQ(fieldData->Data->MaxFieldIndex, 2);
    EXPECT_TRUE(fieldData->Data->AllFields.empty());
    // Waits until the chosen board is being played and not just until it is set, because the field
    // creation list has to finish before the main loop list shows up in the order checked below.
    ASSERT_TRUE(RunUntil(
        [&] {
            const auto current = fieldData->Data ? fieldData->Data->CurrentField : nullptr;
            return current && current->gameplay && current->gameplay->IsPlaying();
        },
        3000));
    ASSERT_EQ(fieldData->Data->AllFields.size(), 3u);
    EXPECT_EQ(fieldData->Data->CurrentField, fieldData->Data->AllFields[0]);
    EXPECT_EQ(started, (std::vector<GameLoopList>{GameLoopList::FirstTime, GameLoopList::FieldCreation,
                                                  GameLoopList::MainLoop}));
    for (const auto& built : fieldData->Data->AllFields) EXPECT_TRUE(built->IsAlive()) << "nothing killed yet";
}

TEST_F(FieldsOfALevel, OneRecordGivesOneField) {
    ASSERT_NO_FATAL_FAILURE(BuildAll(AsciiLevel({AsciiField{small}}, {}, {})));
    EXPECT_EQ(duringBuild.MaxFieldIndex, 0);
    EXPECT_EQ(fieldData->Data->AllFields.size(), 1u);
}

TEST_F(FieldsOfALevel, TwoFieldsAskingForTenRedsEachAreOneEntryOfTwenty) {
    AsciiField first{small};
    first.extensions = {ColourGoal(0, 10), ColourGoal(1, 4)};
    AsciiField second{small};
    second.extensions = {ColourGoal(0, 10)};
    // A goal whose items go to a collector obstacle; the shipped records have none of its kind.
    auto record = std::make_shared<m3::dataholders::ColoredCollectionGoalForCollectorItemData>();
    record->ID = std::string(m3::dataholders::ColoredCollectionGoalForCollectorItemData::Names);
    record->BodyPrefabName = "NULL";
    // The goal's record is added under its own ID before the storage is set and before the boards
    // are built, so that the goal referring to this ID can be found.
    container->scriptables.emplace_back(record->ID, record);
    m3::LevelContent::SetStorage(
        std::make_shared<m3::LevelContentStorage>(instantiator, [shipped = container] { return shipped; }));
    auto collector = ColourGoal(2, 5);
    // Only this reference makes the goal a collector's goal; otherwise it is an ordinary colour
    // goal of 5. It sits alone on the third board, which therefore has no listed goal.
    collector.referenceID = "ColoredCollectionGoalForCollectorItem";
    AsciiField third{small};
    third.extensions = {collector};
    ASSERT_NO_FATAL_FAILURE(BuildAll(AsciiLevel({first, second, third}, {}, {})));

    integration::Match3LevelDataProviderGame game;
    game.Construct(carrier, fieldData);
    const auto merged = game.GetMissionEntries();
    // Two boards ask for 10 of colour 0, which become one entry of 20, and colour 1 keeps its 4.
    // Listing the collector's goal would make a third entry.
    ASSERT_EQ(merged.size(), 2u) << "one entry per kind, the collector's goal left out";
    EXPECT_EQ(merged[0]->GetMaxAmount(), 20);
    EXPECT_EQ(merged[1]->GetMaxAmount(), 4);
    // Asking twice guards against adding the boards' amounts onto the same entries again, which
    // would lift the first one above 20.
    const auto again = game.GetMissionEntries();
    EXPECT_EQ(again, merged) << "the merge is made once";
    EXPECT_EQ(again[0]->GetMaxAmount(), 20) << "asking again adds nothing";
    EXPECT_EQ(game.GetMissionsCount(), 2);
    for (const auto& pair : game.GetGoals())
        EXPECT_FALSE(integration::Match3LevelDataProvider::IsCollectorGoal(*pair.second));

    // Per field: the index is judged against the level's three fields.
    EXPECT_EQ(game.GetMissionsCount(0), 2);
    EXPECT_EQ(game.GetMissionsCount(1), 1);
    EXPECT_EQ(game.GetMissionsCount(2), 0) << "a field of the level without listed goals";
    EXPECT_EQ(game.GetMissionsCount(3), -1);
    EXPECT_EQ(game.GetMissionsCount(-1), -1);

    // The field in play answers for any index, with its live goals.
    fieldData->Data->CurrentField = fieldData->Data->AllFields[1];
    // Index 0 is asked for while board 1 is in play. The answer has board 1's single goal of 10,
    // not the two goals of board 0 and not the merged 20.
    const auto inPlay = game.GetMissionEntries(0);
    ASSERT_TRUE(inPlay);
    ASSERT_EQ(inPlay->size(), 1u);
    EXPECT_EQ((*inPlay)[0]->GetMaxAmount(), 10) << "a live goal keeps its own amount";
}

// On the map no board exists: the provider makes its goals from the record.
TEST_F(FieldsOfALevel, TheMapMergesTheRecordsGoalsAndLeavesTheCollectorsGoalOut) {
    auto record = std::make_shared<m3::dataholders::ColoredCollectionGoalForCollectorItemData>();
    record->ID = std::string(m3::dataholders::ColoredCollectionGoalForCollectorItemData::Names);
    record->BodyPrefabName = "NULL";
    container->scriptables.emplace_back(record->ID, record);
    AsciiField first{small};
    first.extensions = {ColourGoal(0, 10)};
    auto collector = ColourGoal(2, 5);
    collector.referenceID = record->ID;
    AsciiField second{small};
    second.extensions = {collector, ColourGoal(0, 10)};
    AsciiField third{small};
    // The record goes straight into the carrier and no space is started, so the provider has only
    // the record, the container and the creator to work from.
    carrier->Data = std::make_shared<m3::ScriptableLevel>(AsciiLevel({first, second, third}, {}, {}));

    integration::Match3LevelDataProviderMap map;
    map.Construct(carrier, instantiator, container, creator);
    const auto merged = map.GetMissionEntries();
    ASSERT_EQ(merged.size(), 1u);
    EXPECT_EQ(merged[0]->GetMaxAmount(), 20);
    EXPECT_EQ(map.GetMissionEntries()[0]->GetMaxAmount(), 20) << "stable on repeat";
    // A single field is not merged with the others: the second one lists its own goal of 10,
    // although the level's total for that colour is 20.
    const auto secondField = map.GetMissionEntries(1);
    ASSERT_TRUE(secondField);
    ASSERT_EQ(secondField->size(), 1u) << "the collector's goal is not listed on the map either";
    EXPECT_EQ((*secondField)[0]->GetMaxAmount(), 10);
    EXPECT_EQ(map.GetMissionsCount(2), 0);
    EXPECT_EQ(map.GetMissionsCount(3), -1);
    EXPECT_EQ(map.LevelNumber(), 1);
}

TEST_F(FieldsOfALevel, AnEmptyCarrierHasNoLevelAndNoFieldCounts) {
    integration::Match3LevelDataProviderGame game;
    // The carrier is new and holds no level, and no build has filled the field record. Index 0
    // therefore gives -1, unlike a field without goals, which gives 0. The level-wide list is
    // empty but usable, while the list for a field is null and has to be checked first.
    game.Construct(std::make_shared<m3::DataCarrier<m3::ScriptableLevel>>(), fieldData);
    EXPECT_EQ(game.LevelNumber(), 0);
    EXPECT_EQ(game.GetMissionsCount(0), -1);
    EXPECT_TRUE(game.GetMissionEntries().empty());
    EXPECT_FALSE(game.GetMissionEntries(0)) << "no field in play, no goal list";
}

}  // namespace

}  // namespace velmora_test
