// A player short of coins on the map's level-play popup: the buy popup's button closes the popups
// and slides the map's menu to its store page, as the map's other buy buttons do.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/composition/GameRoot.h"
#include "app/headless/MapPlayer.h"
#include "economy/store/StoreRoute.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/PlayerData.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"
#include "ui/slider/ISliderMenuController.h"

namespace velmora_test {
namespace {

constexpr float MapStoreRouteFrame = 0.02f;

// Brings the whole game from its boot to a settled map before each test. The helpers look the
// popup manager up in the scene's container on each call, so they need the map scene to be loaded.
struct MapStoreRoute : ::testing::Test {
    void SetUp() override {
        root.StartBoot();
        // At most 1000 frames of 0.02 s, which is 20 s of game time, for the boot to reach the
        // map.
        for (int i = 0; i < 1000 && !root.InMapScene(); ++i) loop.step(MapStoreRouteFrame);
        ASSERT_TRUE(root.InMapScene());
        velmora::app::MapPlayer player(root);
        ASSERT_TRUE(player.PassMap([&] { loop.step(MapStoreRouteFrame); }, 3000));
        Seconds(1.0f);
    }
    void Seconds(float seconds) {
        // The division is truncated to whole frames: 0.5 s gives 25 steps, and 0.03 s would give
        // one.
        for (int i = 0; i < static_cast<int>(seconds / MapStoreRouteFrame); ++i) loop.step(MapStoreRouteFrame);
    }
    std::shared_ptr<ombrix::ui::popups::PopupManager> Popups() {
        return root.SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    }
    std::string Top() {
        const auto top = Popups()->ActivePopup();
        return top ? top->name() : std::string();
    }
    // Searches the top popup's window alone, so an object of the same name in a popup beneath it
    // is not found. The first match wins.
    platform::GameObject* InTop(const std::string& name) {
        auto* window = Popups()->ActivePopupObjectInScene();
        if (!window) return nullptr;
        for (auto* rect : window->getComponentsInChildren<platform::RectTransform>(true))
            if (rect->gameObject().name() == name) return &rect->gameObject();
        return nullptr;
    }

    // Members are built in this order and destroyed in reverse. The root keeps to the loop it is
    // given, so the loop has to be declared before it and outlive it.
    TempDataFolder data;
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::LogCapture log;
    velmora::app::GameRoot root{loop};
};

TEST_F(MapStoreRoute, ABuyWithTooFewCoinsOnTheLevelPlayPopupSlidesTheMenuToTheStore) {
    // Both bound copies of the player's data get 0 coins, so the purchase falls short whichever of
    // them is read.
    for (const char* copy : {"", "UIPlayerData"}) {
        ombrix::data::ConsumableData broke;
        broke.ConsumableItems.push_back(
            std::make_shared<ombrix::data::ConsumableItem>(ombrix::data::ConsumableItemNames::VirtualCurrency, 0));
        root.Project().resolve<ombrix::data::PlayerData>(copy)->consumableData()->Set(broke);
    }
    const auto slider = root.SceneContainer()->resolve<ombrix::ui::slider::ISliderMenuController>();
    // If the menu already stood on the store page, the final check would pass without any slide.
    ASSERT_NE(slider->CurrentPage(), ombrix::economy::store::StoreRoute::StorePage);

    // The buy popup is opened over the level-play one, so two popups have to close before the
    // slide.
    Popups()->OpenPopup("Popup_LevelPlay", true);
    Seconds(0.5f);
    Popups()->OpenPopup("Popup_BuyRocket", true);
    Seconds(0.5f);
    ASSERT_EQ(Top(), "Popup_BuyRocket");
    auto* buy = InTop("Buy");
    ASSERT_TRUE(buy);
    buy->getComponent<platform::Button>()->OnPointerClick({});
    Seconds(1.0f);

    EXPECT_EQ(slider->CurrentPage(), ombrix::economy::store::StoreRoute::StorePage);
    EXPECT_EQ(Top(), "") << "the map closes its popups before the slide";
}

}  // namespace
}  // namespace velmora_test
