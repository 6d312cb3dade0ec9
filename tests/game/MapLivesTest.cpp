// The lives on the map as a player meets them after the boot: with lives missing the lives
// widget shows its plus button and opens the life shop, whose coin refill fills the lives and
// closes it; with no life the shop offers a life for a watched rewarded ad (offline and without an
// ad it says so instead), and a watched one greys the video out for its cooldown; with no life
// the level's Play opens the same shop; and when the game goes to the
// background the full-lives notice is scheduled for the moment the last life is back and the
// quit date is written from the device clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "app/composition/DataModelsInstaller.h"
#include "app/composition/GameComposition.h"
#include "app/composition/GameRoot.h"
#include "app/composition/LocalNotificationsInstaller.h"
#include "app/map/MapLevelEntry.h"
#include "app/map/MapScene.h"
#include "economy/lives/LifeController.h"
#include "economy/lives/LifeScreens.h"
#include "economy/lives/LifeShopRows.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/time/IDateTimeNowProvider.h"
#include "gameplay/loop/ports/AdsController.h"
#include "level_entry/play/LevelPlayButtonListener.h"
#include "platform/base/Clock.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/RewardedAds.h"
#include "tests/game/FirstMap.h"
#include "tests/game/MapPopups.h"
#include "tests/support/Inventory.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"
#include "ui/slider/ISliderMenuController.h"
#include "ui/texts/FlyText.h"

namespace velmora_test {
namespace {

using ombrix::economy::lives::LifeShopRowNames;
using velmora::app::GameRoot;
using velmora::app::MapScene;

struct MapLivesTest : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(EnterTheFirstMap(game)); }
    void Seconds(float seconds) { PlaySeconds(game, seconds); }
    std::shared_ptr<ombrix::economy::lives::LifeController> Lives() {
        return root.Project().resolve<ombrix::economy::lives::LifeController>();
    }
    // Lives spent as a level spends them, on both copies.
    void Spend(int lives) {
        for (int i = 0; i < lives; ++i) ASSERT_TRUE(Lives()->TrySpendLife(true));
    }
    // Coins a reward would bring, on both copies.
    void GiveCoins(int64_t coins) {
        auto gift = Inventory({{ombrix::data::ConsumableItemNames::VirtualCurrency, coins}});
        for (const char* id : {"", ombrix::data::PlayerData::UIPlayerDataId})
            root.Project().resolve<ombrix::data::PlayerData>(id)->consumableData()->Add(gift);
    }
    int64_t Amount(const char* item, const char* id = "") {
        const auto model = root.Project().resolve<ombrix::data::PlayerData>(id);
        const auto found = (*model->consumableData())[item];
        return found ? found->amount() : 0;
    }
    std::shared_ptr<platform::services::RecordingLocalNotifications> Device() {
        return root.Project().resolve<platform::services::RecordingLocalNotifications>();
    }
    std::shared_ptr<ombrix::utilities::common::IDateTimeNowProvider> Now() {
        return root.Project().resolve<ombrix::utilities::common::IDateTimeNowProvider>();
    }
    // Seconds from now to the scheduled notice's fire time.
    int64_t FiresIn(int32_t id) {
        return (Device()->scheduled.at(id).fireTime.ticks() - Now()->utcNow().ticks()) /
               platform::TimeSpan::TicksPerSecond;
    }
    std::shared_ptr<ombrix::ui::popups::PopupManager> Popups() { return ScenePopups(root); }
    std::string Top() { return TopPopupName(root); }
    platform::GameObject* InTop(const std::string& name) { return InTopPopup(root, name); }
    void Tap(platform::GameObject* object) {
        ASSERT_TRUE(object);
        auto* button = object->getComponent<platform::Button>();
        ASSERT_TRUE(button);
        ASSERT_TRUE(button->interactable);
        button->OnPointerClick({});
    }
    platform::GameObject* Find(const std::string& name) { return root.Scenes().activeScene()->find(name); }

