// The battle pass in the game as shipped: a won level of a running pass adds its keys through the
// level's win list, and back on the map the pass's step flies them into its button (the keys-won
// holder emptied by the pop-in), while a pass that does not run takes no keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <vector>

#include "app/composition/GameComposition.h"
#include "app/headless/HeadlessGame.h"
#include "features/live_events/battle_pass/BattlePassController.h"
#include "features/live_events/battle_pass/BattlePassMapRow.h"
#include "features/live_events/battle_pass/BattlePassTutorialAnimation.h"
#include "features/live_events/win_streak/WinStreakDataController.h"
#include "foundation/data/DataCarrier.h"
#include "foundation/signals/DataCarrierIds.h"
#include "foundation/signals/GameSignals.h"
#include "foundation/time/DateTimeSerializer.h"
#include "map/tutorials/TutorialDataModel.h"
#include "platform/di/SignalBus.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"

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

// The headless player taps the pass's map button when free rewards are due, also while the win
// streak has none of its own to claim.
TEST(BattlePassPlay, TheHeadlessPlayerClaimsTheDuePassWhileTheWinStreakHasNothingDue) {
    TempDataFolder newPlayer;
    platform::PlayerPrefs::DeleteAll();
    velmora::app::HeadlessGame game(BattlePassWonLevel());
    std::vector<int32_t> claimed;
    game.OnBattlePassClaim([&claimed](int32_t row) { claimed.push_back(row); });
    ASSERT_TRUE(game.Load()) << game.error();
    auto& project = game.composition().root->Project();
    const auto pass = project.resolve<live::BattlePassController>();
    const auto model = project.resolve<live::BattlePassDataModel>();
    pass->StartBattlePass();
    model->SetKeyCount(20);
    model->SetTempKeyCount(20);
    ASSERT_GT(pass->UnclaimedRewardCount(), 0);
    const auto result = game.Play();
    ASSERT_EQ(result.outcome, velmora::app::GameOutcome::Won);
    ASSERT_TRUE(game.PlayWinToMap(30000)) << game.error();
    const auto streak = project.tryResolve<live::WinStreakDataController>();
    ASSERT_TRUE(!streak || !streak->CanWinStreakSystemActive() || streak->GetAllUnclaimedRewardsCount() == 0);
    ASSERT_TRUE(game.PassMap(30000)) << game.error();
    // Before the level button the player taps the buttons that say a claim is due.
    ASSERT_TRUE(game.EnterLevel()) << game.error();
    EXPECT_FALSE(claimed.empty()) << "the pass's due rewards were never claimed";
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

// A new player who wins level 10 meets the pass's tutorial back on the map, as the headless
// player follows it: the screen opens for the tutorial, scrolls from the bank to the top over 5 s
// while its close is out of reach (the player closes it only after the scroll), and the
// tutorial's last window shows the button's copy over the real map button.
TEST(BattlePassPlay, TheTutorialOpensTheScreenScrollsItAndShowsTheButtonsCopyOverTheRealOne) {
    using Events = ombrix::signals::IBattlePassTutorialEvent;
    TempDataFolder newPlayer;
    platform::PlayerPrefs::DeleteAll();
    auto options = BattlePassWonLevel();
    options.level = 10;
    options.seed = 1;
    velmora::app::HeadlessGame game(options);
    std::vector<std::string> popups;
    game.OnMapPopup([&](const velmora::devtools::MapPopup& popup) { popups.push_back(popup.Line()); });
    ASSERT_TRUE(game.Load()) << game.error();
    ASSERT_EQ(game.Play().outcome, velmora::app::GameOutcome::Won);
    ASSERT_TRUE(game.PlayWinToMap(30000)) << game.error();

    auto& composition = game.composition();
    const auto bus = composition.root->Project().resolve<platform::SignalBus>();
    const auto& clock = composition.loop.time();
    double scrollStarted = -1.0;
    double scrollFinished = -1.0;
    double screenClosed = -1.0;
    auto started =
        bus->Subscribe<Events::BattlePassTutorialScrollAnimationStart>([&] { scrollStarted = clock.time(); });
    auto finished =
        bus->Subscribe<Events::BattlePassTutorialScrollAnimationFinished>([&] { scrollFinished = clock.time(); });
    const auto manager = composition.root->SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    // The copy stands where the window's start put it by the time the window has opened.
    std::optional<platform::Vector3> copyAt;
    auto opened = manager->PopupOpened.connect([&](const ombrix::ui::popups::PopupManager::PopupPtr& popup) {
        if (!popup || popup->name() != live::BattlePassTutorialPopupNames::Popup || !popup->ObjectInScene) return;
        for (auto* part : popup->ObjectInScene->getComponentsInChildren<platform::Transform>(true))
            if (part->gameObject().name() == live::BattlePassTutorialPopupNames::MapButtonCopy)
                copyAt = part->position();
    });
    auto closing = manager->PopupClosed.connect([&](const ombrix::ui::popups::PopupManager::PopupPtr& popup) {
        if (popup && popup->name() == live::BattlePassPopupNames::Screen && screenClosed < 0)
            screenClosed = clock.time();
    });
    ASSERT_TRUE(game.PassMap(30000)) << game.error();
    EXPECT_NE(std::find(popups.begin(), popups.end(), "map popup: Screen_BattlePass (MapTutorial)"), popups.end());
    EXPECT_NE(std::find(popups.begin(), popups.end(), "map popup: Popup_Tutorial_BattlePass (MapTutorial)"),
              popups.end());
    ASSERT_GE(scrollStarted, 0.0) << "the tutorial started the scroll";
    ASSERT_GE(scrollFinished, 0.0) << "the scroll ended";
    EXPECT_NEAR(scrollFinished - scrollStarted, live::BattlePassTutorialAnimationController::ScrollSeconds, 0.1);
    ASSERT_GE(screenClosed, 0.0);
    EXPECT_GE(screenClosed, scrollFinished) << "the close stayed out of reach while the scroll ran";
    ASSERT_TRUE(copyAt.has_value()) << "the tutorial's window has the button's copy";
    auto* scene = composition.root->Scenes().activeScene();
    auto* real = scene ? scene->find(live::BattlePassMapNames::Button) : nullptr;
    ASSERT_NE(real, nullptr);
    EXPECT_NEAR(copyAt->x, real->transform().position().x, 1e-3f);
    EXPECT_NEAR(copyAt->y, real->transform().position().y, 1e-3f);
    const auto tutorials = composition.root->Project().resolve<ombrix::map::tutorials::TutorialDataModel>();
    EXPECT_TRUE(tutorials->HasShownGivenTutorial("BattlePass"));
}

}  // namespace velmora_test
