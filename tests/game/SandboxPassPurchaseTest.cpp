// The paid battle pass bought on the map of the shipped game, through the shipped sandbox store:
// the purchase popup's buy label shows the store's price, and its Buy makes the running pass
// owned, pays the first paid step and opens the purchase-confirmation screen, with no missing
// product logged on the way.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/composition/GameComposition.h"
#include "app/composition/GameRoot.h"
#include "features/live_events/LiveEventSaveModels.h"
#include "features/live_events/battle_pass/BattlePassController.h"
#include "features/live_events/battle_pass/BattlePassPurchaseButtons.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/PlayerData.h"
#include "platform/base/Log.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "tests/game/FirstMap.h"
#include "tests/support/TempDataFolder.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

namespace live = ombrix::features::liveevents;

struct SandboxPassPurchase : ::testing::Test {
    void SetUp() override { ASSERT_TRUE(EnterTheFirstMap(game)); }
    void Seconds(float seconds) { PlaySeconds(game, seconds); }
    std::shared_ptr<ombrix::ui::popups::PopupManager> Popups() {
        return root.SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    }
    std::string Top() {
        const auto top = Popups()->ActivePopup();
        return top ? top->name() : std::string();
    }
    int64_t Coins() {
        const auto model = root.Project().resolve<ombrix::data::PlayerData>();
        const auto found = (*model->consumableData())["VirtualCurrency"];
        return found ? found->amount() : 0;
    }

    TempDataFolder data;
    platform::LogCapture log;
    velmora::app::GameComposition game{std::filesystem::path(VELMORA_SOURCE_DIR) / "assets", 1};
    velmora::app::GameRoot& root = *game.root;
};

TEST_F(SandboxPassPurchase, BuyOnThePurchasePopupOwnsThePassPaysItsFirstPaidStepAndOpensTheConfirmation) {
    const auto pass = root.Project().resolve<live::BattlePassController>();
    const auto model = root.Project().resolve<live::BattlePassDataModel>();
    pass->StartBattlePass();
    ASSERT_TRUE(pass->IsBattlePassActive());
    ASSERT_FALSE(model->IsOwned());
    const int64_t coins = Coins();
    Popups()->OpenPopup(std::string(live::BattlePassPopupNames::PurchasePopup), true);
    Seconds(1.0f);
    ASSERT_EQ(Top(), live::BattlePassPopupNames::PurchasePopup);
    auto* buy = Popups()->ActivePopupObjectInScene()->getComponentInChildren<live::BattlePassBuyButtonListener>(true);
    ASSERT_NE(buy, nullptr);
    ASSERT_TRUE(buy->priceText);
    EXPECT_EQ(buy->priceText->text, "4.99 USD") << "the store's price, not the unknown product's label";
    buy->OnClickListener();
    Seconds(3.0f);
    EXPECT_TRUE(model->IsOwned());
    // Paid row 0 of the shipped pass: 50 coins.
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_EQ(Top(), live::BattlePassPopupNames::Purchase);
    EXPECT_EQ(log.countAny("GetProductDefaultPrice exception"), 0u);
    EXPECT_EQ(log.countAny("ProductUnavailable"), 0u);
    EXPECT_EQ(log.countAny("a purchase without a package"), 0u);
}

}  // namespace
}  // namespace velmora_test
