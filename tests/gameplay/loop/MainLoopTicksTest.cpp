// The main loop's verdict on a finished field (the win, or the next field with its swipe sound),
// the loss turned into a win, the interaction wait, and the level-based pool table: all against a
// manager whose lists only log, a goal provider that answers what a test gives it, and fields
// that stand for the level's boards.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/signals/GameSignals.h"
#include "gameplay/loop/GameLooperManager.h"
#include "gameplay/loop/ticks/FieldCreationTicks.h"
#include "gameplay/loop/ticks/MainLoopTicks.h"
#include "match3/model/contents/GameplayPrefabsContainer.h"
#include "match3/model/contents/GameplayPrefabsContainerLoader.h"
#include "match3/model/field/Field.h"
#include "match3/model/ports/BoardSoundPort.h"
#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"
#include "platform/di/DiContainer.h"
#include "platform/di/SignalBus.h"
#include "platform/loop/FrameLoop.h"
#include "platform/routine/RoutineScheduler.h"

namespace velmora_test {

using namespace ombrix::gameplay::loop;
namespace m3 = ombrix::gameplay::match3;
namespace integration = ombrix::gameplay::integration;

namespace {

// A goal whose completion is fixed when it is made. The other answers are constants, so completion
// is what tells one entry from another in these tests.
struct Entry final : m3::IMissionEntry {
    explicit Entry(bool complete) : complete_(complete) {}
    std::string GetMainType() override { return "Goal"; }
    std::string GetSubType() override { return {}; }
    int32_t GetMaxAmount() override { return 1; }
    bool IsMissionCompleted() override { return complete_; }
    std::optional<platform::Sprite> GetSprite() override { return std::nullopt; }
    const std::string& MissionTypeCache() const override { return cache_; }
    void SetMissionTypeCache(std::string value) override { cache_ = std::move(value); }
    bool complete_;
    std::string cache_;
};

// Gives every field the same goal list (or none at all).
struct Goals final : integration::ILevelDataProvider {
    int32_t LevelNumber() const override { return 1; }
    int32_t GetMissionsCount(int32_t) override { return 0; }
    int32_t GetMissionsCount() override { return 0; }
    integration::MissionEntries GetMissionEntries() override { return {}; }
    // Notes each field index before answering, which lets a test prove which field was judged, or
    // that none was.
    std::optional<integration::MissionEntries> GetMissionEntries(int32_t fieldIndex) override {
        asked.push_back(fieldIndex);
        return entries;
    }
    // No value and an empty list are different answers: without a list the level is not complete,
    // while an empty list has no open goal and so is complete.
    std::optional<integration::MissionEntries> entries;
    std::vector<int32_t> asked;
};

// Each list holds a single log tick, so starting one has no effect on the board and the tests can
// look at which list was started.
const char* LoggingLists = R"({
  "name": "Logging", "type": "Default",
  "GameLoopBuilder": {
    "internalFieldCreationActionsParent": [{"tick": "TickLog", "log": "field creation"}],
    "internalWinActionsParent": [{"tick": "TickLog", "log": "win"}],
    "internalLoseActionsParent": [{"tick": "TickLog", "log": "lose"}]
  }
})";

struct MainLoop : ::testing::Test {
    // The order matters: the template is stored under Default before that loop is chosen, and the
    // loop is built after the choice. The listener is connected last, so it records what the tests
    // start.
    MainLoop() {
        manager->Construct(instantiator, nullptr);
        manager->gameLoopPrefabs[GameLoopType::Default] = *GameLoopTemplate::Parse(platform::Json::parse(LoggingLists));
        manager->SetGameLoop(GameLoopType::Default);
        manager->BuildGameLoop();
        watch = manager->onListStarted.connect([this](GameLoopList list) { started.push_back(list); });
        bus->DeclareSignal<ombrix::signals::OmbSignalOnFieldWin>();
        fieldWins = bus->Subscribe<ombrix::signals::OmbSignalOnFieldWin>([this] { ++fieldWinCount; });
        check.Construct(carrier, goals, manager, bus, audio);
    }
    // Ends the level in the destructor's body, while the frame loop, the scheduler and the other
    // members the manager works with still exist.
    ~MainLoop() override { manager->EndLevel(); }

