// The store as the window draws it, off-screen: reached by a click on the level's coin counter
// ("Screen_InApp") and by the map's bottom bar (its store page), each lists the shipped catalog's
// cards (picture, title, price, badge) and banners, every part with a picture of its own and its
// text from the shipped table, the prices being the store's.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/composition/GameComposition.h"
#include "economy/topbar/GameTopBar.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "foundation/scenes/SceneLoader.h"
#include "map/tutorials/TutorialDataModel.h"
#include "map/tutorials/steps/MetaFeatureTutorialSteps.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UICanvas.h"
#include "platform/scene/GameObject.h"
#include "store/screen/InAppScreenUI.h"
#include "store/shop_rewards/ShopRewardsRows.h"
#include "store/shop_rewards/ShopRewardsTutorialPopups.h"
#include "store/shop_rewards/ShopRewardsViews.h"
#include "tests/apps/window/DrawListChecks.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/Popup.h"
#include "ui/slider/ISliderMenuController.h"

namespace velmora_test {
namespace {

namespace store = ombrix::store;
namespace shop = ombrix::store::shoprewards;

std::string Text(const std::string& key) {
    return ombrix::localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
}

struct StoreDrawing : OffScreenGameTest {
    void SetUp() override {
        // The player has been taught level 1's swipe: its tutorial does not hold the top bar.
        ombrix::map::tutorials::TutorialDataProvider().Model->ShownTutorialsAdd("Level1");
        OffScreenGameTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The texts are read once a process: the game's own table is read again.
        ombrix::localization::LocalizationEditorClasses::Unload();
        WaitFor([&] { return !CoverOn(); });
    }

    // The draw list's items of one object.
    std::vector<const platform::CanvasDrawItem*> Drawn(const platform::GameObject& object,
                                                       platform::CanvasDrawKind kind) const {
        std::vector<const platform::CanvasDrawItem*> items;
        for (const auto& item : list)
            if (item.object == &object && item.kind == kind) items.push_back(&item);
        return items;
    }
    const platform::CanvasDrawItem* DrawnPart(platform::GameObject& root, const std::string& name,
                                              platform::CanvasDrawKind kind) const {
        platform::GameObject* part = FindActiveNamedObject(root, name);
        if (!part) return nullptr;
        const auto items = Drawn(*part, kind);
        return items.empty() ? nullptr : items.front();
    }

    // The list's cards and banners are drawn: each card its picture, title, price and (with a
    // badge text) its badge, each banner its gift's picture, count and price. Gives what the list
    // holds top down by product id.
    std::string ExpectListDrawn(platform::Scene& scene, const store::InAppScreenUI& screen) {
        list = platform::CanvasSystem::BuildDrawList(scene);
        std::string listed;
        size_t badges = 0;
        for (const auto& made : screen.Made) {
            platform::GameObject* entry = made.get();
            if (!entry || !entry->activeSelf()) continue;
            if (const auto* card = entry->getComponent<store::InAppPackageUI>()) {
                const auto& product = *card->ProductData;
                listed += (listed.empty() ? "" : " ") + product.ProductID;
                EXPECT_FALSE(Drawn(*entry, platform::CanvasDrawKind::Image).empty()) << product.ProductID;
                const auto* picture = DrawnPart(*entry, "Picture", platform::CanvasDrawKind::Image);
                EXPECT_TRUE(picture && picture->sprite.name == product.Sprite) << product.ProductID;
                const auto* title = DrawnPart(*entry, "Header", platform::CanvasDrawKind::Text);
                EXPECT_TRUE(title && title->text == Text(product.Description)) << product.ProductID;
                const auto* price = DrawnPart(*entry, "Price", platform::CanvasDrawKind::Text);
                EXPECT_TRUE(price && price->text == "4.99 USD") << product.ProductID;
                const auto* badge = DrawnPart(*entry, "Badge", platform::CanvasDrawKind::Image);
                const auto* badgeText = DrawnPart(*entry, "Text", platform::CanvasDrawKind::Text);
                if (product.BadgeDescription.empty()) {
                    EXPECT_FALSE(badge) << product.ProductID;
                } else {
                    ++badges;
                    EXPECT_TRUE(badge && badge->sprite.name == "InApp_Badge") << product.ProductID;
                    EXPECT_TRUE(badgeText && badgeText->text == Text(product.BadgeDescription)) << product.ProductID;
                }
                platform::GameObject* row = FindActiveNamedObject(*entry, "CoinsAndLives");
                const auto* coins = row ? DrawnPart(*row, "Icon", platform::CanvasDrawKind::Image) : nullptr;
                EXPECT_TRUE(coins && coins->sprite.name == "FlightCoin") << product.ProductID;
                // The top card shows in the list's view; the others scroll into it.
                if (listed == product.ProductID && picture) {
                    const platform::Vector2 centre = (picture->corners[0] + picture->corners[2]) * 0.5f;
                    EXPECT_TRUE(picture->clipped && picture->clip.Contains(centre)) << product.ProductID;
                }
            }
            if (const auto* banner = entry->getComponent<store::InAppBannerUI>()) {
                listed += (listed.empty() ? "" : " ") + banner->ProductData->ProductID;
                const auto* gift = DrawnPart(*entry, "Gift", platform::CanvasDrawKind::Image);
                EXPECT_TRUE(gift && !gift->sprite.name.empty()) << banner->ProductData->ProductID;
                EXPECT_TRUE(DrawnPart(*entry, "Count", platform::CanvasDrawKind::Text));
                const auto* price = DrawnPart(*entry, "Price", platform::CanvasDrawKind::Text);
                EXPECT_TRUE(price && price->text == "4.99 USD") << banner->ProductData->ProductID;
            }
        }
        EXPECT_GE(badges, 2u) << "the shipped cards with a badge show it";
        return listed;
    }

