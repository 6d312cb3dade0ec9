// The rewarded campaign on the map as a returning player past level 1 meets it, online (a local
// probe endpoint) and with the recorded ads: the map button shows on the state signal with its
// countdown, opens the popup with the campaign's texts and reward groups, each opening counted;
// a watched ad closes the popup and grants the reward once, its state signal going out before
// the watched flag, and the button is gone at the next signal. Without an ad the watch button shows the notice and the
// popup stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/composition/GameComposition.h"
#include "app/composition/GameRoot.h"
#include "devtools/players/MapPlayer.h"
#include "foundation/common/GameplayDurationCounter.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/di/SignalBus.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "store/campaigns/CampaignMapRows.h"
#include "store/campaigns/RewardedCampaignDataModels.h"
#include "store/campaigns/RewardedCampaignSystem.h"
#include "tests/game/MapPopups.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

using Names = ombrix::store::campaigns::RewardedCampaignRowNames;
// Seconds() turns a duration into a number of frames with this step, so it has to agree with the
// time one game->Frame() advances.
constexpr float CampaignFrame = 0.02f;

// Holds one game and the settings it starts under. The settings are members declared before game,
// and the constructor body creates game last, so the composition finds the ads mode, probe address
// and session count already in place.
class MapCampaignRig {
public:
    // The ads argument becomes the rewarded-ads setting for the rig's lifetime: "watch" in the
    // tests that grant a reward, "none" in the one where no ad is ready.
    explicit MapCampaignRig(const char* ads) : ads_("VELMORA_ADS_REWARDED", ads) {
        // This start is the player's fourth.
        platform::PlayerPrefs::SetInt(ombrix::utilities::common::GameplayDurationCounter::SessionCountKey, 3);
        game = std::make_unique<velmora::app::GameComposition>(std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", 1);
    }
    ~MapCampaignRig() {
        // The game ends before its key is deleted, so a count it may have written is removed too
        // and the next test does not inherit it. The scoped settings still hold here, since
        // members are destroyed after this body.
        game.reset();
        platform::PlayerPrefs::DeleteKey(ombrix::utilities::common::GameplayDurationCounter::SessionCountKey);
    }
    // Boots within 1000 frames, then lets a MapPlayer answer what the map shows, such as a new
    // player's dialogue, within 3000. It returns false when either limit runs out, so callers
    // assert on it before touching the scene. The last second lets the map settle.
    bool ToMap() {
        auto& root = *game->root;
        root.StartBoot();
        for (int i = 0; i < 1000 && !root.InMapScene(); ++i) game->Frame();
        if (!root.InMapScene()) return false;
        velmora::devtools::MapPlayer player(root);
        if (!player.PassMap([this] { game->Frame(); }, 3000)) return false;
        Seconds(1.0f);
        return true;
    }
    // The quotient is cut to whole frames: 1.0 s gives 50 frames, and anything shorter than one
    // frame gives none.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / CampaignFrame); ++i) game->Frame();
    }
    // Inactive objects are found too: the first test gets the map button here while it is still
    // hidden.
    platform::GameObject* Find(const std::string& name) { return game->root->Scenes().activeScene()->find(name); }
    std::shared_ptr<ombrix::ui::popups::PopupManager> Popups() { return ScenePopups(*game->root); }
    std::string Top() { return TopPopupName(*game->root); }
    // Null when no popup is open or it has no part of that name. Hidden parts are returned as
    // well, so a test has to check activeSelf() to know what the player sees.
    platform::GameObject* InTop(const std::string& name) { return InTopPopup(*game->root, name); }
    // Clicks the button component directly, without a screen point, so it does not show that the
    // button can be reached by touch. A failed ASSERT leaves only this helper and the test goes
    // on. No frame is stepped, so callers run Seconds() afterwards to let the effects play out.
    static void Tap(platform::GameObject* object) {
        ASSERT_TRUE(object);
        auto* button = object->getComponent<platform::Button>();
        ASSERT_TRUE(button);
        button->OnPointerClick({});
    }
    // Reads the persistent inventory, not the counter drawn on the map, so a coin flight still
    // under way does not matter. A missing entry counts as 0.
    int64_t Coins() {
        const auto item =
            (*game->root->Project().resolve<ombrix::data::PlayerData>()->consumableData())["VirtualCurrency"];
        return item ? item->amount() : 0;
    }
    std::shared_ptr<ombrix::store::campaigns::RewardedCampaignDataModel> Model() {
        return game->root->Project().resolve<ombrix::store::campaigns::RewardedCampaignDataModel>();
    }
    // The level is set before the signal goes out, because the button is decided anew on the
    // signal and has to find the new level by then.
    void PastLevelOne() {
        game->root->Project().resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(5);
        game->root->Bus().Fire(ombrix::signals::ICampaignSystem::ControlRewardedCampaignState{});
        Seconds(0.1f);
    }

