// The crown stage across levels from the opening level on: wins raise it to 3, the placed gifts
// set it aside for the level, a win raises the set-aside stage, a loss or a quit clears it; below
// the opening level nothing moves, every write is clamped, and the model is saved as "cwd".
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "features/challenges/crown/CrownManager.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/di/SignalBus.h"
#include "tests/support/ModelFileText.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

namespace ch = ombrix::features::challenges;

// Each case builds a fresh CrownRig, drives the manager by direct calls or by quit signals on the
// bus, and reads the outcome from the model shared through the provider. The rig also records what
// OnStageChanged reports, so a case can tell a write that moved the stage from one that did not.
// The order around a level's start is GetBallsToBeSpawned, then OnCrownSpawnFinished, then the win
// or the reset. The order of the gifts matters, because names are handed out from the front of
// this list.
const std::vector<std::string> kCrownTestGifts{"LinedBomb", "NodeBomb", "Bomb", "ColorBomb"};

// A crown without a record (opening level 15) on a player at the given level.
struct CrownRig {
    // Declared first, so it exists before the models are made and is removed after them; the file
    // checked below is read from inside it.
    TempDataFolder folder;
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    std::shared_ptr<ch::CrownDataProvider> provider = std::make_shared<ch::CrownDataProvider>();
    std::shared_ptr<ch::CrownManager> crown = std::make_shared<ch::CrownManager>(kCrownTestGifts);
    std::vector<int32_t> stageChanges;
    // Declared after stageChanges and so destroyed before it, since its handler writes into that
    // vector.
    platform::Connection watch;

    explicit CrownRig(int level) {
        // Both quit signals are declared before Construct hands the bus to the manager.
        bus->DeclareSignal<ombrix::signals::SignalLevelQuit>();
        bus->DeclareSignal<ombrix::signals::SignalGameQuit>();
        core->SetCurrentLevel(level);
        crown->Construct(core, bus, provider->Model, nullptr);
        // Connected after Construct, so only later changes are recorded. The handler captures
        // this, so a rig must not be copied or moved.
        watch = crown->OnStageChanged.connect([this](int32_t stage) { stageChanges.push_back(stage); });
    }
    const ch::CrownDataModel& model() const { return *provider->Model; }
};

TEST(CrownManagerTest, WinsAndPlacedGiftsFollowTheStageTable) {
    CrownRig rig(15);
    rig.crown->TryIncreaseCrownStage();
    EXPECT_EQ(rig.model().Stage, 1);
    EXPECT_EQ(rig.model().Change, 1);

    // The next level's start places stage + 1 gifts and sets the stage aside.
    EXPECT_EQ(rig.crown->GetBallsToBeSpawned(), (std::vector<std::string>{"LinedBomb", "NodeBomb"}));
    // Stage 1 moves into the set-aside value and the model drops to 0, so Change is 0 - 1 = -1.
    rig.crown->OnCrownSpawnFinished();
    EXPECT_EQ(rig.model().Stage, 0);
    EXPECT_EQ(rig.model().Change, -1);
    EXPECT_EQ(rig.crown->CachedCrownStage(), 1);

    // The win counts from the set-aside stage, 1 + 1 = 2, but Change is measured from the model's
    // 0 and is therefore 2, not 1.
    rig.crown->TryIncreaseCrownStage();
    EXPECT_EQ(rig.model().Stage, 2);
    EXPECT_EQ(rig.model().Change, 2);
    EXPECT_EQ(rig.crown->CachedCrownStage(), 0);

    // With 3 set aside the win gives 3 again (4 is clamped) and the next start places 4 gifts.
    rig.crown->SetCrownStage(3);
    rig.crown->OnCrownSpawnFinished();
    rig.crown->TryIncreaseCrownStage();
    EXPECT_EQ(rig.model().Stage, 3);
    EXPECT_EQ(rig.model().Change, 3);
    EXPECT_EQ(rig.crown->GetBallsToBeSpawned(), kCrownTestGifts);
    // In order: first win 1, gifts placed 0, second win 2, direct set 3, gifts placed 0, clamped
    // win 3.
    EXPECT_EQ(rig.stageChanges, (std::vector<int32_t>{1, 0, 2, 3, 0, 3}));
}

