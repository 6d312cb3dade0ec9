// The shipped sandbox store and ads in the window, off-screen: a Buy in the store opens the
// test-purchase sheet drawn over the game, whose Buy (clicked where it is drawn) pays the starter
// pack into the coins and whose Cancel leads to the game's purchase-failed popup; the life
// shop's video plays the full-screen test ad, whose countdown pays the life.
#include <gtest/gtest.h>

#include <string>

#include "app/composition/DataModelsInstaller.h"
#include "app/composition/GameComposition.h"
#include "app/map/MapScene.h"
#include "economy/lives/LifeController.h"
#include "economy/lives/LifeShopRows.h"
#include "economy/topbar/GameTopBar.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/PlayerData.h"
#include "map/tutorials/TutorialDataModel.h"
#include "platform/sdl/SandboxSheetDrawer.h"
#include "platform/services/SandboxSheets.h"
#include "store/screen/InAppScreenUI.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "ui/popups/Popup.h"

namespace velmora_test {
namespace {

namespace store = ombrix::store;
using Sheets = platform::services::SandboxSheets;
using Drawer = platform::sdl::SandboxSheetDrawer;

constexpr const char* StarterPack = "com.velmora.starter_pack";

struct SandboxWindow : OffScreenGameTest {
    void SetUp() override {
        // The player has been taught level 1's swipe: its tutorial does not hold the top bar.
        ombrix::map::tutorials::TutorialDataProvider().Model->ShownTutorialsAdd("Level1");
        OffScreenGameTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        WaitFor([&] { return !CoverOn(); });
    }
    int64_t Amount(const char* item) {
        const auto model = Root().Project().resolve<ombrix::data::PlayerData>();
        const auto found = (*model->consumableData())[item];
        return found ? found->amount() : 0;
    }
    std::string Top() {
        const auto popups = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
        const auto top = popups->ActivePopup();
        return top ? top->name() : std::string();
    }
    platform::GameObject* InTop(const std::string& name) {
        const auto popups = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
        auto* window = popups->ActivePopupObjectInScene();
        return window ? FindActiveNamedObject(*window, name) : nullptr;
    }
    // The centre of a part of the open sheet, where it is drawn.
    platform::Vector2 SheetCentre(platform::sdl::PixelRect Drawer::Layout::*part) {
        const auto layout = Drawer::LayoutOf(*Sheets::Open(), game->display().width(), game->display().height());
        const auto& rect = layout.*part;
        return {static_cast<float>(rect.x + rect.width / 2), static_cast<float>(rect.y + rect.height / 2)};
    }
    // The starter pack's Buy in the store the level's coin counter opens.
    platform::GameObject* StarterPackBuy() {
        auto& composition = game->game().composition();
        platform::GameObject* coins =
            FindNamedObject(*composition.topBar->root(), ombrix::economy::topbar::GameTopBar::coinCounterName);
        if (!coins) return nullptr;
        ClickAt(CentreOf(*coins));
        if (!WaitFor([&] { return Top() == "Screen_InApp"; })) return nullptr;
        Seconds(1.0f);
        auto* screen = composition.popups->ActivePopup()->ObjectInScene->getComponentInChildren<store::InAppScreenUI>();
        if (!screen) return nullptr;
        for (const auto& made : screen->Made) {
            platform::GameObject* entry = made.get();
            const auto* card = entry ? entry->getComponent<store::InAppPackageUI>() : nullptr;
            if (card && card->ProductData && card->ProductData->ProductID == StarterPack)
                return FindActiveNamedObject(*entry, "BuyButton");
        }
        return nullptr;
    }
};

TEST_F(SandboxWindow, TheStarterPacksBuyOpensTheTestPurchaseSheetWhoseBuyPaysTheCoins) {
    platform::GameObject* buy = StarterPackBuy();
    ASSERT_TRUE(buy) << "the store lists the starter pack";
    const int64_t coins = Amount("VirtualCurrency");
    ClickAt(CentreOf(*buy));
    ASSERT_TRUE(WaitFor([] { return Sheets::Open() != nullptr; }, 60)) << "no sheet opened";
    const Sheets::Sheet sheet = *Sheets::Open();
    EXPECT_EQ(sheet.kind, Sheets::Kind::Purchase);
    EXPECT_EQ(sheet.title, "Test purchase");
    EXPECT_EQ(sheet.product, "Starter Pack");
    EXPECT_EQ(sheet.price, "1.99 USD") << "the starter pack's catalogue price";
    // Drawn over the game: the sheet's Buy in its colour where a click finds it.
    Seconds(0.5f);
    EXPECT_EQ(Amount("VirtualCurrency"), coins) << "nothing is paid while the sheet waits";
    const platform::Vector2 at = SheetCentre(&Drawer::Layout::buy);
    // The label lies on the button's middle: its colour is read a little to the side.
    const platform::sdl::Rgba drawn = PixelAt({at.x - 40.0f, at.y});
    EXPECT_EQ(drawn, Drawer::buyColour);
    ClickAt(at);
    EXPECT_EQ(Sheets::Open(), nullptr);
    EXPECT_TRUE(WaitFor([&] { return Amount("VirtualCurrency") == coins + 500; }))
        << Amount("VirtualCurrency") << " coins, " << coins << " before";
}

TEST_F(SandboxWindow, TheSheetsCancelAnswersTheGamesPurchaseFailedPopup) {
    platform::GameObject* buy = StarterPackBuy();
    ASSERT_TRUE(buy);
    const int64_t coins = Amount("VirtualCurrency");
    ClickAt(CentreOf(*buy));
    ASSERT_TRUE(WaitFor([] { return Sheets::Open() != nullptr; }, 60));
    // A click beside the buttons is the sheet's, and answers nothing.
    ClickAt({5.0f, 5.0f});
    ASSERT_NE(Sheets::Open(), nullptr);
    ClickAt(SheetCentre(&Drawer::Layout::cancel));
    EXPECT_EQ(Sheets::Open(), nullptr);
    EXPECT_TRUE(WaitFor([&] { return Top() == "Popup_PurchaseFailed"; })) << Top();
    EXPECT_EQ(Amount("VirtualCurrency"), coins);
}

TEST_F(SandboxWindow, TheLifeShopsVideoPlaysTheTestAdWhoseCountdownPaysTheLife) {
    ASSERT_TRUE(WaitForMap());
    CloseEveryPopup();
    const auto lives = Root().Project().resolve<ombrix::economy::lives::LifeController>();
    while (Amount("Energy") > 0) ASSERT_TRUE(lives->TrySpendLife(true));
    Seconds(0.2f);
    auto* scene = Root().Scenes().activeScene();
    platform::GameObject* widget = nullptr;
    for (size_t i = 0; i < scene->rootCount() && !widget; ++i)
        widget = FindActiveNamedObject(scene->root(i), velmora::app::MapScene::LivesName);
    ASSERT_TRUE(widget);
    ClickAt(CentreOf(*widget));
    ASSERT_TRUE(WaitFor([&] { return Top() == "Popup_LifeShop"; })) << Top();
    Seconds(1.0f);
    platform::GameObject* video = InTop(ombrix::economy::lives::LifeShopRowNames::VideoLifeButton);
    ASSERT_TRUE(video) << "no life: the video is offered";
    ClickAt(CentreOf(*video));
    ASSERT_TRUE(WaitFor([] { return Sheets::Open() != nullptr; }, 60)) << "no test ad";
    EXPECT_EQ(Sheets::Open()->kind, Sheets::Kind::RewardedAd);
    EXPECT_EQ(Sheets::Open()->title, "Test ad");
    // The ad covers the screen while it runs.
    EXPECT_EQ(PixelAt({10.0f, static_cast<float>(game->display().height()) - 10.0f}), Drawer::adColour);
    EXPECT_EQ(Amount("Energy"), 0);
    ASSERT_TRUE(WaitFor([] { return Sheets::Open() == nullptr; }, static_cast<int>(Sheets::RewardedSeconds * 60) + 60))
        << "the countdown did not end";
    EXPECT_TRUE(WaitFor([&] { return Amount("Energy") == 1; })) << Amount("Energy") << " lives";
}

}  // namespace
}  // namespace velmora_test