    TempDataFolder data;
    platform::LogCapture log;
    LoopbackHttpServer probe{{{"/", 200}}};
    // Built from the probe's own address, so probe must be declared above it. The value is a JSON
    // list with one entry.
    ScopedSetting urls{"VELMORA_NETWORK_PROBEURLS", "[\"" + probe.url("/") + "\"]"};
    ScopedSetting ads_;
    std::unique_ptr<velmora::app::GameComposition> game;
};

TEST(MapRewardedCampaign, ButtonOpensThePopupWhoseWatchGrantsOnce) {
    MapCampaignRig rig("watch");
    ASSERT_TRUE(rig.ToMap());
    auto* button = rig.Find(Names::MapButton);
    ASSERT_TRUE(button);
    EXPECT_FALSE(button->activeSelf()) << "a new player's level 1";
    rig.PastLevelOne();
    ASSERT_TRUE(button->activeSelf());
    // The composition's clock starts at midnight: the night campaign runs until 06:00.
    rig.Seconds(1.1f);
    // Boot and map have already used up some seconds after midnight, so a little under six hours
    // remain and the text starts with 05: and not 06:.
    const std::string countdown = button->getComponentInChildren<platform::UIText>()->text;
    EXPECT_EQ(countdown.substr(0, 3), "05:") << countdown;

    for (int opening = 1; opening <= 3; ++opening) {
        MapCampaignRig::Tap(button);
        rig.Seconds(1.0f);
        ASSERT_EQ(rig.Top(), "Popup_RewardedCampaign");
        // Read while the popup is still open: the counter rises at the opening, giving 1, 2 and 3,
        // whatever its name says about closing.
        EXPECT_EQ(rig.Model()->genericRewardedCampaignPopupCloseCounter(), opening);
        // The third opening stays up, because the checks below and the watch tap need an open
        // popup.
        if (opening < 3) {
            MapCampaignRig::Tap(rig.InTop(Names::Close));
            rig.Seconds(1.0f);
        }
    }
    EXPECT_TRUE(rig.Model()->isCurrentCampaignPopupShown());
    EXPECT_EQ(rig.InTop(Names::Header)->getComponent<platform::UIText>()->text, "Night Owl Bundle");
    EXPECT_TRUE(rig.InTop(Names::Slogan)->activeSelf());
    // 150 coins in the first group, no in-level booster, an unlimited power-up in the third.
    EXPECT_TRUE(rig.InTop(Names::Groups[0])->activeSelf());
    EXPECT_FALSE(rig.InTop(Names::Groups[1])->activeSelf());
    EXPECT_TRUE(rig.InTop(Names::Groups[2])->activeSelf());
    EXPECT_EQ(rig.InTop(Names::Groups[0])->getComponentInChildren<platform::UIText>()->text, "150");

    // The watched flag as each state signal finds it: the grant's own signal comes before it.
    std::vector<bool> watchedAtSignal;
    auto heard = rig.game->root->Bus().Subscribe<ombrix::signals::ICampaignSystem::ControlRewardedCampaignState>(
        [&] { watchedAtSignal.push_back(rig.Model()->isCurrentRewardedCampaignWatched()); });
    // Taken just before the tap, so the check measures the grant alone and not the coins a new
    // player starts with.
    const int64_t coins = rig.Coins();
    MapCampaignRig::Tap(rig.InTop(Names::Watch));
    rig.Seconds(3.0f);
    EXPECT_EQ(rig.Top(), "");
    EXPECT_EQ(rig.Coins(), coins + 150);
    EXPECT_TRUE(rig.Model()->isCurrentRewardedCampaignWatched());
    // The watched ad sets the counter back from 3 to 0.
    EXPECT_EQ(rig.Model()->genericRewardedCampaignPopupCloseCounter(), 0);
    // Stops the test here if no signal was heard, since front() on an empty vector is undefined.
    ASSERT_FALSE(watchedAtSignal.empty());
    EXPECT_FALSE(watchedAtSignal.front());
    rig.game->root->Bus().Fire(ombrix::signals::ICampaignSystem::ControlRewardedCampaignState{});
    // No frame runs between the signal and this check: the button is switched off inside Fire()
    // itself.
    EXPECT_FALSE(button->activeSelf());
    rig.game->root->Bus().Fire(ombrix::signals::ICampaignSystem::OnRewardedCampaignWatched{});
    EXPECT_EQ(rig.Coins(), coins + 150) << "a second watched signal grants nothing";
}