TEST(CrownManagerTest, ALossAfterTheGiftsKeepsTheStageAndSavesNoChange) {
    CrownRig rig(20);
    rig.crown->SetCrownStage(2);
    rig.crown->OnCrownSpawnFinished();
    // Drops the entries made by the setup, so that only what the reset reports is left to check.
    rig.stageChanges.clear();
    ASSERT_EQ(rig.crown->CachedCrownStage(), 2);

    platform::LogCapture log;
    // The model already stands at 0, so the reset only warns and raises no stage change, yet it
    // clears the set-aside 2 and writes Change as 0.
    rig.crown->ResetCrownStage();
    EXPECT_EQ(log.countAny("Crown Manager | Trying to set crown stage to '0' but crown stage is already '0'!"), 1u);
    EXPECT_EQ(rig.model().Stage, 0);
    EXPECT_EQ(rig.model().Change, 0);
    EXPECT_EQ(rig.crown->CachedCrownStage(), 0);
    EXPECT_TRUE(rig.stageChanges.empty());
    // The model still saved the write.
    const auto json = ReadModelFileJson(rig.folder.path() / "PD" / "cwd.json");
    EXPECT_EQ(json, platform::Json::parse(R"({"Stage": 0, "Change": 0, "_tutorialShown": false})"));
}

TEST(CrownManagerTest, BelowTheOpeningLevelNothingMovesButResetsStillClear) {
    CrownRig rig(14);
    EXPECT_EQ(rig.crown->MinOpeningLevel(), 15);
    rig.crown->TryIncreaseCrownStage();
    rig.crown->TrySetCrownStage(2);
    EXPECT_EQ(rig.model().Stage, 0);
    EXPECT_TRUE(rig.stageChanges.empty());

    // SetCrownStage has no opening-level gate, unlike the two Try calls, so it can put stage 2 on
    // level 14 for the reset to clear.
    rig.crown->SetCrownStage(2);
    rig.crown->ResetCrownStage();
    EXPECT_EQ(rig.model().Stage, 0);
    rig.crown->SetCrownStage(2);
    rig.bus->Fire(ombrix::signals::SignalLevelQuit{false, false});
    EXPECT_EQ(rig.model().Stage, 0);
}

TEST(CrownManagerTest, TheTestersSetterClampsIntoTheStages) {
    CrownRig rig(15);
    rig.crown->TrySetCrownStage(7);
    EXPECT_EQ(rig.model().Stage, 3);
    rig.crown->TrySetCrownStage(-2);
    EXPECT_EQ(rig.model().Stage, 0);
}

TEST(CrownManagerTest, QuittingClearsTheCrownByTheSignalsFlags) {
    struct Case {
        const char* name;
        bool levelQuit;
        bool firstInput;
        bool won;
        int32_t stageAfter;
    };
    // A level quit before the first move clears the stage while a game quit before it keeps it, so
    // the two signals follow different rules. A won level keeps its stage under both.
    const Case cases[] = {
        {"level quit before the first move", true, false, false, 0},
        {"level quit of a won level", true, true, true, 2},
        {"game quit before the first move", false, false, false, 2},
        {"game quit after the first move", false, true, false, 0},
        {"game quit of a won level", false, true, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CrownRig rig(16);
        rig.crown->SetCrownStage(2);
        if (c.levelQuit)
            rig.bus->Fire(ombrix::signals::SignalLevelQuit{c.firstInput, c.won});
        else
            rig.bus->Fire(ombrix::signals::SignalGameQuit{c.firstInput, c.won, !c.won});
        EXPECT_EQ(rig.model().Stage, c.stageAfter);
    }
}

TEST(CrownManagerTest, DisposedItNoLongerHearsTheQuitSignals) {
    CrownRig rig(16);
    rig.crown->SetCrownStage(2);
    rig.crown->Dispose();
    // The second call checks that disposing twice does no harm.
    rig.crown->Dispose();
    rig.bus->Fire(ombrix::signals::SignalLevelQuit{true, false});
    EXPECT_EQ(rig.model().Stage, 2);
}

TEST(CrownManagerTest, AShortGiftListGivesTheNamesItHasAndSaysSoOnce) {
    CrownRig rig(15);
    rig.crown->SetCrownRewards({"LinedBomb", "Bomb"});
    // Stage 3 asks for 3 + 1 = 4 names while the list holds 2, so both names come back and the
    // rest are left out.
    rig.crown->SetCrownStage(3);
    platform::LogCapture log;
    EXPECT_EQ(rig.crown->GetBallsToBeSpawned(), (std::vector<std::string>{"LinedBomb", "Bomb"}));
    EXPECT_EQ(rig.crown->GetBallsToBeSpawned().size(), 2u);
    // Two calls fell short within this capture but only one error is logged, so the report is not
    // repeated on each call.
    EXPECT_EQ(log.count(platform::LogLevel::Error, "gift list holds 2 names"), 1u);
}

}  // namespace
}  // namespace velmora_test