    // A level of `count` fields with the one at `current` in play.
    void Level(int count, int current) {
        // Level(3, 0) gives three fields, a last index of 2 and the first field in play. The
        // current index must be below the count, as it is used unchecked. The ticks hold the
        // carrier, so replacing its data here reaches them without another Construct.
        auto data = std::make_shared<GameLoopFieldData>();
        data->MaxFieldIndex = count - 1;
        for (int i = 0; i < count; ++i) data->AllFields.push_back(std::make_shared<m3::Field>());
        data->CurrentField = data->AllFields[static_cast<size_t>(current)];
        carrier->Data = data;
    }
    // Steps the routine once and expects it to be finished, so a tick that starts to wait fails
    // here.
    void Run(ITick& tick) {
        auto routine = tick.Tick();
        EXPECT_FALSE(routine.MoveNext()) << "a one-step tick ends in its first step";
    }
    bool Started(GameLoopList list) const { return std::count(started.begin(), started.end(), list) > 0; }

    // Declared first because the scheduler and the manager are built on it. Members are destroyed
    // in reverse order, so it also outlives both.
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::RoutineScheduler scheduler{loop};
    // The scene container of the test, owned as the builder it hands out.
    std::shared_ptr<platform::DiContainer> sceneScope = std::make_shared<platform::DiContainer>();
    platform::DiContainer& sceneContainer = *sceneScope;
    // Points at the instantiator but shares ownership of the whole container, so the container
    // stays alive as long as the manager holds this pointer.
    std::shared_ptr<platform::Instantiator> instantiator{sceneScope, &sceneScope->instantiator()};
    std::shared_ptr<GameLooperManager> manager = std::make_shared<GameLooperManager>(loop, scheduler);
    std::shared_ptr<FieldDataCarrier> carrier = std::make_shared<FieldDataCarrier>();
    std::shared_ptr<Goals> goals = std::make_shared<Goals>();
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<m3::RecordingAudio> audio = std::make_shared<m3::RecordingAudio>();
    TickCheckLevelWin check;
    std::vector<GameLoopList> started;
    platform::Connection watch;
    platform::SignalSubscription fieldWins;
    int fieldWinCount = 0;
    platform::LogCapture log;
};

TEST_F(MainLoop, TheOnlyFieldCompleteStartsTheWinListWithoutTheSwipe) {
    // With one field, index 0 is also the last one, so its goals decide the level.
    Level(1, 0);
    goals->entries = integration::MissionEntries{std::make_shared<Entry>(true), std::make_shared<Entry>(true)};
    Run(check);
    EXPECT_EQ(started, std::vector<GameLoopList>{GameLoopList::Win});
    EXPECT_EQ(log.count(platform::LogLevel::Info, "All fields' goals are completed, starting win actions!"), 1u);
    EXPECT_EQ(audio->Count("BoardSwipeSound"), 0);
    // The field signal goes out for the last field as well, in addition to the win list being
    // started.
    EXPECT_EQ(fieldWinCount, 1);
    // The goals were asked for once, and for the field in play.
    EXPECT_EQ(goals->asked, std::vector<int32_t>{0});
}

TEST_F(MainLoop, TheFirstOfThreeFieldsShowsTheNextFieldWithTheSwipe) {
    // Field 0 of three is not the last, whose index is 2, so the tick must show the next field
    // instead of winning.
    Level(3, 0);
    // Even with every goal complete the win list must not start from here.
    goals->entries = integration::MissionEntries{std::make_shared<Entry>(true)};
    Run(check);
    EXPECT_TRUE(Started(GameLoopList::FieldCreation));
    EXPECT_FALSE(Started(GameLoopList::Win));
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Current field is completed, showing next field!"), 1u);
    EXPECT_EQ(audio->played, std::vector<std::string>{"GamePlaySounds/BoardSwipeSound"});
    EXPECT_EQ(fieldWinCount, 1);
    EXPECT_TRUE(goals->asked.empty()) << "a field before the last is never judged by its goals";
}