    // No rewarded ad is ready until a test makes one, so the shop's offline road is met.
    ScopedSetting noAds{"VELMORA_ADS_REWARDED", "none"};
    TempDataFolder data;
    platform::LogCapture log;
    velmora::app::GameComposition game{std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", 1};
    GameRoot& root = *game.root;
};

TEST_F(MapLivesTest, MissingLivesShowThePlusButtonWhoseShopRefillsThemForCoins) {
    auto* plus = Find(LifeShopRowNames::PlusButton);
    ASSERT_TRUE(plus);
    EXPECT_FALSE(plus->activeInHierarchy()) << "full lives: no plus button";
    Spend(2);
    Seconds(0.1f);
    EXPECT_TRUE(plus->activeInHierarchy()) << "3 of 5";

    Tap(Find(MapScene::LivesName));
    Seconds(1.0f);
    ASSERT_EQ(Top(), "Popup_LifeShop");
    EXPECT_TRUE(
        Popups()->ActivePopupObjectInScene()->getComponentInChildren<ombrix::economy::lives::LifeShopPopupUI>());
    EXPECT_EQ(InTop(LifeShopRowNames::LifeCount)->getComponent<platform::UIText>()->text, "3");
    auto* refill = InTop(LifeShopRowNames::RefillButton);
    ASSERT_TRUE(refill);
    const int64_t price = std::stoll(refill->getComponentInChildren<platform::UIText>()->text);
    ASSERT_GT(price, 0) << "the shipped EnergyRefillPrice";
    const int64_t coins = Amount(ombrix::data::ConsumableItemNames::VirtualCurrency);
    ASSERT_LT(coins, price) << "a new player's coins";

    // Short of coins: the shop closes and the map's menu goes to its store page.
    Tap(refill);
    Seconds(1.0f);
    EXPECT_EQ(Top(), "");
    EXPECT_EQ(root.SceneContainer()->resolve<ombrix::ui::slider::ISliderMenuController>()->CurrentPage(), 0);
    EXPECT_EQ(Amount(ombrix::data::ConsumableItemNames::Energy), 3);

    GiveCoins(price);
    Tap(Find(MapScene::LivesName));
    Seconds(1.0f);
    ASSERT_EQ(Top(), "Popup_LifeShop");
    Tap(InTop(LifeShopRowNames::RefillButton));
    Seconds(1.0f);
    EXPECT_EQ(Amount(ombrix::data::ConsumableItemNames::Energy), 5);
    EXPECT_EQ(Amount(ombrix::data::ConsumableItemNames::Energy, ombrix::data::PlayerData::UIPlayerDataId), 5);
    EXPECT_EQ(Amount(ombrix::data::ConsumableItemNames::VirtualCurrency), coins);
    EXPECT_EQ(Top(), "") << "on the map the refill closes the shop";
    EXPECT_FALSE(plus->activeInHierarchy());
}

TEST_F(MapLivesTest, WithNoLifeTheShopsVideoGivesOneForAWatchedAdAndOfflineSaysSo) {
    using Mode = platform::LocalRewardedAds::Mode;
    Spend(5);
    Seconds(0.1f);
    Tap(Find(MapScene::LivesName));
    Seconds(1.0f);
    ASSERT_EQ(Top(), "Popup_LifeShop");
    auto* video = InTop(LifeShopRowNames::VideoLifeButton);
    ASSERT_TRUE(video);
    EXPECT_TRUE(video->activeInHierarchy()) << "no life: the video is offered";
    // The test's machine reaches no probe endpoint: without an ad the notice says it is offline.
    Tap(video);
    Seconds(0.1f);
    const auto* notice = video->getComponentInChildren<ombrix::ui::texts::FlyText>();
    ASSERT_TRUE(notice) << "no notice flies over the button";
    EXPECT_EQ(notice->gameObject().getComponentInChildren<platform::UIText>()->text, "No internet connection");
    EXPECT_EQ(Amount(ombrix::data::ConsumableItemNames::Energy), 0);

    // The ads service loads again after its back-off.
    root.Devices().rewardedAds->SetMode(Mode::Watch);
    const auto ads = root.Project().resolve<ombrix::gameplay::loop::AdsController>();
    for (int i = 0; i < 4000 && !ads->IsRewardedAdReady(); ++i) game.Frame();
    ASSERT_TRUE(ads->IsRewardedAdReady());
    Tap(InTop(LifeShopRowNames::VideoLifeButton));
    Seconds(1.0f);
    EXPECT_EQ(root.Devices().rewardedAds->LastPlacement(), "LifeShop");
    EXPECT_EQ(Amount(ombrix::data::ConsumableItemNames::Energy), 1);
    EXPECT_EQ(Top(), "") << "a watched life closes the shop";

    // The watched video starts the refill's cooldown ("EnergyRewarded", 30 minutes): with no life
    // again the shop shows the greyed button counting down in place of the video.
    Spend(1);
    Seconds(0.1f);
    Tap(Find(MapScene::LivesName));
    Seconds(1.5f);
    ASSERT_EQ(Top(), "Popup_LifeShop");
    EXPECT_FALSE(InTop(LifeShopRowNames::VideoLifeButton)->activeInHierarchy());
    auto* grey = InTop(LifeShopRowNames::GreyVideoLifeButton);
    ASSERT_TRUE(grey);
    EXPECT_TRUE(grey->activeInHierarchy());
    const std::string left = grey->getComponentInChildren<platform::UIText>()->text;
    EXPECT_TRUE(left == "30:00" || left.rfind("29:5", 0) == 0) << left;
}

TEST_F(MapLivesTest, TheShopsCloseButtonClosesIt) {
    Spend(1);
    Seconds(0.1f);
    Tap(Find(MapScene::LivesName));
    Seconds(1.0f);
    ASSERT_EQ(Top(), "Popup_LifeShop");
    Tap(InTop(LifeShopRowNames::CloseButton));
    Seconds(1.0f);
    EXPECT_EQ(Top(), "");
    EXPECT_EQ(Amount(ombrix::data::ConsumableItemNames::Energy), 4);
}

// The headless player on its way to a level with no life left: the shop that Play opens sells
// the refill when the coins cover it, and the level starts; short of coins it is stuck, and
// says why rather than waiting out its frames.
TEST_F(MapLivesTest, TheHeadlessPlayerWithNoLifeBuysTheRefillForCoins) {
    Spend(5);
    GiveCoins(10000);
    Seconds(0.1f);
    const int64_t coins = Amount(ombrix::data::ConsumableItemNames::VirtualCurrency);
    ASSERT_TRUE(game.mapPlayer.EnterLevel([this] { game.Frame(); }, 3000)) << game.mapPlayer.stuck();
    EXPECT_TRUE(game.mapPlayer.stuck().empty());
    EXPECT_TRUE(root.InGameScene());
    EXPECT_LT(Amount(ombrix::data::ConsumableItemNames::VirtualCurrency), coins);
    EXPECT_EQ(log.countAny("MapPlayer | no lives left: the life shop's refill bought them for coins"), 1u);
}

TEST_F(MapLivesTest, TheHeadlessPlayerWithNoLifeAndTooFewCoinsSaysItCannotPlay) {
    Spend(5);
    Seconds(0.1f);
    EXPECT_FALSE(game.mapPlayer.EnterLevel([this] { game.Frame(); }, 3000));
    // Short of coins it tries the shop's rewarded life, which no ad fills here.
    EXPECT_EQ(game.mapPlayer.stuck(), "no lives left, and the life shop's rewarded ad gave no life");
    EXPECT_TRUE(root.InMapScene());
    EXPECT_EQ(Amount(ombrix::data::ConsumableItemNames::Energy), 0);
}

TEST_F(MapLivesTest, WithNoLifeThePlayButtonOpensTheShop) {
    Spend(5);
    Seconds(0.1f);
    Tap(Find(velmora::app::MapLevelEntry::PlayButtonName));
    Seconds(1.0f);
    ASSERT_EQ(Top(), velmora::app::MapLevelEntry::LevelPlayPopup);
    platform::GameObject* play = nullptr;
    for (auto* listener : Popups()
                              ->ActivePopupObjectInScene()
                              ->getComponentsInChildren<ombrix::systems::levels::LevelPlayButtonListener>(true))
        play = &listener->gameObject();
    Tap(play);
    Seconds(1.0f);
    EXPECT_EQ(Top(), "Popup_LifeShop");
    EXPECT_TRUE(root.InMapScene()) << "no level without a life";
}

TEST_F(MapLivesTest, GoingToTheBackgroundSchedulesTheFullLivesNoticeAndWritesTheQuitDate) {
    Spend(2);
    Seconds(100.0f);
    const auto device = Device();
    const int64_t cooldown = Lives()->GetLifeCooldownDuration();
    EXPECT_EQ(cooldown, 800) << "the first life is 100 s into its 900";

    root.ApplicationPause(true);
    ASSERT_EQ(device->scheduled.count(1001), 1u);
    EXPECT_EQ(FiresIn(1001), cooldown + 900);
    EXPECT_FALSE(device->scheduled.at(1001).title.empty());
    EXPECT_EQ(device->scheduled.count(1101), 0u) << "a life is left: no new-life notice";
    EXPECT_EQ(device->scheduled.count(1201), 1u) << "the welcome-back series";
    EXPECT_EQ(root.Project().resolve<ombrix::data::CoreDataModel>()->lastAppQuitDate(), Now()->utcNowTimestamp())
        << "no network clock: the device's";
    EXPECT_EQ(log.countAny("LocalNotifications | scheduled #1001"), 1u);

    root.ApplicationPause(false);
    EXPECT_TRUE(device->scheduled.empty()) << "coming back cancels every notice";
}

TEST_F(MapLivesTest, WithNoLifeLeftThePauseAlsoSchedulesTheNewLifeNotice) {
    Spend(5);
    Seconds(300.0f);
    const auto device = Device();
    const int64_t cooldown = Lives()->GetLifeCooldownDuration();
    ASSERT_EQ(Amount(ombrix::data::ConsumableItemNames::Energy), 0);
    root.ApplicationPause(true);
    ASSERT_EQ(device->scheduled.count(1101), 1u);
    EXPECT_EQ(FiresIn(1101), cooldown);
    EXPECT_EQ(FiresIn(1001), cooldown + 4 * 900);
    root.ApplicationPause(false);
    EXPECT_TRUE(device->scheduled.empty());
    for (int32_t id = 1101; id <= 1105; ++id)
        EXPECT_NE(std::find(device->cancelled.begin(), device->cancelled.end(), id), device->cancelled.end()) << id;
}

// The shipped notification assets' reader: what a damaged asset holds is refused with its reason.
TEST(LocalNotificationsAssets, AnAssetWithoutAPositiveIdOrItsTextKeysIsRefused) {
    using velmora::app::LocalNotificationsInstaller;
    struct Case {
        const char* json;
        const char* why;
    };
    const Case cases[] = {
        {R"({"NotificationBases": [{"TitleKey": "a", "MessageKey": "b"}]})", "no whole NotificationID"},
        {R"({"NotificationID": 0, "NotificationBases": [{"TitleKey": "a", "MessageKey": "b"}]})",
         "NotificationID 0 is not a positive 32-bit id"},
        {R"({"NotificationID": 3000000000, "NotificationBases": [{"TitleKey": "a", "MessageKey": "b"}]})",
         "NotificationID 3000000000 is not a positive 32-bit id"},
        {R"({"NotificationID": 7, "NotificationBases": []})", "no NotificationBases"},
        {R"({"NotificationID": 7, "NotificationBases": [{"TitleKey": "a"}]})",
         "a NotificationBases entry without its TitleKey and MessageKey texts"},
    };
    for (const auto& c : cases) {
        std::string why;
        EXPECT_EQ(LocalNotificationsInstaller::ReadContent(platform::Json::parse(c.json), why), nullptr) << c.json;
        EXPECT_EQ(why, c.why);
    }
    std::string why;
    const auto read = LocalNotificationsInstaller::ReadContent(
        platform::Json::parse(R"({"NotificationID": 7, "NotificationBases": [{"TitleKey": "a", "MessageKey": "b"}]})"),
        why);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->NotificationID, 7);
    EXPECT_EQ(read->NotificationBases.at(0).MessageKey, "b");
    EXPECT_FALSE(LocalNotificationsInstaller::ReadModels(
        platform::Json::parse(R"({"multipleNotificationModelList": [{"notificationDayCount": 0,
            "localNotificationContentBaseSo": {"NotificationID": 7, "NotificationBases": [{"TitleKey": "a",
            "MessageKey": "b"}]}}]})"),
        why));
    EXPECT_EQ(why, "a model whose notificationDayCount is not a day count from 1 to 365");
}

}  // namespace
}  // namespace velmora_test
