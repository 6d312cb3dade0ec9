// A level entered from the map and joined frame by frame, as the window joins it: a person may sit
// over the pre-level bar's video as long as they like, and the level starts when the video ends;
// only frames with nothing open for them to answer count toward the start's bound.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/composition/GameRoot.h"
#include "app/headless/HeadlessGame.h"
#include "gameplay/loop/ports/AdsController.h"
#include "platform/scene/GameObject.h"
#include "platform/services/RewardedAds.h"
#include "store/ads/PrePlayBarUI.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

namespace app = velmora::app;
using Entered = app::HeadlessGame::Entered;

TEST(LevelStartWait, AVideoHeldOverThePreLevelBarOutlastsTheStartsFrameBoundAndTheLevelThenStarts) {
    TempDataFolder data;
    app::GameOptions options;
    options.level = 4;  // above the bar's opening level
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    app::HeadlessGame game(options);
    ASSERT_TRUE(game.LoadToMap()) << game.error();
    auto& composition = game.composition();
    auto& ads = *composition.root->Devices().rewardedAds;
    ads.SetMode(platform::LocalRewardedAds::Mode::Hold);
    const auto service = composition.root->Project().resolve<ombrix::gameplay::loop::AdsController>();
    for (int i = 0; i < 6000 && !service->IsRewardedAdReady(); ++i) composition.Frame();
    ASSERT_TRUE(service->IsRewardedAdReady()) << "no video loaded";
    ASSERT_TRUE(composition.EnterLevelFromMap()) << game.error();

    ombrix::store::ads::RewardedAdPrePlayButton* watch = nullptr;
    for (int i = 0; i < 2000 && !watch; ++i) {
        ASSERT_EQ(game.StartEnteredLevel(false), Entered::Starting) << game.error();
        composition.Frame();
        const auto top = composition.popups ? composition.popups->ActivePopup() : nullptr;
        if (top && top->name() == ombrix::store::ads::PrePlayBarUI::PopupName && top->ObjectInScene)
            watch = top->ObjectInScene->getComponentInChildren<ombrix::store::ads::RewardedAdPrePlayButton>();
    }
    ASSERT_NE(watch, nullptr) << "the pre-level bar did not open";
    watch->ShowRewarded();
    ASSERT_TRUE(ads.Showing());

    // Longer than a start may take with nothing to answer (12000 frames).
    for (int i = 0; i < 12500; ++i) {
        ASSERT_EQ(game.StartEnteredLevel(false), Entered::Starting) << "frame " << i << ": " << game.error();
        composition.Frame();
    }
    ads.Complete();
    Entered entered = Entered::Starting;
    for (int i = 0; i < 2000 && entered == Entered::Starting; ++i) {
        entered = game.StartEnteredLevel(false);
        if (entered == Entered::Starting) composition.Frame();
    }
    ASSERT_EQ(entered, Entered::Started) << game.error();
    EXPECT_EQ(game.record()->LevelNumber, 4);
}

}  // namespace
}  // namespace velmora_test
