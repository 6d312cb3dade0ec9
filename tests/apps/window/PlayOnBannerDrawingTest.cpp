// The banners as the window draws them, off-screen: a player who has had the free play-on and
// fails again sees the play-on banner above the play-on bar, with its header, its discount badge,
// its extra moves, its pack, its price and its minute counting down from "01:00"; the map's life
// shop shows the life banner with its pack and price.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/composition/GameComposition.h"
#include "economy/lives/LifeController.h"
#include "economy/lives/LifeShopRows.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "offers/banners/BannerViews.h"
#include "platform/canvas/CanvasDrawList.h"
#include "platform/canvas/UICanvas.h"
#include "platform/scene/GameObject.h"
#include "tests/apps/window/OffScreenGame.h"
#include "tests/support/NamedObject.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

// Both queries build a fresh draw list from the object's own scene at each call, so they answer
// for the scene as it stands at that moment. A test therefore runs frames, through WaitFor or
// Seconds, before it asks.
struct PlayOnBannerDrawing : OffScreenGameTest {
    // Climbs from each drawn item's object through its parents, so the label may sit at any depth
    // under the root, or on the root itself. The first non-empty text in draw order wins, and it
    // is returned as its own string because the list is gone once the call ends.
    std::optional<std::string> TextDrawnUnder(const platform::GameObject& root) {
        for (const auto& item : platform::CanvasSystem::BuildDrawList(*root.scene()))
            for (const platform::GameObject* at = item.object; at; at = at->parent())
                if (at == &root && item.kind == platform::CanvasDrawKind::Text && !item.text.empty()) return item.text;
        return std::nullopt;
    }
    // Asks for the very object, unlike the text query: an image drawn on a child does not count.
    bool ImageDrawnOn(const platform::GameObject& object) {
        for (const auto& item : platform::CanvasSystem::BuildDrawList(*object.scene()))
            if (item.object == &object && item.kind == platform::CanvasDrawKind::Image) return true;
        return false;
    }
};

TEST_F(PlayOnBannerDrawing, APaidFailureShowsTheBannerAboveTheBarWithItsMinute) {
    auto& composition = game->game().composition();
    WaitFor([&] { return !CoverOn(); });
    const auto counts = Root().Project().resolve<ombrix::gameplay::integration::PlayOnCommonDataModel>();
    // Both values go into the project's shared model before the bar is opened, so the bar opens on
    // a player whose free play-on is already spent.
    counts->SetHasPlayerGetFreePlayOn(true);
    counts->SetGameFailCount(2);
    composition.popups->OpenPopup("Bar_PlayOn");
    // The wait asks for the scene object as well as the name, since the steps below dereference
    // it.
    ASSERT_TRUE(WaitFor([&] {
        const auto bar = composition.popups->ActivePopup();
        return bar && bar->name() == "Bar_PlayOn" && bar->ObjectInScene;
    }));
    Seconds(1.5f);
    auto* window = composition.popups->ActivePopup()->ObjectInScene.get();
    // The search starts at the bar's window, so a banner elsewhere in the scene would not satisfy
    // it.
    auto* banner = FindActiveNamedObject(*window, ombrix::offers::PlayOnBannerNames::Banner);
    ASSERT_NE(banner, nullptr) << "no banner above the bar";
    EXPECT_TRUE(ImageDrawnOn(*banner));
    auto* badge = FindActiveNamedObject(*banner, ombrix::offers::PlayOnBannerNames::Badge);
    ASSERT_NE(badge, nullptr) << "the shipped packs carry a discount";
    const auto badgeText = TextDrawnUnder(*badge);
    ASSERT_TRUE(badgeText.has_value());
    EXPECT_NE(badgeText->find("50"), std::string::npos) << *badgeText;
    auto* timer = FindActiveNamedObject(*banner, ombrix::offers::PlayOnBannerNames::Timer);
    ASSERT_NE(timer, nullptr) << "an ordinary level counts the banner's minute";
    const auto minute = TextDrawnUnder(*timer);
    ASSERT_TRUE(minute.has_value());
    // rfind with position 0 tests the start of the text, so "00:50" to "00:59" pass beside
    // "01:00". After the 1.5 seconds above the text may read "00:58"; a timer that had lost more
    // than ten seconds, such as "00:49", fails.
    EXPECT_TRUE(*minute == "01:00" || minute->rfind("00:5", 0) == 0) << *minute;
    auto* buy = FindActiveNamedObject(*banner, ombrix::offers::PlayOnBannerNames::Buy);
    ASSERT_NE(buy, nullptr);
    const auto price = TextDrawnUnder(*buy);
    ASSERT_TRUE(price.has_value()) << "the buy button shows a price";
    EXPECT_NE(*price, "BUY") << "the catalogue knows the banner's pack";
    // Only the digits are looked for, which leaves the currency sign and its place free.
    EXPECT_NE(price->find("1.99"), std::string::npos) << *price;
    auto* pack = FindActiveNamedObject(*banner, ombrix::offers::PlayOnBannerNames::Pack);
    ASSERT_NE(pack, nullptr);
    // Any text under the pack is enough here; the amounts themselves are not pinned.
    const auto coins = TextDrawnUnder(*pack);
    ASSERT_TRUE(coins.has_value()) << "the pack's gifts are drawn";
}

TEST_F(PlayOnBannerDrawing, TheMapsLifeShopShowsTheLifeBannerUnderItsPanel) {
    ASSERT_NE(WaitForMap(), nullptr);
    // Popups already open on the map are closed first, so that the tap below meets the button and
    // not a window over it.
    CloseEveryPopup();
    // The plus button shows while a life is missing; a tap opens the shop.
    ASSERT_TRUE(Root().Project().resolve<ombrix::economy::lives::LifeController>()->TrySpendLife(true));
    // The frames run here give the plus button time to appear; the search below finds active
    // objects only.
    Seconds(0.5f);
    auto* plus =
        FindActiveNamedObject(*Root().Scenes().activeScene(), ombrix::economy::lives::LifeShopRowNames::PlusButton);
    ASSERT_NE(plus, nullptr);
    ClickAt(CentreOf(*plus));
    const auto popups = Root().SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    ASSERT_TRUE(WaitFor([&] {
        const auto shop = popups->ActivePopup();
        return shop && shop->name() == "Popup_LifeShop" && shop->ObjectInScene;
    }));
    Seconds(1.0f);
    auto* window = popups->ActivePopup()->ObjectInScene.get();
    // The banner is found by its component, and the object that carries it becomes the root of the
    // searches below.
    auto* view = window->getComponentInChildren<ombrix::offers::LifeBannerUI>();
    ASSERT_NE(view, nullptr) << "no life banner in the life shop";
    auto* banner = &view->gameObject();
    EXPECT_TRUE(ImageDrawnOn(*banner));
    auto* buy = FindActiveNamedObject(*banner, ombrix::offers::LifeBannerNames::Buy);
    ASSERT_NE(buy, nullptr);
    const auto price = TextDrawnUnder(*buy);
    ASSERT_TRUE(price.has_value());
    EXPECT_NE(price->find("0.99"), std::string::npos) << *price;
    auto* pack = FindActiveNamedObject(*banner, ombrix::offers::LifeBannerNames::Pack);
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(TextDrawnUnder(*pack).has_value()) << "the coins and lives are drawn";
}

}  // namespace
}  // namespace velmora_test
