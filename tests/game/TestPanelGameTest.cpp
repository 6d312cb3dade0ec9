// The testers' panel in the running game, as --cheat plays it: the level scene's panel unlocked
// with the password from the environment, the cheats played before the first move, and a line
// that refuses the cheats without a password.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/composition/CommandLine.h"
#include "foundation/data/encryption/EncryptionTool.h"
#include "platform/base/Log.h"
#include "tests/game/CommandLineRun.h"
#include "tests/support/ScopedSetting.h"

namespace {

using velmora_test::Outcome;
using velmora_test::RunLine;
using velmora_test::shippedAssets;

const std::vector<std::string> WinWithCoins{
    "--headless",           "--level", "3",           "--player", "moves",  "--assets",
    shippedAssets.string(), "--cheat", "SetCoin=500", "--cheat",  "GameWin"};

TEST(TestPanelGame, WithoutThePasswordTheCheatsAreACommandLineError) {
    const Outcome run = RunLine(WinWithCoins);
    EXPECT_EQ(run.status, velmora::app::BadCommandLine);
    EXPECT_NE(run.err.find("--cheat needs the test panel's password in VELMORA_DEVTOOLS_PASSWORD"), std::string::npos)
        << run.err;
}

TEST(TestPanelGame, ThePasswordUnlocksTheLevelScenesPanelAndTheCheatsWinTheLevel) {
    const velmora_test::ScopedSetting password{"VELMORA_DEVTOOLS_PASSWORD", "let me test"};
    // The digest is a tester's setting: only a development build takes it from the environment.
    const velmora_test::ScopedSetting development{"VELMORA_BUILD_DEVELOPMENTBUILD", "true"};
    const velmora_test::ScopedSetting digest{"VELMORA_DEVTOOLS_PASSWORDTESTHASH",
                                             ombrix::utilities::encryption::EncryptionTool().CreateMD5("let me test")};
    platform::LogCapture log;
    const Outcome run = RunLine(WinWithCoins);
    ASSERT_EQ(run.status, velmora::app::PlayedToEnd) << run.err;
    EXPECT_NE(run.out.find("cheat: SetCoin done (Done)\ncheat: GameWin done\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("result: won"), std::string::npos) << run.out;
    EXPECT_EQ(log.countAny("Coin value set, from test popup"), 1u);
}

// A wrong password in a development build; and a player's copy, where the digest of the
// player's own password in the environment opens nothing outside a development build (the
// shipped digest matches no password). Either way the panel stays locked and the level is the
// player's.
TEST(TestPanelGame, AWrongPasswordOrAPlayersOwnDigestLeavesThePanelLocked) {
    struct Case {
        const char* development;
        const char* typed;
        const char* digestOf;
    };
    for (const Case& c : {Case{"true", "a guess", "let me test"}, Case{"false", "mine", "mine"}}) {
        SCOPED_TRACE(c.typed);
        const velmora_test::ScopedSetting development{"VELMORA_BUILD_DEVELOPMENTBUILD", c.development};
        const velmora_test::ScopedSetting password{"VELMORA_DEVTOOLS_PASSWORD", c.typed};
        const velmora_test::ScopedSetting digest{"VELMORA_DEVTOOLS_PASSWORDTESTHASH",
                                                 ombrix::utilities::encryption::EncryptionTool().CreateMD5(c.digestOf)};
        platform::LogCapture log;
        const Outcome run = RunLine(WinWithCoins);
        ASSERT_EQ(run.status, velmora::app::PlayedToEnd) << run.err;
        EXPECT_NE(run.out.find("cheat: SetCoin: the password was refused\ncheat: GameWin: the password was refused\n"),
                  std::string::npos)
            << run.out;
        EXPECT_EQ(log.countAny("Coin value set, from test popup"), 0u);
    }
}

struct UnlockedPanel {
    velmora_test::ScopedSetting password{"VELMORA_DEVTOOLS_PASSWORD", "let me test"};
    velmora_test::ScopedSetting development{"VELMORA_BUILD_DEVELOPMENTBUILD", "true"};
    velmora_test::ScopedSetting digest{"VELMORA_DEVTOOLS_PASSWORDTESTHASH",
                                       ombrix::utilities::encryption::EncryptionTool().CreateMD5("let me test")};
};

std::vector<std::string> LevelThreeWith(std::vector<std::string> cheats) {
    std::vector<std::string> line{"--headless",          "--level", "3", "--player", "moves", "--assets",
                                  shippedAssets.string()};
    for (auto& cheat : cheats) {
        line.emplace_back("--cheat");
        line.push_back(std::move(cheat));
    }
    return line;
}

// Headless the slot is named: the piece goes there, or nowhere for a cell the board does not
// have; either way the panel comes back and the level plays on to its end.
TEST(TestPanelGame, ABoardCheatPlacesItsPieceOnTheNamedSlotAndTheLevelPlaysOn) {
    const UnlockedPanel unlocked;
    struct Case {
        const char* cheat;
        const char* logged;
    };
    for (const Case& c : {Case{"AddBombToBoard=2,3", "TestPopupManager | placed Bomb on (2, 3)"},
                          Case{"AddChipToBoard:1=6,5", "TestPopupManager | placed chip 1 on (6, 5)"},
                          Case{"AddMissileToBoard=40,40", "no slot within reach of the release: nothing placed"}}) {
        SCOPED_TRACE(c.cheat);
        platform::LogCapture log;
        const Outcome run = RunLine(LevelThreeWith({c.cheat}));
        ASSERT_EQ(run.status, velmora::app::PlayedToEnd) << run.err;
        EXPECT_EQ(log.countAny(c.logged), 1u);
        EXPECT_NE(run.out.find("result: "), std::string::npos) << run.out;
    }
}

// The room cheats act on the map's panel, once the map shows its room, before the level is entered;
// the level's cheats follow in the level.
TEST(TestPanelGame, AMapCheatRunsOnTheMapBeforeTheLevelsCheats) {
    const UnlockedPanel unlocked;
    platform::LogCapture log;
    const Outcome run = RunLine(LevelThreeWith({"GameWin", "CompleteQuest"}));
    ASSERT_EQ(run.status, velmora::app::PlayedToEnd) << run.err;
    const size_t onMap = run.out.find("cheat: CompleteQuest done\n");
    const size_t inLevel = run.out.find("cheat: GameWin done\n");
    ASSERT_NE(onMap, std::string::npos) << run.out;
    ASSERT_NE(inLevel, std::string::npos) << run.out;
    EXPECT_LT(onMap, inLevel);
    EXPECT_NE(run.out.find("result: won"), std::string::npos) << run.out;
    // The first item of the first room, placed at once without its stars.
    EXPECT_EQ(log.countAny("Concept Plant quest place successful"), 1u);
    EXPECT_EQ(log.countAny("is not bound in this scene"), 0u);
}

}  // namespace