    // Every product the store shows is paid at once, at the recorded store's one price.
    ScopedSetting purchases{"VELMORA_STORE_PURCHASES", "approve"};
    platform::CanvasDrawList list;
};

// The shipped catalog without its campaign package and the welcome pack (whose offer is not
// running), packages first: what a new player finds in either place.
constexpr const char* ShippedList =
    "com.velmora.starter_pack com.velmora.pack_small com.velmora.pack_large com.velmora.coins_small "
    "com.velmora.coins_large pelltide_501_removeads";

TEST_F(StoreDrawing, AClickOnTheLevelsCoinsOpensTheStoreScreenWithTheCatalogsCardsAndPrices) {
    auto& composition = game->game().composition();
    platform::LogCapture log;
    platform::GameObject* coins =
        FindNamedObject(*composition.topBar->root(), ombrix::economy::topbar::GameTopBar::coinCounterName);
    ASSERT_TRUE(coins);
    ClickAt(CentreOf(*coins));
    ASSERT_TRUE(WaitFor([&] {
        const auto top = composition.popups->ActivePopup();
        return top && top->name() == "Screen_InApp" && top->ObjectInScene;
    }));
    Seconds(1.0f);
    auto* screen = composition.popups->ActivePopup()->ObjectInScene->getComponentInChildren<store::InAppScreenUI>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(ExpectListDrawn(*composition.scene, *screen), ShippedList);
    const auto* title =
        DrawnPart(*composition.popups->ActivePopup()->ObjectInScene, "Title", platform::CanvasDrawKind::Text);
    EXPECT_TRUE(title && title->text == Text("InApp_Store_Title"));
    EXPECT_EQ(log.countAny("not found in localization"), 0u);
    EXPECT_EQ(log.countAny("drawn as a placeholder"), 0u);
}

// A player inside the welcome pack's window finds its banner in the store: the title, the pack's
// price and the price before its 90 % off are drawn, and a click on its Buy buys the pack, after
// which the banner is gone.
TEST_F(StoreDrawing, TheWelcomePacksBannerIsDrawnWithItsPricesAndAClickOnItsBuyBuysThePack) {
    auto& composition = game->game().composition();
    const auto core = Root().Project().resolve<ombrix::data::CoreDataModel>();
    ASSERT_FALSE(core->isBuyer());
    core->SetCurrentLevel(8);
    platform::LogCapture log;
    platform::GameObject* coins =
        FindNamedObject(*composition.topBar->root(), ombrix::economy::topbar::GameTopBar::coinCounterName);
    ASSERT_TRUE(coins);
    ClickAt(CentreOf(*coins));
    ASSERT_TRUE(WaitFor([&] {
        const auto top = composition.popups->ActivePopup();
        return top && top->name() == "Screen_InApp" && top->ObjectInScene;
    }));
    Seconds(1.0f);
    platform::GameObject* window = composition.popups->ActivePopup()->ObjectInScene.get();
    platform::GameObject* banner = FindActiveNamedObject(*window, "WelcomePackBanner(Clone)");
    ASSERT_TRUE(banner) << "level 8, never bought";
    list = platform::CanvasSystem::BuildDrawList(*composition.scene);
    const auto* picture = DrawnPart(*banner, "Picture", platform::CanvasDrawKind::Image);
    EXPECT_TRUE(picture && picture->sprite.name == "InApp_WelcomeBanner");
    const auto* title = DrawnPart(*banner, "Title", platform::CanvasDrawKind::Text);
    EXPECT_TRUE(title && title->text == Text("InApp_Pack_Welcome_Title"));
    const auto* price = DrawnPart(*banner, "Price", platform::CanvasDrawKind::Text);
    EXPECT_TRUE(price && price->text == "4.99 USD");
    const auto* before = DrawnPart(*banner, "BeforeDiscount", platform::CanvasDrawKind::Text);
    EXPECT_TRUE(before && before->text == "48.99USD");
    platform::GameObject* buy = FindActiveNamedObject(*banner, "BuyButton");
    ASSERT_TRUE(buy);
    EXPECT_TRUE(DrawnPart(*banner, "BuyButton", platform::CanvasDrawKind::Image));
    EXPECT_EQ(log.countAny("drawn as a placeholder"), 0u) << "the store and its banner";
    ClickAt(CentreOf(*buy));
    EXPECT_TRUE(WaitFor([&] { return core->isBuyer(); })) << "the pack is bought through the store";
    Seconds(1.0f);
    // The purchase's popups close the store; opened again, it has no welcome banner for a buyer.
    for (int closed = 0; closed < 4 && composition.popups->ActivePopup(); ++closed) {
        composition.popups->ClosePopup(composition.popups->ActivePopup());
        Seconds(1.0f);
    }
    ASSERT_FALSE(composition.popups->ActivePopup());
    ClickAt(CentreOf(*coins));
    ASSERT_TRUE(WaitFor([&] {
        const auto again = composition.popups->ActivePopup();
        return again && again->name() == "Screen_InApp" && again->ObjectInScene;
    }));
    Seconds(1.0f);
    EXPECT_FALSE(FindActiveNamedObject(*composition.popups->ActivePopup()->ObjectInScene, "WelcomePackBanner(Clone)"))
        << "the banner goes once the player bought";
    EXPECT_EQ(log.countAny("not found in localization"), 0u);
}

TEST_F(StoreDrawing, TheMapsStoreButtonSlidesToTheStorePageWithTheCatalogsCardsAndPrices) {
    ASSERT_TRUE(WaitForMap());
    CloseEveryPopup();
    platform::LogCapture log;
    auto& root = Root();
    platform::Scene& scene = *root.Scenes().activeScene();
    platform::GameObject* button = FindNamedObject(scene, "Store");
    ASSERT_TRUE(button);
    ClickAt(CentreOf(*button));
    Seconds(1.0f);
    EXPECT_EQ(root.SceneContainer()->resolve<ombrix::ui::slider::ISliderMenuController>()->CurrentPage(), 0);
    platform::GameObject* page = FindNamedObject(scene, "StorePage");
    ASSERT_TRUE(page);
    auto* screen = page->getComponentInChildren<store::InAppScreenUI>();
    ASSERT_TRUE(screen);
    EXPECT_EQ(ExpectListDrawn(scene, *screen), ShippedList);
    EXPECT_EQ(log.countAny("not found in localization"), 0u);
    EXPECT_EQ(log.countAny("drawn as a placeholder"), 0u);
}

// Past the walk-through's level the store page shows the day's rewards row under the list: its
// countdown, one step per entry of the order with the first one to claim; a click on its claim
// flies the reward in and the step reads claimed.
// From its level the map walks the player to the daily rewards row: the first popup's Continue
// slides the menu to the store page, whose row is drawn under the second popup, and the second
// popup's own step, the day's first, is claimed by a click; the row then reads it claimed.
TEST_F(StoreDrawing, FromItsLevelTheMapWalksThePlayerToTheDailyRewardsRowAndItsFirstStepIsClaimedByAClick) {
    using Tutorial = shop::ShopRewardsTutorialNames;
    auto& root = Root();
    root.Project().resolve<ombrix::data::CoreDataModel>()->SetCurrentLevel(12);
    // Back from a level, where the map's list after a level runs its tutorials.
    root.Project().resolve<ombrix::systems::SceneLoader>()->LoadScene(velmora::app::GameRoot::GameSceneName);
    ASSERT_TRUE(WaitFor([&] { return root.InGameScene(); }));
    // The level changed since the boot: the game scene loads once more for it.
    Seconds(2.0f);
    ASSERT_TRUE(WaitForMap());
    platform::LogCapture log;
    platform::Scene& scene = *root.Scenes().activeScene();
    const auto popups = root.SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    const auto onTop = [&](const char* name) {
        const auto active = popups->ActivePopup();
        return active && active->name() == name;
    };
    // The map's other steps come first; their popups are closed half a second apart.
    int frames = 0;
    ASSERT_TRUE(WaitFor([&] {
        const auto active = popups->ActivePopup();
        if (active && active->name() != Tutorial::StepOne && ++frames % 30 == 0) popups->ClosePopup(active);
        return onTop(Tutorial::StepOne);
    })) << "the walk-through starts on the map";
    Seconds(0.5f);
    list = platform::CanvasSystem::BuildDrawList(scene);
    platform::GameObject* window = popups->ActivePopupObjectInScene();
    ASSERT_TRUE(window);
    const auto* told = DrawnPart(*window, "Text", platform::CanvasDrawKind::Text);
    EXPECT_TRUE(told && told->text == Text("ShopRewards_Tutorial_StepOne"));
    platform::GameObject* next = FindActiveNamedObject(*window, Tutorial::Continue);
    ASSERT_TRUE(next);
    ClickAt(CentreOf(*next));
    ASSERT_TRUE(WaitFor([&] { return onTop(Tutorial::StepTwo); }));
    Seconds(0.5f);
    const auto slider = root.SceneContainer()->resolve<ombrix::ui::slider::ISliderMenuController>();
    EXPECT_EQ(slider->CurrentPage(), Tutorial::StorePage);

    platform::GameObject* banner = FindActiveNamedObject(scene, "ShopRewardsBanner");
    ASSERT_TRUE(banner) << "the row shows from level 12";
    const auto* row = banner->getComponent<shop::ShopRewardsBanner>();
    ASSERT_TRUE(row);
    const auto track = root.Project().resolve<shop::ShopRewardsManager>();
    ASSERT_EQ(row->Views().size(), track->RewardSteps.size());
    ASSERT_FALSE(row->Views().empty());
    list = platform::CanvasSystem::BuildDrawList(scene);
    const auto* countdown = DrawnPart(*banner, shop::ShopRewardsRowNames::Timer, platform::CanvasDrawKind::Text);
    ASSERT_TRUE(countdown);
    EXPECT_NE(countdown->text.find('h'), std::string::npos) << countdown->text;
    auto& first = row->Views().front()->gameObject();
    const auto* mark = DrawnPart(first, shop::ShopRewardsRowNames::Exclamation, platform::CanvasDrawKind::Image);
    EXPECT_TRUE(mark && mark->sprite.name == shop::ShopRewardsRowNames::ExclamationSprite);
    const auto* hole = DrawnPart(first, "Hole", platform::CanvasDrawKind::Image);
    EXPECT_TRUE(hole && hole->sprite.name == shop::ShopRewardsRowNames::UnlockedHoleSprite);
    if (row->Views().size() > 1) {
        auto& second = row->Views()[1]->gameObject();
        const auto* lock = DrawnPart(second, shop::ShopRewardsRowNames::LockObject, platform::CanvasDrawKind::Image);
        EXPECT_TRUE(lock && lock->sprite.name == shop::ShopRewardsRowNames::LockSprite);
    }

    // The popup's step: the day's first reward with its picture, and its claim.
    window = popups->ActivePopupObjectInScene();
    ASSERT_TRUE(window);
    platform::GameObject* step = FindActiveNamedObject(*window, Tutorial::Step);
    ASSERT_TRUE(step);
    const auto* reward = DrawnPart(*step, shop::ShopRewardsRowNames::Reward, platform::CanvasDrawKind::Image);
    EXPECT_TRUE(reward && !reward->sprite.name.empty());
    const auto model = root.Project().resolve<shop::ShopRewardsDataModel>();
    ASSERT_EQ(model->CurrentStep(), 1);
    ASSERT_EQ(track->GetRewardOrder().front(), shop::ShopRewardsManager::Free);
    platform::GameObject* claim = FindActiveNamedObject(*step, shop::ShopRewardsRowNames::Claim);
    ASSERT_TRUE(claim);
    ClickAt(CentreOf(*claim));
    ASSERT_TRUE(WaitFor([&] { return model->CurrentStep() == 2; })) << "the reward lands and the track moves on";
    EXPECT_TRUE(WaitFor([&] { return !onTop(Tutorial::StepTwo); })) << "the claim closes the popup";
    Seconds(0.5f);
    list = platform::CanvasSystem::BuildDrawList(scene);
    const auto* claimed = DrawnPart(first, shop::ShopRewardsRowNames::Claimed, platform::CanvasDrawKind::Image);
    EXPECT_TRUE(claimed) << "the first step reads claimed";
    EXPECT_EQ(log.countAny("not found in localization"), 0u);
    EXPECT_EQ(log.countAny("drawn as a placeholder"), 0u);
    EXPECT_EQ(log.countAny(shop::ShopRewardStepView::NoFlightLog), 0u) << "the map's flight carries it";
}

// A returning player past the daily rewards' level, who has had its walk-through, on a day the
// row shows: the store page draws the row below the list, and none of the row covers a button of
// the list's cards as they show in the list's view (the Starter Pack's price the first of them),
// at 640 and at 480 pixels wide.
class StoreRowCheck : public OffScreenWidthCheck {
protected:
    void BeforeGame(velmora::app::GameOptions& options) override {
        UseTemporaryDataFolder();
        StartAsNewPlayer();
        options.level = 12;
        const auto shown = ombrix::map::tutorials::TutorialDataProvider().Model;
        shown->ShownTutorialsAdd("Level1");
        shown->ShownTutorialsAdd(ombrix::map::tutorials::TutorialStepShowShopRewardsTutorial::ShownKey);
    }
    bool LoadsToMap() const override { return true; }
};

TEST_P(StoreRowCheck, TheDailyRewardsRowCoversNoButtonOfTheStoresList) {
    ASSERT_TRUE(Root().InMapScene());
    // The map's run opens its popups one after another (the room's dialogue first).
    Seconds(2.0f);
    const auto popups = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    for (int i = 0; i < 100 && !popups->PopupStack().empty(); ++i) {
        popups->CloseAllPopups();
        Seconds(0.5f);
    }
    ASSERT_TRUE(popups->PopupStack().empty());
    const auto slider = Root().SceneContainer()->resolve<ombrix::ui::slider::ISliderMenuController>();
    slider->SlideScreen(0);
    Seconds(1.5f);
    ASSERT_EQ(slider->CurrentPage(), 0);
    platform::Scene& scene = *Root().Scenes().activeScene();
    platform::GameObject* page = FindNamedObject(scene, "StorePage");
    ASSERT_TRUE(page);
    auto* screen = page->getComponentInChildren<store::InAppScreenUI>();
    platform::GameObject* banner = FindActiveNamedObject(*page, "ShopRewardsBanner");
    ASSERT_TRUE(screen && screen->instantiateTarget.get());
    ASSERT_TRUE(banner && banner->getComponent<shop::ShopRewardsBanner>()) << "the row shows for this player";
    game->Render();
    KeepPicture("store_page_daily_rewards");
    const platform::CanvasDrawList list = platform::CanvasSystem::BuildDrawList(scene);
    std::vector<platform::Rect> row;
    for (const auto& item : list)
        if (drawn::Seen(item) && drawn::Below(item.object, *banner)) row.push_back(drawn::DrawnRect(item));
    ASSERT_FALSE(row.empty()) << "the row is drawn";
    EXPECT_TRUE(std::any_of(row.begin(), row.end(), [&](const platform::Rect& part) {
        return drawn::Cover(part, Window());
    })) << "the row is in sight";
    size_t buttons = 0;
    std::vector<std::string> covered;
    for (const auto& item : list) {
        if (!drawn::Seen(item) || !item.object || !drawn::Below(item.object, *screen->instantiateTarget)) continue;
        if (!item.object->getComponent<platform::Button>()) continue;
        const platform::Rect rect = drawn::DrawnRect(item);
        if (!drawn::Cover(rect, Window())) continue;
        ++buttons;
        for (const platform::Rect& part : row)
            if (drawn::Cover(rect, part)) {
                covered.push_back(drawn::Where(item));
                break;
            }
    }
    EXPECT_GT(buttons, 0u) << "the list shows its cards' buttons";
    EXPECT_TRUE(covered.empty()) << "the daily rewards row covers:" << drawn::Listed(covered);
    const auto faults = drawn::LabelFaults(list, Window());
    EXPECT_TRUE(faults.empty()) << drawn::Listed(faults);
}

INSTANTIATE_TEST_SUITE_P(Widths, StoreRowCheck, ::testing::Values(640, 480),
                         [](const ::testing::TestParamInfo<int>& tested) { return std::to_string(tested.param); });

}  // namespace
}  // namespace velmora_test