TEST_F(MainLoop, AnEmptyGoalListIsCompleteButNoListAtAllOrAnOpenGoalIsNot) {
    struct Case {
        std::optional<integration::MissionEntries> entries;
        bool complete;
    };
    // The last row has one goal done and one open: a single open goal is enough to keep the level
    // going.
    const std::vector<Case> cases{
        {integration::MissionEntries{}, true},
        {std::nullopt, false},
        {integration::MissionEntries{std::make_shared<Entry>(true), std::make_shared<Entry>(false)}, false},
    };
    for (const auto& [entries, complete] : cases) {
        // The second of two fields is in play, because only for the last field does the verdict
        // depend on the goals.
        Level(2, 1);
        goals->entries = entries;
        // The trace prints the size of the list, with 99 marking the row that has no list at all.
        EXPECT_EQ(check.IsLevelComplete(), complete) << (entries ? entries->size() : 99);
    }
}

TEST_F(MainLoop, AFieldThatIsNotInTheLevelIsNeverComplete) {
    Level(1, 0);
    // A new field that is not among the level's fields. The goal list below is empty and would
    // count as complete, so the false answer has to come from the failed lookup of the field.
    carrier->Data->CurrentField = std::make_shared<m3::Field>();
    goals->entries = integration::MissionEntries{};
    EXPECT_FALSE(check.IsLevelComplete());
}

TEST_F(MainLoop, ALossTurnsIntoAWinOnlyWhenTheLevelIsComplete) {
    TickCheckIfLoseToWin loseToWin;
    loseToWin.Construct(carrier, goals, manager, bus, audio);
    Level(1, 0);
    goals->entries = integration::MissionEntries{std::make_shared<Entry>(false)};
    // Puts the loss under way first, which sets the guard checked below. An incomplete level must
    // leave that guard as it is.
    manager->StartLoseActions();
    Run(loseToWin);
    EXPECT_FALSE(Started(GameLoopList::Win));
    EXPECT_TRUE(manager->loseGuard()) << "an incomplete level changes nothing";

    // The same tick runs again with the goal now met, so the verdict is formed on each run and not
    // kept from the first.
    goals->entries = integration::MissionEntries{std::make_shared<Entry>(true)};
    Run(loseToWin);
    EXPECT_TRUE(Started(GameLoopList::Win));
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Game was lose, but now it is win"), 1u);

    // With the win list under way a second turn starts nothing.
    Run(loseToWin);
    // The complete level would pass the check again, but the manager refuses a second start with a
    // warning, so the win list is still recorded once.
    EXPECT_EQ(std::count(started.begin(), started.end(), GameLoopList::Win), 1);
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "Warning! Game win actions already started, returning..."), 1u);
}

TEST_F(MainLoop, TheInteractionWaitHoldsWhileItsGroupRunsAndLogsBothEnds) {
    const auto interactions = std::make_shared<InteractionGroups>();
    TickWaitForInteraction wait;
    wait.Construct(interactions);
    // The setting names the group to wait for. It is the same name the test raises and lowers
    // below.
    wait.ReadSettings({{"interactionString", "CollectGoal"}});
    {
        // Nothing has entered the group yet, so the wait is over at once. Both log lines are still
        // written, which the two checks after this block rely on.
        auto idle = wait.Tick();
        EXPECT_FALSE(idle.MoveNext()) << "an idle group ends the wait in its first step";
    }
    EXPECT_EQ(
        log.count(platform::LogLevel::Info, "Starting to wait TickWaitForInteraction for interaction 'CollectGoal'"),
        1u);
    EXPECT_EQ(
        log.count(platform::LogLevel::Info, "Finished waiting TickWaitForInteraction for interaction 'CollectGoal'"),
        1u);
    // One running interaction with id 7 now keeps the group busy, so the new wait must hold on
    // every step until it is taken out.
    ASSERT_TRUE(interactions->IncreaseInteractionCheck("CollectGoal", 7, nullptr));
    auto busy = wait.Tick();
    EXPECT_TRUE(busy.MoveNext());
    EXPECT_TRUE(busy.MoveNext());
    // Lowered with the same name and id it was raised with. The group is empty again and the next
    // step ends the wait.
    ASSERT_TRUE(interactions->DecreaseInteractionCheck("CollectGoal", 7, nullptr));
    EXPECT_FALSE(busy.MoveNext());
    // Two waits have finished by now, the idle one and the busy one, and each leaves one duration
    // line.
    EXPECT_EQ(log.count(platform::LogLevel::Info, "(Total Duration: "), 2u);
}

