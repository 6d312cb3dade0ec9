// The piggy bank in the game as shipped: the map at the tutorial's level starts the first week, a
// won level drops its coins into the piggy through the level's win list (the piggy's win screen
// shows them swallowed), and a returning player whose free piggy became full sees the popup open
// from the map's step, where the headless player breaks the piggy for its coins.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "app/composition/GameComposition.h"
#include "app/headless/HeadlessGame.h"
#include "features/live_events/piggy_bank/PiggyBankController.h"
#include "foundation/data/DataCarrier.h"
#include "foundation/signals/DataCarrierIds.h"
#include "map/tutorials/TutorialDataModel.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {

namespace {

namespace live = ombrix::features::liveevents;

velmora::app::GameOptions PiggyBankLevel(int32_t level, int64_t seed = 1) {
    velmora::app::GameOptions options;
    options.level = level;
    options.seed = seed;
    options.player = velmora::devtools::PlayerKind::Moves;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    return options;
}

int64_t PiggyBankNowSeconds() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace

// The tutorial "PiggyBank" is level 5's: the map shows it once level 5 is reached, after level 4
// is won (at the first try on seed 2), and it starts the first week. Level 6 has a tutorial of
// its own, so the map after level 5 shows that one.
TEST(PiggyBankPlay, TheTutorialOfItsLevelStartsTheWeek) {
    TempDataFolder newPlayer;
    velmora::app::HeadlessGame game(PiggyBankLevel(4, 2));
    ASSERT_TRUE(game.Load()) << game.error();
    auto& project = game.composition().root->Project();
    const auto bank = project.resolve<live::PiggyBankController>();
    EXPECT_FALSE(bank->IsPiggyBankActive());
    ASSERT_EQ(game.Play().outcome, velmora::app::GameOutcome::Won);
    ASSERT_TRUE(game.PlayWinToMap(30000)) << game.error();
    ASSERT_TRUE(game.PassMap(30000)) << game.error();
    EXPECT_TRUE(project.resolve<ombrix::map::tutorials::TutorialDataModel>()->HasShownGivenTutorial("PiggyBank"));
    EXPECT_TRUE(bank->IsPiggyBankActive());
    EXPECT_EQ(game.PiggyBankLine(), "piggy bank: step 1, coins 0/50");
}

TEST(PiggyBankPlay, AWonLevelOfARunningWeekFillsThePiggy) {
    TempDataFolder newPlayer;
    velmora::app::HeadlessGame game(PiggyBankLevel(5, 2));
    ASSERT_TRUE(game.Load()) << game.error();
    auto& project = game.composition().root->Project();
    const auto bank = project.resolve<live::PiggyBankController>();
    const auto model = project.resolve<live::PiggyBankDataModel>();
    bank->StartPiggyBank();
    const auto coinsWon =
        project.resolve<ombrix::data::DataCarrier<int32_t>>(ombrix::signals::DataCarrierIds::GameWinPiggyBankRewardId);
    ASSERT_EQ(game.Play().outcome, velmora::app::GameOutcome::Won);
    ASSERT_TRUE(game.PlayWinToMap(30000)) << game.error();
    EXPECT_GT(model->CurrentStepTempProgress(), 0) << "the win's coins";
    ASSERT_TRUE(game.PassMap(30000)) << game.error();
    EXPECT_EQ(coinsWon->Data, 0) << "the map's fly-in took them";
    EXPECT_EQ(game.PiggyBankLine(), "piggy bank: step 1, coins " + std::to_string(model->CurrentStepTempProgress()) +
                                        "/" + std::to_string(bank->GetCurrentStepData().Last()));
}

TEST(PiggyBankPlay, AFullFreePiggyOpensFromTheMapAndTheHeadlessPlayerBreaksIt) {
    TempDataFolder returningPlayer;
    ombrix::map::tutorials::TutorialDataProvider().Model->ShownTutorialsAdd("PiggyBank");
    {
        live::PiggyBankDataProvider provider;
        provider.Model->SetPlayerStartingDate(PiggyBankNowSeconds());
        provider.Model->SetCurrentStepProgress(20);
        provider.Model->SetCurrentStepTempProgress(50);
    }
    velmora::app::HeadlessGame game(PiggyBankLevel(6));
    std::vector<std::string> popups;
    game.OnMapPopup([&](const velmora::devtools::MapPopup& popup) { popups.push_back(popup.Line()); });
    ASSERT_TRUE(game.LoadToMap()) << game.error();
    const auto before = game.Inventory().coins;
    ASSERT_TRUE(game.PassMap(30000)) << game.error();
    EXPECT_NE(std::find(popups.begin(), popups.end(), "map popup: Popup_PiggyBank (MapFlayer)"), popups.end());
    const auto model = game.composition().root->Project().resolve<live::PiggyBankDataModel>();
    EXPECT_EQ(model->CurrentStep(), 2) << "the free claim was tapped";
    EXPECT_EQ(game.Inventory().coins, before + 50);
    EXPECT_EQ(game.ShownInventory().coins, game.Inventory().coins) << "the coins flew to the counter";
}

}  // namespace velmora_test
