// The battle pass in the game as shipped: a won level of a running pass adds its keys through the
// level's win list, and back on the map the pass's step flies them into its button (the keys-won
// holder emptied by the pop-in), while a pass that does not run takes no keys.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/composition/GameComposition.h"
#include "app/headless/HeadlessGame.h"
#include "features/live_events/battle_pass/BattlePassController.h"
#include "foundation/data/DataCarrier.h"
#include "foundation/signals/DataCarrierIds.h"
#include "foundation/time/DateTimeSerializer.h"
#include "map/tutorials/TutorialDataModel.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {

namespace {

namespace live = ombrix::features::liveevents;

// Level 11 on seed 2, the real moves player: a normal level a new player started there wins (after
// the star repair such a player is paid on the map).
velmora::app::GameOptions BattlePassWonLevel() {
    velmora::app::GameOptions options;
    options.level = 11;
    options.seed = 2;
    options.player = velmora::devtools::PlayerKind::Moves;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    return options;
}

}  // namespace

TEST(BattlePassPlay, AWonLevelAddsItsKeyOnlyWhileThePassRuns) {
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "running" : "never started");
        TempDataFolder newPlayer;
        platform::PlayerPrefs::DeleteAll();
        velmora::app::HeadlessGame game(BattlePassWonLevel());
        ASSERT_TRUE(game.Load()) << game.error();
        auto& project = game.composition().root->Project();
        const auto pass = project.resolve<live::BattlePassController>();
        const auto model = project.resolve<live::BattlePassDataModel>();
        const auto keysWon = project.resolve<ombrix::data::DataCarrier<int32_t>>(
            ombrix::signals::DataCarrierIds::GameWinBattlePassRewardId);
        if (running) pass->StartBattlePass();
        const int32_t before = model->TempKeyCount();
        const auto result = game.Play();
        ASSERT_EQ(result.outcome, velmora::app::GameOutcome::Won);
        ASSERT_TRUE(game.PlayWinToMap(30000)) << game.error();
        EXPECT_EQ(model->TempKeyCount(), before + (running ? 1 : 0)) << "a normal level's one key";
        ASSERT_TRUE(game.PassMap(30000)) << game.error();
        EXPECT_EQ(keysWon->Data, 0) << "the map's pop-in took them";
    }
}

// A player whose November pass ended with step 0's free reward unclaimed: the map's step, at the
// boot, opens the unclaimed-rewards screen (the map-button group, "MapFlayer", is the step that
// runs), and the end is seen.
TEST(BattlePassPlay, AnEndedPassWithRewardsLeftOpensTheUnclaimedRewardsFromTheMapsStep) {
    TempDataFolder returningPlayer;
    ombrix::map::tutorials::TutorialDataProvider().Model->ShownTutorialsAdd("BattlePass");
    {
        // The provider's handler writes the file at each change while it lives.
        live::BattlePassDataProvider provider;
        const auto saved = provider.Model;
        saved->SetPlayerStartingDate(ombrix::utilities::common::DateTimeSerializer::Timestamp::ToUnixTimeSeconds(
            platform::DateTime(2025, 11, 15, 12, 0, 0, platform::DateTimeKind::Utc)));
        saved->SetClaimedList(std::vector<live::BattlePassDataModel::ClaimedStep>(31));
        saved->SetKeyCount(7);
        saved->SetTempKeyCount(7);
    }
    velmora::app::HeadlessGame game(BattlePassWonLevel());
    std::vector<std::string> popups;
    game.OnMapPopup([&](const velmora::devtools::MapPopup& popup) { popups.push_back(popup.Line()); });
    ASSERT_TRUE(game.LoadToMap()) << game.error();
    ASSERT_TRUE(game.PassMap(30000)) << game.error();
    EXPECT_NE(std::find(popups.begin(), popups.end(), "map popup: Screen_BattlePass_UnclaimedRewards (MapFlayer)"),
              popups.end());
    const auto model = game.composition().root->Project().resolve<live::BattlePassDataModel>();
    EXPECT_TRUE(model->SeeFinishedPopup());
}

}  // namespace velmora_test
