// The map's menu as a player meets it after the boot: the bottom bar's highlight follows the
// page of the map's menu, the coin counter slides to the store, the star counter and
// the campaign theme button open their popups, whose buttons close them or ask the absent store,
// and a buy with too few coins on the level-play popup slides the menu to the store.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/composition/GameRoot.h"
#include "app/map/MapScene.h"
#include "devtools/players/MapPlayer.h"
#include "economy/store/StoreRoute.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "map/menu/MapMenu.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "store/campaigns/CampaignMapRows.h"
#include "tests/game/MapPopups.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"
#include "ui/slider/ISliderMenuController.h"

namespace velmora_test {
namespace {

using ombrix::map::menu::MapMenu;
using velmora::app::GameRoot;
constexpr float MapMenuFrame = 0.02f;

struct MapMenuTest : ::testing::Test {
    void SetUp() override {
        root.StartBoot();
        for (int i = 0; i < 1000 && !root.InMapScene(); ++i) loop.step(MapMenuFrame);
        ASSERT_TRUE(root.InMapScene());
        // A new player's opening dialogue and decoration tutorial, answered as the headless
        // player answers them.
        velmora::devtools::MapPlayer player(root);
        ASSERT_TRUE(player.PassMap([&] { loop.step(MapMenuFrame); }, 3000));
        Seconds(1.0f);
    }
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / MapMenuFrame); ++i) loop.step(MapMenuFrame);
    }
    platform::GameObject* Find(const std::string& name) {
        auto* scene = root.Scenes().activeScene();
        for (size_t i = 0; scene && i < scene->rootCount(); ++i)
            for (auto* rect : scene->root(i).getComponentsInChildren<platform::RectTransform>(true))
                if (rect->gameObject().name() == name) return &rect->gameObject();
        return nullptr;
    }
    void Tap(platform::GameObject* object) {
        ASSERT_TRUE(object);
        auto* button = object->getComponent<platform::Button>();
        ASSERT_TRUE(button);
        button->OnPointerClick({});
    }
    std::string Top() { return TopPopupName(root); }
    std::shared_ptr<ombrix::ui::popups::PopupManager> Popups() { return ScenePopups(root); }
    platform::GameObject* InTop(const std::string& name) { return InTopPopup(root, name); }

    TempDataFolder data;
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::LogCapture log;
    GameRoot root{loop};
};

TEST_F(MapMenuTest, TheBottomBarFollowsThePagesAndTheCoinCounterSlidesToTheStore) {
    const auto slider = root.SceneContainer()->resolve<ombrix::ui::slider::ISliderMenuController>();
    auto* highlight = Find(MapMenu::HighlightName)->getComponent<platform::RectTransform>();
    EXPECT_FLOAT_EQ(highlight->anchoredPosition.x,
                    Find("Map")->getComponent<platform::RectTransform>()->anchoredPosition.x)
        << "the highlight starts under the default page";

    Tap(Find("Events"));
    Seconds(0.5f);
    EXPECT_EQ(slider->CurrentPage(), 2);
    EXPECT_FLOAT_EQ(highlight->anchoredPosition.x,
                    Find("Events")->getComponent<platform::RectTransform>()->anchoredPosition.x);

    Tap(Find(velmora::app::MapScene::CoinCounterName));
    Seconds(0.5f);
    EXPECT_EQ(slider->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(highlight->anchoredPosition.x,
                    Find("Store")->getComponent<platform::RectTransform>()->anchoredPosition.x);
}

TEST_F(MapMenuTest, TheStarCounterOpensItsPopupWhoseCloseWorks) {
    Tap(Find(velmora::app::MapScene::StarCounterName));
    Seconds(1.0f);
    ASSERT_EQ(Top(), "Popup_NotEnoughStar");
    Tap(InTop(MapMenu::CloseButtonName));
    Seconds(1.0f);
    EXPECT_EQ(Top(), "");
}

// The shipped theme sale runs on the game's first day (the composition's clock); it is open from
// the level above its valid one, and sells a player who never bought the small package.
TEST_F(MapMenuTest, TheThemeButtonShowsFromItsLevelAndSellsTheSalesPackage) {
    auto* theme = Find(MapMenu::CampaignThemeButtonName);
    ASSERT_TRUE(theme);
    EXPECT_FALSE(theme->activeSelf()) << "level 1 is below the sale";
    root.Project().resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(11);
    // The next visit enables the button's controller again.
    auto* controller = root.Scenes().activeScene()->find(ombrix::store::campaigns::CampaignThemeRowNames::Controller);
    ASSERT_TRUE(controller);
    controller->setActive(false);
    controller->setActive(true);
    ASSERT_TRUE(theme->activeSelf());
    Seconds(0.1f);

    Tap(theme);
    Seconds(1.0f);
    ASSERT_EQ(Top(), "Popup_CampaignTheme");
    using Names = ombrix::store::campaigns::CampaignThemeRowNames;
    EXPECT_EQ(InTop(Names::Header)->getComponent<platform::UIText>()->text, "Winter Sale");
    // The shipped English table writes the percent after the number.
    EXPECT_EQ(InTop(Names::Badge)->getComponentInChildren<platform::UIText>()->text, "50% Off");
    auto* buy = InTop(MapMenu::BuyButtonName);
    ASSERT_TRUE(buy);
    const std::string price = buy->child(0).getComponent<platform::UIText>()->text;
    const std::string before = InTop(Names::BeforeDiscount)->getComponent<platform::UIText>()->text;
    // 2.99 at 50 % is 5.98 before the discount, advertised as 4.99.
    EXPECT_TRUE(price == "$2.99" || price == "2.99 USD") << price;
    EXPECT_TRUE(before == "$4.99" || before == "4.99USD") << before;
    Tap(InTop(MapMenu::CloseButtonName));
    Seconds(1.0f);
    EXPECT_EQ(Top(), "");
}

TEST_F(MapMenuTest, ABuyWithTooFewCoinsOnTheLevelPlayPopupSlidesTheMenuToTheStore) {
    for (const char* copy : {"", "UIPlayerData"}) {
        ombrix::data::ConsumableData broke;
        broke.ConsumableItems.push_back(
            std::make_shared<ombrix::data::ConsumableItem>(ombrix::data::ConsumableItemNames::VirtualCurrency, 0));
        root.Project().resolve<ombrix::data::PlayerData>(copy)->consumableData()->Set(broke);
    }
    const auto slider = root.SceneContainer()->resolve<ombrix::ui::slider::ISliderMenuController>();
    ASSERT_NE(slider->CurrentPage(), ombrix::economy::store::StoreRoute::StorePage);

    Popups()->OpenPopup("Popup_LevelPlay", true);
    Seconds(0.5f);
    Popups()->OpenPopup("Popup_BuyRocket", true);
    Seconds(0.5f);
    ASSERT_EQ(Top(), "Popup_BuyRocket");
    Tap(InTop("Buy"));
    Seconds(1.0f);

    EXPECT_EQ(slider->CurrentPage(), ombrix::economy::store::StoreRoute::StorePage);
    EXPECT_EQ(Top(), "") << "the map closes its popups before the slide";
}

}  // namespace
}  // namespace velmora_test