TEST_F(MainLoop, TheContinueTickLetsTheFieldTakeInputAgain) {
    bus->DeclareSignal<ombrix::signals::SignalContinueGameplay>();
    int heard = 0;
    // Subscribed before the tick runs and held in a variable until the end of the test, so the
    // single signal is heard.
    auto hook = bus->Subscribe<ombrix::signals::SignalContinueGameplay>([&] { ++heard; });
    TickFireContinueGameplayEvent tick;
    tick.Construct(bus);
    Run(tick);
    EXPECT_EQ(heard, 1);
}

// The level-based pool table: every placed content counted over all fields, the ordinary chip
// left to the run-long pools, and the under-collect allowance added.
m3::ScriptableLevel Placed(const std::vector<std::vector<std::string>>& fields) {
    // Builds one slot for each id with one content in it, so the number of times an id is written
    // is the number of its placements.
    m3::ScriptableLevel level;
    for (const auto& ids : fields) {
        m3::FieldData field;
        // The slot list is optional, so it has to be created before slots are added. A field
        // without ids still gets an empty list.
        field.slotsData.emplace();
        for (const auto& id : ids) {
            m3::SlotInfoData slot;
            slot.contentsInfoData.push_back(m3::ContentInfoData{id, {}});
            field.slotsData->push_back(slot);
        }
        level.FieldsData.push_back(field);
    }
    return level;
}

TEST(LevelPoolTable, ContentsAreCountedOverFieldsWithoutTheOrdinaryChip) {
    // Ten boxes here and five on the second field add up to 15. The thirty chips leave no entry in
    // the table.
    std::vector<std::string> first(10, "Box");
    first.insert(first.end(), 30, "Chip");
    std::vector<std::string> second(5, "Box");
    second.push_back("Match1");
    EXPECT_EQ(TickCreateLevelBasedObjectPools::CountContents(Placed({first, second})),
              (ContentCountTable{{"Box", 15}, {"Match1", 1}, {"UnderCollect1", 45}}));
    // A level with nothing but chips still yields the allowance of 45, although no such item is
    // placed.
    EXPECT_EQ(TickCreateLevelBasedObjectPools::CountContents(Placed({{"Chip", "Chip"}})),
              (ContentCountTable{{"UnderCollect1", 45}}));
}

// The allowance is a lower bound and not an addition: 50 placed items stay 50 instead of becoming
// 95, and a single one is raised to 45.
TEST(LevelPoolTable, PlacedUnderCollectItemsKeepTheLargerCount) {
    std::vector<std::string> many(50, "UnderCollect1");
    EXPECT_EQ(TickCreateLevelBasedObjectPools::CountContents(Placed({many})),
              (ContentCountTable{{"UnderCollect1", 50}}));
    EXPECT_EQ(TickCreateLevelBasedObjectPools::CountContents(Placed({{"UnderCollect1"}})),
              (ContentCountTable{{"UnderCollect1", 45}}));
}

