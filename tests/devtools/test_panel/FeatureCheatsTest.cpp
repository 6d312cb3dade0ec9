// The panel's feature cheats on the feature models themselves: the daily reward's cycle, the
// piggy bank's step cap, the strict fields that refuse a text, a refused inventory set, a missing
// tournament controller, and the wiping of the device's data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "devtools/test_panel/TestPanelInstaller.h"
#include "devtools/test_panel/TestPopupManager.h"
#include "features/live_events/LiveEventSaveModels.h"
#include "features/live_events/daily_reward/DailyRewardDataModel.h"
#include "features/live_events/win_streak/WinStreakData.h"
#include "foundation/data/PlayerData.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/Scene.h"
#include "tests/support/Inventory.h"
#include "tests/support/TempDataFolder.h"

namespace {

using ombrix::devtools::TestPopupManager;
namespace live = ombrix::features::liveevents;

// Types a text into one of the panel's public fields, calls the matching cheat and reads the
// outcome from the feature model. The container and the fixture share the same model objects, so a
// change made through the panel is visible here without any lookup. Whatever else a test needs is
// bound before Panel() installs the panel. Refusals are recognised by a log line together with
// unchanged values.
struct FeatureCheats : ::testing::Test {
    platform::Scene scene;
    platform::DiContainer container;
    std::shared_ptr<live::dailyreward::DailyRewardDataModel> dailyReward =
        std::make_shared<live::dailyreward::DailyRewardDataModel>();
    std::shared_ptr<live::PiggyBankDataModel> piggyBank = std::make_shared<live::PiggyBankDataModel>();
    std::shared_ptr<live::WinStreakDataModel> winStreak = std::make_shared<live::WinStreakDataModel>();

    FeatureCheats() {
        container.bindInstance(dailyReward);
        container.bindInstance(piggyBank);
        container.bindInstance(winStreak);
    }
    // Installs another panel at each call, in the same scene and over the same models. Text typed
    // into one panel does not carry over to the next, but model values do.
    TestPopupManager& Panel() { return ombrix::devtools::InstallTestPanel(scene, container); }
};

// The streak is stored as typed, while the index becomes the remainder by seven once the streak
// reaches seven: 7 gives 0 and 16 gives 2. A streak of 3 leaves the index at 5.
TEST_F(FeatureCheats, TheDailyRewardStreakWrapsTheIndexAtTheSeventhDay) {
    struct Case {
        const char* typed;
        int32_t streak;
        int32_t index;
    };
    // The index starts at 5: below the cycle it stays.
    for (const Case& c : {Case{"3", 3, 5}, Case{"7", 7, 0}, Case{"16", 16, 2}}) {
        SCOPED_TRACE(c.typed);
        // The cases share one model, so the index is put back each time; otherwise a case would
        // start from the index the one before it left.
        dailyReward->SetDailyRewardIndex(5);
        TestPopupManager& panel = Panel();
        panel.dailyRewardInputField = c.typed;
        panel.SetDailyRewardIndex();
        EXPECT_EQ(dailyReward->DailyRewardStreak(), c.streak);
        EXPECT_EQ(dailyReward->DailyRewardIndex(), c.index);
        // The field doubles as the answer: an accepted value is replaced by this word.
        EXPECT_EQ(panel.dailyRewardInputField, "Done");
    }
}

// 20 is cut to 16 rather than refused. The following 4 shows that the step can also be set lower
// than it was.
TEST_F(FeatureCheats, ThePiggyBankStepStopsAtSixteen) {
    TestPopupManager& panel = Panel();
    panel.piggyBankInputField = "20";
    panel.PiggyBankSetStep();
    EXPECT_EQ(piggyBank->CurrentStep(), 16);
    panel.piggyBankInputField = "4";
    panel.PiggyBankSetStep();
    EXPECT_EQ(piggyBank->CurrentStep(), 4);
}

TEST_F(FeatureCheats, AStrictFieldRefusesATextAndChangesNothing) {
    // Different values other than zero, so that a refused text read as zero, or written to the
    // wrong field, would show.
    winStreak->SetProgress(2);
    winStreak->SetLife(3);
    TestPopupManager& panel = Panel();
    platform::LogCapture log;
    // A word, nothing at all and a fraction: 2.5 is neither rounded nor cut. Three texts in two
    // fields make the six error lines counted below.
    for (const char* typed : {"x", "", "2.5"}) {
        SCOPED_TRACE(typed);
        panel.winStreakStepProgressInputField = typed;
        panel.SetWinStreakProgress();
        panel.winStreakLifeInputField = typed;
        panel.SetWinStreakLife();
    }
    EXPECT_EQ(winStreak->Progress(), 2);
    EXPECT_EQ(winStreak->Life(), 3);
    EXPECT_EQ(log.count(platform::LogLevel::Error, "Input string was not in a correct format."), 6u);
    // A refusal leaves the panel usable, and the next valid number goes through.
    panel.winStreakStepProgressInputField = "5";
    panel.SetWinStreakProgress();
    EXPECT_EQ(winStreak->Progress(), 5);
}

TEST_F(FeatureCheats, ARefusedRemoveAdsResetSaysSoAndLeavesBothCopies) {
    // An inventory already below zero somewhere cannot commit any set.
    auto player = velmora_test::PlayerWithItems({{"RemoveAds", 1}, {"VirtualCurrency", -5}});
    // Nothing is negative in this copy, so it is the player's inventory that stops the set. Its
    // RemoveAds must stay 1 as well: here a refused transaction copies nothing across.
    auto shown = velmora_test::PlayerWithItems({{"RemoveAds", 1}, {"VirtualCurrency", 0}});
    container.bindInstance(player);
    // Both inventories have the same type, and the id is what tells the interface's copy from the
    // player's.
    container.bindInstance(shown, ombrix::data::PlayerData::UIPlayerDataId);
    TestPopupManager& panel = Panel();
    platform::LogCapture log;
    panel.SetRemoveAdsFalse();
    EXPECT_EQ(log.countAny("Test Popup | Transaction failed."), 1u);
    EXPECT_EQ((*player->consumableData())["RemoveAds"]->amount(), 1);
    EXPECT_EQ((*shown->consumableData())["RemoveAds"]->amount(), 1);
}

TEST_F(FeatureCheats, WithoutTheFifteenLevelControllerItsLevelUpOnlyWarns) {
    TestPopupManager& panel = Panel();
    platform::LogCapture log;
    // The field is empty on purpose. It must still be empty afterwards, since a cheat that did
    // nothing may not answer with \"Done\".
    panel.tournament15LevelInputField = "";
    panel.Tournament15LevelUnlimitedLevelUp();
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "Tournament15LevelUnlimitedController is null!"), 1u);
    EXPECT_EQ(panel.tournament15LevelInputField, "");
}

