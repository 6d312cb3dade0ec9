// The endless treasure in the game as shipped: on a Sunday a new player at the level of the
// tutorial "Endless" meets the default "Three", whose chain popup the start of play opens by
// itself; the headless player claims its free first step, and a later start shows no popup by
// itself. The rewarded second step, watched through the sandbox ads, pays and moves the chain on.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/composition/GameComposition.h"
#include "app/headless/HeadlessGame.h"
#include "features/live_events/LiveEventSaveModels.h"
#include "features/live_events/endless_treasure/EndlessTreasurePopup.h"
#include "features/live_events/endless_treasure/EndlessTreasureSystemController.h"
#include "foundation/data/PlayerData.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "tests/game/FirstMap.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {

namespace {

namespace live = ombrix::features::liveevents;

// Sunday 2027-01-10 12:00 UTC.
constexpr int64_t TreasureSunday = 1799582400;

velmora::app::GameOptions TreasureLevel() {
    velmora::app::GameOptions options;
    options.level = 20;
    options.seed = 1;
    options.player = velmora::devtools::PlayerKind::Moves;
    options.utcNowUnixSeconds = TreasureSunday;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    return options;
}

struct TreasureRun {
    std::vector<std::string> popups;
    std::vector<int32_t> claims;
    int32_t progress = -1;
    std::string key;
};

TreasureRun PlayTreasureStart() {
    TreasureRun run;
    velmora::app::HeadlessGame game(TreasureLevel());
    game.OnMapPopup([&](const velmora::devtools::MapPopup& popup) { run.popups.push_back(popup.Line()); });
    game.OnEndlessTreasureClaim([&](int32_t step) { run.claims.push_back(step); });
    EXPECT_TRUE(game.LoadToMap()) << game.error();
    EXPECT_TRUE(game.PassMap(30000)) << game.error();
    auto& project = game.composition().root->Project();
    run.progress = project.resolve<live::EndlessTreasureDataModel>()->CurrentStepProgress();
    run.key = project.resolve<live::EndlessTreasureSystemController>()->Chain().GetActiveTreasureKey();
    return run;
}

}  // namespace

TEST(EndlessTreasurePlay, TheFirstStartShowsTheChainOnceAndThePlayerClaimsTheFreeStep) {
    TempDataFolder newPlayer;
    const auto first = PlayTreasureStart();
    EXPECT_EQ(first.key, "Three");
    EXPECT_EQ(std::count(first.popups.begin(), first.popups.end(),
                         "map popup: Screen_EndlessTreasure3x (EndlessTreasureSessionSequence)"),
              1);
    EXPECT_EQ(first.claims, (std::vector<int32_t>{1}));
    EXPECT_EQ(first.progress, 1);

    const auto second = PlayTreasureStart();
    EXPECT_EQ(std::count_if(second.popups.begin(), second.popups.end(),
                            [](const std::string& line) { return line.find("EndlessTreasure") != std::string::npos; }),
              0)
        << "the first show is once per player";
    EXPECT_TRUE(second.claims.empty());
    EXPECT_EQ(second.progress, 1) << "the progress was kept across the runs";
}

// A player whose stored treasure is the default "Six" (two free steps first) meets its six-step
// chain popup; the player claims the first step, and the row is six steps again after the shift.
TEST(EndlessTreasurePlay, TheSixStepTreasureShowsItsOwnPopup) {
    TempDataFolder returningPlayer;
    live::EndlessTreasureDataProvider().Model->SetNewDefaultData("Six", TreasureSunday + 86400);
    const auto run = PlayTreasureStart();
    EXPECT_EQ(run.key, "Six");
    EXPECT_EQ(std::count(run.popups.begin(), run.popups.end(),
                         "map popup: Screen_EndlessTreasure6x (EndlessTreasureSessionSequence)"),
              1);
    EXPECT_EQ(run.claims, (std::vector<int32_t>{1}));
    EXPECT_EQ(run.progress, 1);
}

// After the free claim the shipped "Three" stands at its rewarded step (30 coins and a booster):
// the player opens the chain from the map and taps the step's watch button; the sandbox ad plays
// and the step pays, and the row shifts to the paid step.
TEST(EndlessTreasurePlay, TheRewardedStepWatchedThroughTheSandboxAdsPaysAndMovesOn) {
    TempDataFolder newPlayer;
    platform::LogCapture log;
    velmora::app::HeadlessGame game(TreasureLevel());
    ASSERT_TRUE(game.LoadToMap()) << game.error();
    ASSERT_TRUE(game.PassMap(30000)) << game.error();
    auto& composition = game.composition();
    auto& project = composition.root->Project();
    const auto model = project.resolve<live::EndlessTreasureDataModel>();
    ASSERT_EQ(model->CurrentStepProgress(), 1) << "the free step was claimed";
    const auto player = project.resolve<ombrix::data::PlayerData>();
    const auto amount = [&](const char* name) {
        const auto item = (*player->consumableData())[name];
        return item ? item->amount() : 0;
    };
    const int64_t coins = amount("VirtualCurrency");
    const int64_t boosters = amount("GPBooster1");

    const auto popups = composition.root->SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    popups->OpenPopup(live::EndlessTreasurePopupNames::Three, true);
    PlaySeconds(composition, 1.0f);
    auto* window = popups->ActivePopupObjectInScene();
    ASSERT_NE(window, nullptr);
    auto* row = window->getComponentInChildren<live::EndlessTreasurePopupUIBase>(true);
    ASSERT_NE(row, nullptr);
    ASSERT_FALSE(row->stepUIBaseList.empty());
    auto* rewarded = dynamic_cast<live::EndlessTreasureRewardedStepUI*>(row->stepUIBaseList.front().get());
    ASSERT_NE(rewarded, nullptr) << "the current step is the rewarded one";
    ASSERT_TRUE(rewarded->videoRewardButton->activeInHierarchy()) << "no wait: the ready look";
    rewarded->claimButton->OnPointerClick({});
    PlaySeconds(composition, 8.0f);
    EXPECT_EQ(model->CurrentStepProgress(), 2);
    EXPECT_TRUE(model->CurrentRewardedStepWatched());
    EXPECT_EQ(amount("VirtualCurrency"), coins + 30);
    EXPECT_EQ(amount("GPBooster1"), boosters + 1);
    EXPECT_FALSE(row->Shifting()) << "the row has shifted";
    EXPECT_EQ(row->stepUIBaseList.front()->StepOrder(), 2);
    EXPECT_EQ(log.countAny("No watch-ad button"), 0u);
}

}  // namespace velmora_test
