// The headless player short of coins at a play-on bar: the bar sends them to the store screen,
// they buy the first package there, claim it, and pay the bar with the coins it brought; the store
// records the purchase, its delivery and its finish. Without a store that pays they give the bar up.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/headless/HeadlessGame.h"
#include "foundation/data/ConsumableItem.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "gameplay/integration/playon/PlayOnCommonDataModel.h"
#include "platform/base/Log.h"
#include "platform/services/StoreLibrary.h"
#include "tests/support/ScopedSetting.h"

namespace velmora_test {
namespace {

using namespace velmora::app;

// Level 5 on seed 7 runs out of moves with a goal open; a play-on's five moves finish it.
GameOptions ShortOfCoins() {
    GameOptions options;
    options.level = 5;
    options.seed = 7;
    options.assets = std::filesystem::path(VELMORA_SOURCE_DIR) / "assets";
    options.buyWhenShortOfCoins = true;
    return options;
}

// A player past the free play-on, with coins short of the first paid one (900) by less than the
// starter package's 500.
std::shared_ptr<ombrix::data::PlayerData> AtThePaidPlayOn(HeadlessGame& game, int64_t coins) {
    auto& project = game.composition().root->Project();
    project.resolve<ombrix::gameplay::integration::PlayOnCommonDataModel>()->SetHasPlayerGetFreePlayOn(true);
    const auto player = project.resolve<ombrix::data::PlayerData>();
    (*player->consumableData())["VirtualCurrency"]->SetAmount(coins);
    return player;
}

TEST(StoreAtPlayOn, APlayerShortOfCoinsBuysTheFirstPackageAndPaysThePlayOn) {
    ScopedSetting approve{"VELMORA_STORE_PURCHASES", "approve"};
    platform::LogCapture log;
    HeadlessGame game(ShortOfCoins());
    ASSERT_TRUE(game.Load()) << game.error();
    const auto player = AtThePaidPlayOn(game, 500);
    const auto result = game.Play();

    const std::vector<std::string> first{"store: buying com.velmora.starter_pack for the play-on",
                                         "store: claimed com.velmora.starter_pack"};
    ASSERT_GE(game.storeLines().size(), 2u);
    EXPECT_EQ(std::vector<std::string>(game.storeLines().begin(), game.storeLines().begin() + 2), first);
    EXPECT_EQ(result.outcome, GameOutcome::Won) << "the play-on bought with the package's coins finishes the level";
    EXPECT_GE(log.countAny("game loop: back to the game after a play-on"), 1u);
    EXPECT_FALSE(game.AtRetryPopup());
    EXPECT_TRUE(game.composition().root->Project().resolve<ombrix::data::CoreDataModel>()->isBuyer());
    EXPECT_EQ((*player->consumableData())["VirtualCurrency"]->amount(), 500 + 500 - 900)
        << "the package's coins came in once and the play-on took its price";

    const auto store = std::dynamic_pointer_cast<platform::services::RecordedStore>(
        game.composition().root->Project().resolve<platform::services::StoreLibrary>());
    ASSERT_TRUE(store);
    const auto purchases = store->Record().calls("purchase");
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0].value("productId", ""), "com.velmora.starter_pack");
    EXPECT_EQ(store->Record().count("deliver"), 1u);
    EXPECT_EQ(store->Record().count("finish"), 1u);
    EXPECT_TRUE(store->Pending().empty());
}

TEST(StoreAtPlayOn, WithoutAStoreThatPaysThePlayerGivesTheBarUp) {
    ScopedSetting cancel{"VELMORA_STORE_PURCHASES", "cancel"};
    HeadlessGame game(ShortOfCoins());
    ASSERT_TRUE(game.Load()) << game.error();
    const auto player = AtThePaidPlayOn(game, 500);
    const auto result = game.Play();
    ASSERT_GE(game.storeLines().size(), 2u);
    EXPECT_EQ(game.storeLines()[0], "store: buying com.velmora.starter_pack for the play-on");
    EXPECT_EQ(game.storeLines()[1], "store: Popup_PurchaseFailed closed, no purchase");
    EXPECT_EQ(result.outcome, GameOutcome::Lost);
    EXPECT_TRUE(game.AtRetryPopup());
    EXPECT_EQ((*player->consumableData())["VirtualCurrency"]->amount(), 500);
}

}  // namespace
}  // namespace velmora_test