TEST_F(FeatureCheats, ClearDeviceDataDeletesThePreferencesAndTheFilesButNotThePlayersFolder) {
    // Stands before everything that touches files, so that the wipe works on a temporary folder
    // instead of real data.
    velmora_test::TempDataFolder data;
    namespace fs = std::filesystem;
    // Two files that must go, one directly in the data folder and one in Nkmbckp, and two in other
    // subfolders that must stay. The wipe therefore does not descend into every folder it finds.
    for (const fs::path& file : {data.path() / "a.txt", data.path() / "Nkmbckp" / "crd", data.path() / "PD" / "pyr",
                                 data.path() / "other" / "kept"}) {
        // An output stream creates a file but not its folder, so the folder has to exist first.
        fs::create_directories(file.parent_path());
        // The unnamed stream closes at the end of the statement, so the file is complete and no
        // longer open when the cheat deletes it.
        std::ofstream(file) << "x";
    }
    platform::PlayerPrefs::SetString("someKey", "value");
    TestPopupManager& panel = Panel();
    platform::LogCapture log;
    panel.ClearDeviceData();
    EXPECT_FALSE(platform::PlayerPrefs::HasKey("someKey"));
    EXPECT_FALSE(fs::exists(data.path() / "a.txt"));
    EXPECT_FALSE(fs::exists(data.path() / "Nkmbckp" / "crd"));
    EXPECT_TRUE(fs::exists(data.path() / "PD" / "pyr"));
    EXPECT_TRUE(fs::exists(data.path() / "other" / "kept"));
    // The log names the file alone, without its folder.
    EXPECT_EQ(log.countAny("File deleted a.txt"), 1u);
    EXPECT_EQ(log.countAny("File deleted crd"), 1u);
}

}  // namespace
