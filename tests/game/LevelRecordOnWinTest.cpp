// The running game keeps the application's level record on the player's current level: a win
// that raises the level loads the next record in the background once it is open; a level past
// the weekly schedule's unlocked one loads nothing. The shipped schedule opens every shipped
// level and unlocks no more; the shipped difficulty record is switched off, so the win list's
// difficulty step changes nothing.
#include <gtest/gtest.h>

#include <string>

#include "app/composition/GameComposition.h"
#include "app/headless/HeadlessGame.h"
#include "app/middlemen/ApplicationMiddleMen.h"
#include "app/middlemen/GameSceneAnalyticsMiddleMen.h"
#include "foundation/data/CoreDataModel.h"
#include "gameplay/integration/difficulty/LevelDifficultyDataModel.h"
#include "gameplay/integration/ports/ILevelUnlockManager.h"
#include "platform/base/Log.h"
#include "tests/game/ShippedRun.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

constexpr const char* LevelChangeLoadLine = "OnCurrentLevelChangedLoadScriptableLevel: CurrentLevel changed! Loading ";

TEST(LevelRecordOnWin, ARaisedLevelLoadsItsRecordOnceAndALevelPastTheUnlockedOneLoadsNothing) {
    TempDataFolder data;
    platform::LogCapture log;
    velmora::app::HeadlessGame game(ShippedLevelRun(12));
    ASSERT_TRUE(game.Load()) << game.error();
    auto& composition = game.composition();
    auto& project = composition.root->Project();
    const auto gate = project.resolve<ombrix::gameplay::integration::ILevelUnlockManager>();
    EXPECT_EQ(gate->UnlockedLevel(), 34) << "the shipped schedule opens the shipped levels";
    EXPECT_TRUE(gate->AreAllLevelsUnlocked());

    const auto core = project.resolve<ombrix::data::CoreDataModel>();
    core->SetCurrentLevel(13);
    for (int i = 0; i < 30 && !(composition.carrier->Data && composition.carrier->Data->LevelNumber == 13); ++i)
        composition.Frame();
    ASSERT_TRUE(composition.carrier->Data);
    EXPECT_EQ(composition.carrier->Data->LevelNumber, 13);
    EXPECT_EQ(log.count(platform::LogLevel::Info, std::string(LevelChangeLoadLine) + "ScriptableLevel13..."), 1u);

    // Another change of the progress loads nothing; nor does a level the schedule has not opened.
    core->SetLevelFailCount(core->levelFailCount() + 1);
    core->SetCurrentLevel(40);
    for (int i = 0; i < 30; ++i) composition.Frame();
    EXPECT_EQ(composition.carrier->Data->LevelNumber, 13);
    EXPECT_EQ(log.countAny(LevelChangeLoadLine), 1u);
}

TEST(LevelRecordOnWin, AWonLevelLoadsTheNextRecordAndRaisesTheDifficulty) {
    TempDataFolder data;
    platform::LogCapture log;
    // A run of its own: the first user properties of the run are written again.
    velmora::app::FirebaseUserPropertyMiddleMan::ForgetPropertiesSet();
    velmora::app::HeadlessGame game(ShippedLevelRun(1));
    ASSERT_TRUE(game.Load()) << game.error();
    const auto result = game.Play();
    ASSERT_EQ(result.outcome, velmora::app::GameOutcome::Won);
    // The level opened with its start events on the analytics service, which also carries the
    // player's difficulty as a user property.
    const auto& sdk = *game.composition().root->Devices().analytics;
    size_t starts = 0;
    for (const auto& call : sdk.record().calls("logEvent")) starts += call["name"] == "Level_Start" ? 1 : 0;
    EXPECT_EQ(starts, 1u);
    // The first move compared the level in play with its stored record, once; the player's first
    // user properties were written at the start.
    size_t middles = 0;
    for (const auto& call : sdk.record().calls("logEvent")) middles += call["name"] == "MiddleOfLevelData" ? 1 : 0;
    EXPECT_EQ(middles, 1u);
    // The level's shuffle and win-coin reports were bound with its scene.
    platform::DiContainer* scene = game.composition().root->SceneContainer();
    ASSERT_TRUE(scene);
    EXPECT_TRUE(scene->tryResolve<velmora::app::ShuffleFailedEventMiddleMan>());
    EXPECT_TRUE(scene->tryResolve<velmora::app::GameWinCoinsEventHandlerMiddleMan>());
    EXPECT_EQ(sdk.userProperties().count("isBuyer"), 1u);
    const auto property = sdk.userProperties().find("DifficultyLevel");
    ASSERT_NE(property, sdk.userProperties().end());
    EXPECT_EQ(property->second,
              std::to_string(ombrix::gameplay::integration::LevelDifficultyDataModel::InitialDifficultyLevel));
    EXPECT_EQ(log.countAny("no analytics user property is bound"), 0u);
    ASSERT_TRUE(game.PlayWinToMap(5000));
    auto& composition = game.composition();
    for (int i = 0; i < 30 && composition.carrier->Data->LevelNumber != 2; ++i) composition.Frame();
    EXPECT_EQ(composition.carrier->Data->LevelNumber, 2);
    EXPECT_EQ(log.count(platform::LogLevel::Info, std::string(LevelChangeLoadLine) + "ScriptableLevel2..."), 1u);
    // The shipped difficulty is on: a win raises the level from the initial one.
    EXPECT_EQ(log.count(platform::LogLevel::Info, "Level Difficulty: Increased difficulty to '3', it was '2'"), 1u);
}

}  // namespace
}  // namespace velmora_test
