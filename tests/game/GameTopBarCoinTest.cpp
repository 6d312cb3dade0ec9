// The coins on the game's top bar: they show the interface's copy of the player's coins, follow a
// change of it, and a tap on them opens the scene's store screen over the level (and over an open
// popup), as the game scene's coin bar does.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/composition/DataModelsInstaller.h"
#include "app/composition/GameComposition.h"
#include "app/headless/HeadlessGame.h"
#include "economy/store/CurrencyBarButtons.h"
#include "economy/topbar/GameTopBar.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/PlayerData.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/GameObject.h"
#include "tests/game/ShippedLevelGame.h"
#include "tests/support/Inventory.h"
#include "ui/popups/Popup.h"

namespace velmora_test {

namespace {

platform::GameObject* TopBarCoinChild(platform::GameObject& parent, const std::string& name) {
    for (size_t i = 0; i < parent.childCount(); ++i)
        if (parent.child(i).name() == name) return &parent.child(i);
    return nullptr;
}

struct GameTopBarCoins : ::testing::Test {
    platform::LogCapture log;
    std::unique_ptr<velmora::app::HeadlessGame> headless;
    velmora::app::GameComposition* game = nullptr;
    platform::GameObject* counter = nullptr;

    void SetUp() override {
        headless = ShippedLevelGame(2, 1);  // level 1 teaches a swap first, its focus locking the counter
        ASSERT_TRUE(headless->Load()) << headless->error();
        game = &headless->composition();
        for (int i = 0; i < 5; ++i) game->Frame();
        ASSERT_TRUE(game->topBar);
        counter = TopBarCoinChild(*game->topBar->root(), ombrix::economy::topbar::GameTopBar::coinCounterName);
        ASSERT_NE(counter, nullptr);
    }

    std::string CountText() {
        auto* count = TopBarCoinChild(*counter, "Count");
        const auto* text = count ? count->getComponent<platform::UIText>() : nullptr;
        return text ? text->text : "<none>";
    }
    void Tap() {
        auto* button = counter->getComponent<platform::Button>();
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(counter->activeInHierarchy());
        button->OnPointerClick({});
        game->Frame();
    }
};

TEST_F(GameTopBarCoins, TheCounterShowsTheShownCoinsAndCountsUpToAChange) {
    const auto shown =
        game->root->Project().resolve<ombrix::data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId);
    const auto coins = (*shown->consumableData())[ombrix::data::ConsumableItemNames::VirtualCurrency];
    ASSERT_TRUE(coins);
    EXPECT_EQ(CountText(), std::to_string(coins->amount()));

    auto change = Inventory({{ombrix::data::ConsumableItemNames::VirtualCurrency, coins->amount() + 250}});
    const int64_t target = coins->amount() + 250;
    shown->consumableData()->Set(change);
    // The count-up lasts a second of game time; the frame loop steps a fixed frame.
    for (int i = 0; i < 240; ++i) game->Frame();
    EXPECT_EQ(CountText(), std::to_string(target));
}

// A tap opens "Screen_InApp" over the level; over an open popup it opens on top and keeps it.
TEST_F(GameTopBarCoins, ATapOpensTheStoreScreenOverWhateverIsOpen) {
    Tap();
    ASSERT_TRUE(game->popups->ActivePopup());
    EXPECT_EQ(game->popups->ActivePopup()->name(), ombrix::economy::store::CoinBarGameSceneButtonListener::StoreScreen);
    game->popups->CloseAllPopups();
    for (int i = 0; i < 60; ++i) game->Frame();
    ASSERT_FALSE(game->popups->ActivePopup());

    game->popups->OpenPopup("Popup_LevelQuit");
    for (int i = 0; i < 5; ++i) game->Frame();
    const auto quit = game->popups->ActivePopup();
    ASSERT_TRUE(quit && quit->name() == "Popup_LevelQuit");
    Tap();
    ASSERT_TRUE(game->popups->ActivePopup());
    EXPECT_EQ(game->popups->ActivePopup()->name(), ombrix::economy::store::CoinBarGameSceneButtonListener::StoreScreen);
    EXPECT_TRUE(game->popups->IsPopupInStack(quit));
    EXPECT_EQ(log.countAny("Popup cant found"), 0u);
}

}  // namespace

}  // namespace velmora_test