TEST(MapRewardedCampaign, WithoutAnAdTheWatchButtonShowsTheNoticeAndThePopupStays) {
    MapCampaignRig rig("none");
    ASSERT_TRUE(rig.ToMap());
    rig.PastLevelOne();
    EXPECT_FALSE(rig.Find(Names::MapButton)->activeSelf()) << "no ad ready: not offered";
    // Opened by name, since the hidden map button offers no way in.
    rig.Popups()->OpenPopup("Popup_RewardedCampaign", true);
    rig.Seconds(1.0f);
    ASSERT_EQ(rig.Top(), "Popup_RewardedCampaign");
    // Fetched while still hidden. The pointer stays usable after the tap because the popup is not
    // closed.
    auto* notice = rig.InTop(Names::Notice);
    ASSERT_TRUE(notice);
    EXPECT_FALSE(notice->activeSelf());
    MapCampaignRig::Tap(rig.InTop(Names::Watch));
    rig.Seconds(1.0f);
    EXPECT_EQ(rig.Top(), "Popup_RewardedCampaign");
    EXPECT_TRUE(notice->activeSelf());
    EXPECT_FALSE(notice->getComponent<platform::UIText>()->text.empty());
    EXPECT_FALSE(rig.Model()->isCurrentRewardedCampaignWatched());
}

}  // namespace
}  // namespace velmora_test

namespace velmora_test {
namespace {

// At midnight the morning campaign is not running; the testers' popup shows and grants it all the
// same, and leaves the running campaign's saved flags as they were.
TEST(MapRewardedCampaign, TestPopupGrantsAnyNamedCampaignAndNothingForAnUnknownName) {
    MapCampaignRig rig("watch");
    ASSERT_TRUE(rig.ToMap());
    rig.PastLevelOne();
    const auto controller =
        rig.game->root->Project().resolve<ombrix::store::campaigns::RewardedCampaignSystemController>();
    // The rest of the test relies on the running campaign differing from the one named below.
    ASSERT_EQ(controller->GetCurrentRewardedCampaignDescription(), "CampaignNight");
    const bool shown = rig.Model()->isCurrentCampaignPopupShown();
    const int closings = rig.Model()->genericRewardedCampaignPopupCloseCounter();

    // Set before the popup opens, so that the opening already finds the name.
    controller->CampaignPopupTestName = "CampaignMorning";
    rig.Popups()->OpenPopup("Popup_RewardedCampaign_Test", true);
    rig.Seconds(1.0f);
    ASSERT_EQ(rig.Top(), "Popup_RewardedCampaign_Test");
    EXPECT_EQ(rig.InTop(Names::Header)->getComponent<platform::UIText>()->text, "Morning Gift");
    const int64_t coins = rig.Coins();
    MapCampaignRig::Tap(rig.InTop(Names::Watch));
    rig.Seconds(3.0f);
    EXPECT_EQ(rig.Top(), "");
    // The amount tells the campaigns apart: the morning one gives 100 coins, the night one 150.
    EXPECT_EQ(rig.Coins(), coins + 100);
    // The flag belongs to the running night campaign, which the test popup's grant must not mark
    // as watched.
    EXPECT_FALSE(rig.Model()->isCurrentRewardedCampaignWatched());
    EXPECT_EQ(rig.Model()->isCurrentCampaignPopupShown(), shown);
    EXPECT_EQ(rig.Model()->genericRewardedCampaignPopupCloseCounter(), closings);

    controller->CampaignPopupTestName = "CampaignNobodyKnows";
    rig.Seconds(2.0f);
    rig.Popups()->OpenPopup("Popup_RewardedCampaign_Test", true);
    rig.Seconds(1.0f);
    ASSERT_EQ(rig.Top(), "Popup_RewardedCampaign_Test");
    EXPECT_EQ(rig.InTop(Names::Header)->getComponent<platform::UIText>()->text, "");
    // Read anew, because the morning grant has already raised the total by 100.
    const int64_t before = rig.Coins();
    MapCampaignRig::Tap(rig.InTop(Names::Watch));
    rig.Seconds(3.0f);
    EXPECT_EQ(rig.Coins(), before);
}

}  // namespace
}  // namespace velmora_test
