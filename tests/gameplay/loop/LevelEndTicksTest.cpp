// The level-end ticks against small in-memory stand-ins of the features they ask: the crown's
// stage rule (one stage up from the opening level on, from the cached stage when there is one,
// never past the top) and the play-on counters.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gameplay/loop/ticks/LevelEndTicks.h"
#include "gameplay/loop/ticks/ObstacleResetTicks.h"
#include "match3/pieces/ports/Crown.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"

namespace velmora_test {

using namespace ombrix::gameplay::loop;
namespace m3 = ombrix::gameplay::match3;

namespace {

// Cases step around this bound: openingLevel - 1 is refused by the crown below, while openingLevel
// itself is the lowest level at which a win counts.
constexpr int32_t openingLevel = 10;
constexpr int32_t topStage = 3;

// Plays both sides the ticks need: it answers the stage queries and, when a stage is really
// gained, raises the change event. Fields are public so that a test sets the level, stage and
// cached stage directly before running a tick.
class Crown final : public m3::NoCrown {
public:
    int32_t Stage() const override { return stage; }
    std::optional<int32_t> CachedCrownStage() const override { return cached; }
    void TryIncreaseCrownStage() override {
        if (level < openingLevel) return;
        // The cached stage takes precedence over the current one. With stage 1 and a cached 2,
        // next is 3; with no cache, stage 1 gives 2; at stage 3 the minimum of 4 and 3 is 3, which
        // equals the stage, so nothing is written or raised.
        const int32_t next = std::min(cached.value_or(stage) + 1, topStage);
        if (next == stage) return;
        // The stage is stored before the event goes out, so a listener that calls Stage() sees the
        // same value it was handed.
        stage = next;
        OnStageChanged.raise(stage);
    }
    int32_t level = openingLevel;
    int32_t stage = 0;
    std::optional<int32_t> cached;
};

// The move counts are fixed at 20 and 7, two different values, so a record that mixed up total and
// remaining would be noticed. Only the fail count and the tap-to-skip flag change.
class Counters final : public Match3GameplayDataController {
public:
    int32_t GetTotalMoveCount() const override { return 20; }
    int32_t GetRemainingMoveCount() const override { return 7; }
    void TryIncreaseGameFailCountForLevel() override { ++levelFails; }
    bool GetTapToSkipActivated() const override { return tapToSkip; }
    void SetTapToSkipActivated(bool value) override { tapToSkip = value; }
    int32_t levelFails = 0;
    bool tapToSkip = false;
};

// The play-on counters without a move record: only the fail counts matter here.
std::shared_ptr<Match3PlayOnExtraMoveController> PlayOnCounts(std::shared_ptr<PlayOnCommonDataModel> model) {
    auto counts = std::make_shared<Match3PlayOnExtraMoveController>();
    counts->Construct(std::move(model), nullptr);
    return counts;
}

// Each call asks the tick for a new routine, so one tick object can be run several times in a
// test. A tick that yields fails the expectation here and is not driven any further.
void RunOnce(ITick& tick) {
    auto routine = tick.Tick();
    EXPECT_FALSE(routine.MoveNext()) << "the tick ends in its first step";
}

// Members are initialised in the order they are declared, so playOnModel has to stay above playOn,
// whose initialiser uses it. Both ticks are wired in SetUp to the same carrier and crown, which
// lets a test change those objects afterwards and still reach the ticks.
struct LevelEnd : ::testing::Test {
    void SetUp() override {
        core->SetCurrentLevel(12);
        level->Data = std::make_shared<m3::ScriptableLevel>();
        level->Data->VersionNumber = 4;
        auto fields = std::make_shared<GameLoopFieldData>();
        // One entry is added and left null, since no board is needed here. The record test expects
        // subLevel 1 with this single-entry list.
        fields->AllFields.resize(1);
        fieldData->Data = fields;
        record.Construct(endData, core, counters, playOn, level, fieldData, crown);
        // The one crown is passed for both parameters, so whatever the tick reads through one and
        // hears through the other comes from the same state.
        increase.Construct(endData, crown, crown);
    }