// Records each request as id and count, in the order made, and fails for a pool that is not
// temporary, since these pools belong to one level.
struct RecordingPools final : integration::ILevelContentObjectPoolsCreator {
    void CreatePool(const std::string& id, int32_t count,
                    ombrix::utilities::pooling::PoolPersistence persistence) override {
        made.push_back(id + " " + std::to_string(count));
        EXPECT_EQ(persistence, ombrix::utilities::pooling::PoolPersistence::Temp) << id;
    }
    std::vector<std::string> made;
};

// Loads the real records from the source tree's assets, so the pool names expected below depend on
// that content and change with it. Callers assert the result before using it.
std::shared_ptr<m3::GameplayPrefabsContainer> ShippedRecords() {
    const auto store = std::make_shared<platform::ContentStore>(
        std::vector<std::filesystem::path>{std::filesystem::path(VELMORA_SOURCE_DIR) / "assets"});
    m3::GameplayPrefabsContainerLoader loader{store};
    return loader.Load();
}

// The pools one run of the tick makes for the level over the records.
std::vector<std::string> PoolsMade(const std::shared_ptr<m3::GameplayPrefabsContainer>& records,
                                   const std::vector<std::vector<std::string>>& fields) {
    const auto level = std::make_shared<LevelDataCarrier>();
    // The tick takes its level from the carrier, so the data has to be in place before the tick
    // runs.
    level->Data = std::make_shared<m3::ScriptableLevel>(Placed(fields));
    const auto pools = std::make_shared<RecordingPools>();
    TickCreateLevelBasedObjectPools tick;
    tick.Construct(records, level, pools);
    auto routine = tick.Tick();
    EXPECT_FALSE(routine.MoveNext());
    return pools->made;
}

TEST(LevelPoolTable, ABoxPlacedOnTwoFieldsGetsItsBodyLayerAndBreakPoolsOfTheSum) {
    const auto container = ShippedRecords();
    ASSERT_TRUE(container);
    // Ten boxes here and five on the other field make 15, and the box's body, its layer and its
    // break effect each get a pool of that size. The twenty chips add no pool.
    std::vector<std::string> first(10, "Box");
    first.insert(first.end(), 20, "Chip");
    // The shipped flower record gets the emitters' allowance on every level, whether or not it
    // places an emitter: its body and its destroying effect.
    EXPECT_EQ(PoolsMade(container, {first, std::vector<std::string>(5, "Box")}),
              (std::vector<std::string>{"Box 15", "BoxCrack 15", "BoxBreak 15", "UnderCollect1 45", "FlowerPick 45"}));
}

TEST(LevelPoolTable, WithoutAFlowerRecordTheAllowanceMakesNothing) {
    const auto container = ShippedRecords();
    ASSERT_TRUE(container);
    // Removes the record from the loaded container before the tick sees it. The count table still
    // holds the 45, but an id without a record yields no pool, so only the three box pools are
    // left.
    std::erase_if(container->scriptables,
                  [](const auto& entry) { return entry.first == TickCreateLevelBasedObjectPools::UnderCollectId; });
    EXPECT_EQ(PoolsMade(container, {std::vector<std::string>(3, "Box")}),
              (std::vector<std::string>{"Box 3", "BoxCrack 3", "BoxBreak 3"}));
}

TEST(LevelPoolTable, AFlowerEmitterIsPooledByItsPlacementsAndItsFlowersByTheAllowance) {
    const auto container = ShippedRecords();
    ASSERT_TRUE(container);
    // The emitter stands once on each field, so its body and both its effects get 2. The one
    // placed flower is raised to the allowance of 45, which its effect pool shares, and the chip
    // adds nothing.
    EXPECT_EQ(PoolsMade(container, {{"Genx_Undercollect1", "UnderCollect1", "Chip"}, {"Genx_Undercollect1"}}),
              (std::vector<std::string>{"Genx_Undercollect1 2", "ChipCrack 2", "ChipBurst 2", "UnderCollect1 45",
                                        "FlowerPick 45"}));
}

}  // namespace

}  // namespace velmora_test