    std::shared_ptr<LevelEndDataCarrier> endData = std::make_shared<LevelEndDataCarrier>();
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<Counters> counters = std::make_shared<Counters>();
    std::shared_ptr<PlayOnCommonDataModel> playOnModel = std::make_shared<PlayOnCommonDataModel>();
    std::shared_ptr<Match3PlayOnExtraMoveController> playOn = PlayOnCounts(playOnModel);
    std::shared_ptr<ScriptableLevelCarrier> level = std::make_shared<ScriptableLevelCarrier>();
    std::shared_ptr<FieldDataCarrier> fieldData = std::make_shared<FieldDataCarrier>();
    std::shared_ptr<Crown> crown = std::make_shared<Crown>();
    TickSetLevelEndData record;
    TickIncreaseCrownStage increase;
};

TEST_F(LevelEnd, TheRecordOfTheFinishedLevelIsFilledFromTheLevelAsItEnded) {
    playOnModel->SetGameFailCount(2);
    // The live stage stays 0 while the cached one is 1, so the previousCrownStage of 1 expected
    // below can't have come from Stage(). newCrownStage stays 0 because this tick records the
    // level and does not raise the crown.
    crown->cached = 1;
    RunOnce(record);
    ASSERT_TRUE(endData->Data);
    const auto& data = *endData->Data;
    EXPECT_EQ(data.level, 12);
    EXPECT_EQ(data.totalMoveCount, 20);
    EXPECT_EQ(data.remainingMove, 7);
    EXPECT_EQ(data.revisionNumber, 4);
    EXPECT_EQ(data.playAttempt, 2);
    EXPECT_EQ(data.subLevel, 1);
    EXPECT_EQ(data.previousCrownStage, 1);
    EXPECT_EQ(data.newCrownStage, 0);
    EXPECT_EQ(data.coinFromGameWin, 0);
}

// An expected next of 0 means that the win earned no stage. In the cached case the previous stage
// is still the live 1, not the cached 2, while the new one is 2 + 1 = 3, so a win can jump over a
// stage.
TEST_F(LevelEnd, TheCrownStageAWinEarns) {
    struct Case {
        const char* what;
        int32_t level;
        int32_t stage;
        std::optional<int32_t> cached;
        int32_t previous;
        int32_t next;
    };
    const Case cases[] = {
        {"below the opening level", openingLevel - 1, 1, std::nullopt, 1, 0},
        {"at the opening level, stage 1", openingLevel, 1, std::nullopt, 1, 2},
        {"a cached stage", openingLevel, 1, 2, 1, 3},
        {"at the top stage", openingLevel, topStage, std::nullopt, topStage, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        crown->level = c.level;
        crown->stage = c.stage;
        crown->cached = c.cached;
        // Every case starts from an empty record and its own tick, since the crown and the carrier
        // are shared by all cases. A value left from the case before would otherwise hide a tick
        // that wrote nothing.
        endData->Data = std::make_shared<LevelEndData>();
        TickIncreaseCrownStage tick;
        tick.Construct(endData, crown, crown);
        RunOnce(tick);
        EXPECT_EQ(endData->Data->previousCrownStage, c.previous);
        EXPECT_EQ(endData->Data->newCrownStage, c.next);
    }
}

// When the crown does not move during the tick, its listener stays armed. It looks up the
// carrier's record when the event arrives, so the value goes to the record held at that moment and
// not to the one present when the tick ran.
TEST_F(LevelEnd, AnUnchangedStageIsWrittenAtItsNextChangeIntoTheRecordHeldThen) {
    crown->level = openingLevel - 1;
    crown->stage = 1;
    endData->Data = std::make_shared<LevelEndData>();
    RunOnce(increase);
    const auto later = std::make_shared<LevelEndData>();
    endData->Data = later;
    crown->level = openingLevel;
    // Now at the opening level, the crown goes from 1 to 2 and raises its event, which the waiting
    // listener writes into the later record.
    crown->TryIncreaseCrownStage();
    EXPECT_EQ(later->newCrownStage, 2);
    // The crown does rise again, from 2 to 3, and raises a second event. The record keeping 2
    // shows that the listener let go after the first.
    crown->TryIncreaseCrownStage();
    EXPECT_EQ(later->newCrownStage, 2) << "the tick listens for the first change only";
}

// Three runs of the tick separate the counters. The game's fail count rises on each run and ends
// at 3, while the level's two counts skip the first run, made before the free play-on was granted,
// and end at 2.
TEST_F(LevelEnd, FailCountsMoveOnlyAfterTheFreePlayOn) {
    TickIncreaseFailCount tick;
    tick.Construct(counters, playOn, playOnModel);
    RunOnce(tick);
    EXPECT_EQ(playOnModel->GameFailCount(), 1);
    EXPECT_EQ(playOn->GetLevelFailCount(), 0);
    EXPECT_EQ(counters->levelFails, 0);
    playOnModel->SetHasPlayerGetFreePlayOn(true);
    RunOnce(tick);
    RunOnce(tick);
    EXPECT_EQ(playOnModel->GameFailCount(), 3);
    EXPECT_EQ(playOn->GetLevelFailCount(), 2);
    EXPECT_EQ(counters->levelFails, 2);
}

TEST_F(LevelEnd, ALevelWithoutMovesIsRefunded) {
    // All five collaborators are null, because the override of Refund uses none of them and only
    // counts the call.
    struct Refunds final : NoPossibleMovesController {
        Refunds() : NoPossibleMovesController(nullptr, nullptr, nullptr, nullptr, nullptr) {}
        void Refund() override { ++count; }
        int count = 0;
    };
    const auto refunds = std::make_shared<Refunds>();
    TickRefundForNoPossibleMoves tick;
    tick.Construct(refunds);
    RunOnce(tick);
    EXPECT_EQ(refunds->count, 1);
}

TEST(ObstacleResets, ClearingTheJoinableItemsEmptiesTheRegistryAndASecondClearChangesNothing) {
    const auto seamless = std::make_shared<m3::SeamlessController>();
    // Indexing inserts a default entry under the null key, which is enough to make the registry
    // non-empty without building a board.
    seamless->seamlessFieldDictionary[nullptr];
    TickSeamlessControllerClear clear;
    clear.Construct(seamless);
    TickSeamlessItemsSetLooking look;
    look.Construct(seamless);
    RunOnce(clear);
    EXPECT_TRUE(seamless->seamlessFieldDictionary.empty());
    RunOnce(clear);
    // The looking tick also runs on the emptied registry, to show that it neither needs an entry
    // nor adds one.
    RunOnce(look);
    EXPECT_TRUE(seamless->seamlessFieldDictionary.empty());
}

struct CountedSack final : m3::ISack {
    void Destroy() override { ++destroyed; }
    int destroyed = 0;
};

TEST(ObstacleResets, ClearingTheSacksForgetsThemAndLogsEachRunEvenOnAnEmptyList) {
    const auto sacks = std::make_shared<m3::SackController>();
    const auto first = std::make_shared<CountedSack>();
    const auto second = std::make_shared<CountedSack>();
    sacks->Register(first);
    sacks->Register(second);
    TickSackControllerClear clear;
    clear.Construct(sacks);
    // The capture has to exist before the first run, as the test counts the log lines of both
    // runs, the one that empties the list and the one that finds it empty.
    platform::LogCapture log;
    RunOnce(clear);
    EXPECT_TRUE(sacks->Sacks.empty());
    // A sack of the finished level whose kind fills its goal later is no longer told to go.
    sacks->DestroyAll(*first);
    // The two counters are added so that one check covers both sacks: neither the clear itself nor
    // the later DestroyAll may call Destroy on them.
    EXPECT_EQ(first->destroyed + second->destroyed, 0);
    RunOnce(clear);
    EXPECT_TRUE(sacks->Sacks.empty());
    EXPECT_EQ(log.count(platform::LogLevel::Info, "SackController Sack list reset"), 2u);
}

TEST(ObstacleResets, TheGameRegistryMakesTheSackClearFromTheScenesController) {
    platform::DiContainer sceneContainer;
    platform::Instantiator& instantiator = sceneContainer.instantiator();
    const auto sacks = std::make_shared<m3::SackController>();
    sacks->Register(std::make_shared<CountedSack>());
    // The controller is bound before the registry makes the tick, since the tick gets it from the
    // scene's container through the instantiator. The emptied list at the end proves that it
    // received this very instance.
    sceneContainer.rebindInstance(sacks);
    const auto tick = TickRegistry::Game().Make(platform::Json{{"tick", "TickSackControllerClear"}}, instantiator);
    ASSERT_NE(tick, nullptr);
    EXPECT_TRUE(tick->willWait());
    RunOnce(*tick);
    EXPECT_TRUE(sacks->Sacks.empty());
}

// The jelly rules as the clearing tick sees them: it only counts the resets.
class CountedJelly final : public m3::InfectionController {
public:
    bool HasAnyInfectionInBoard() const override { return false; }
    bool SlotHasInfectionNoContentCheck(m3::int2) const override { return false; }
    void CheckInfect(const m3::InfectionHitContext&) override {}
    void ResetInfectionsData() override { ++resets; }
    int resets = 0;
};

TEST(ObstacleResets, TheGameRegistryMakesTheJellyClearFromTheScenesJellyRules) {
    platform::DiContainer sceneContainer;
    platform::Instantiator& instantiator = sceneContainer.instantiator();
    const auto jelly = std::make_shared<CountedJelly>();
    // The base type is spelled out because a deduced binding would be stored under CountedJelly,
    // and a request for InfectionController would not find it.
    sceneContainer.rebindInstance<m3::InfectionController>(jelly);
    const auto tick = TickRegistry::Game().Make(platform::Json{{"tick", "TickInfectionControllerClear"}}, instantiator);
    ASSERT_NE(tick, nullptr);
    EXPECT_TRUE(tick->willWait());
    RunOnce(*tick);
    EXPECT_EQ(jelly->resets, 1);
}

TEST(ObstacleResets, TheSoilAndShelfTicksEmptyTheirControllersAndLogEachClear) {
    const auto soils = std::make_shared<m3::obstacles::GroupblockController>();
    const auto shelves = std::make_shared<m3::Groupblock_DividedController>();
    // Indexing creates group 1 with default contents. The group and the two destroyed IDs are
    // separate state, and the ticks below are told apart by which of the two they empty.
    soils->soils[1];
    soils->_destroyedSoilGroupIDs = {1, 4};
    shelves->shelfItemsDictionary[2];
    TickSoilControllerResetFieldSpecificData changed;
    changed.Construct(soils);
    TickSoilControllerClear soilClear;
    soilClear.Construct(soils);
    TickShelfItemControllerClear shelfClear;
    shelfClear.Construct(shelves);
    platform::LogCapture log;

    // The reset for a new board runs before the full clear, while there is still a group to keep.
    // It forgets the destroyed IDs 1 and 4, leaves the one group in place and writes no clear line
    // to the log.
    RunOnce(changed);
    EXPECT_FALSE(soils->IsSoilGroupDestroyed(1));
    EXPECT_FALSE(soils->IsSoilGroupDestroyed(4));
    EXPECT_EQ(soils->soils.size(), 1u) << "a new board keeps its groups";
    EXPECT_EQ(log.count(platform::LogLevel::Info, "SoilController Soil dictionary reset"), 0u);

    RunOnce(soilClear);
    RunOnce(soilClear);
    EXPECT_TRUE(soils->soils.empty());
    EXPECT_EQ(log.count(platform::LogLevel::Info, "SoilController Soil dictionary reset"), 2u);
    RunOnce(shelfClear);
    EXPECT_TRUE(shelves->shelfItemsDictionary.empty());
    EXPECT_EQ(log.count(platform::LogLevel::Info, "ShelfController Shelf dictionary reset"), 1u);
}

TEST(ObstacleResets, TheGameRegistryMakesTheSoilAndShelfTicksFromTheScenesControllers) {
    platform::DiContainer sceneContainer;
    platform::Instantiator& instantiator = sceneContainer.instantiator();
    const auto soils = std::make_shared<m3::obstacles::GroupblockController>();
    const auto shelves = std::make_shared<m3::Groupblock_DividedController>();
    sceneContainer.rebindInstance(soils);
    sceneContainer.rebindInstance(shelves);
    // The three flags say what must still be there after the named tick has run, so each row also
    // proves that the tick leaves the other controller's data alone. The looking tick is the row
    // in which everything stays.
    struct Case {
        const char* name;
        bool soilsLeft;
        bool destroyedLeft;
        bool shelvesLeft;
    };
    const std::vector<Case> cases{{"TickShelfItemControllerClear", true, true, false},
                                  {"TickSoilControllerClear", false, true, true},
                                  {"TickSoilControllerResetFieldSpecificData", true, false, true},
                                  {"TickSoilSetLooking", true, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All three collections are filled again in each round, because the tick of the round
        // before may have emptied one of them and both controllers are shared by all rows.
        soils->soils[1];
        soils->_destroyedSoilGroupIDs = {1};
        shelves->shelfItemsDictionary[1];
        const auto tick = TickRegistry::Game().Make(platform::Json{{"tick", c.name}}, instantiator);
        ASSERT_NE(tick, nullptr);
        EXPECT_TRUE(tick->willWait());
        RunOnce(*tick);
        EXPECT_EQ(!soils->soils.empty(), c.soilsLeft);
        EXPECT_EQ(soils->IsSoilGroupDestroyed(1), c.destroyedLeft);
        EXPECT_EQ(!shelves->shelfItemsDictionary.empty(), c.shelvesLeft);
    }
}

}  // namespace

}  // namespace velmora_test
