// The prices of the game scene's buy popups come from the run's remote configuration: a record
// the configuration server serves once the level is in play replaces the shipped price list, and
// the in-level buy popup shows its price.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/composition/GameComposition.h"
#include "app/headless/HeadlessGame.h"
#include "foundation/config/IRemoteConfig.h"
#include "platform/base/Log.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "tests/game/ShippedRun.h"
#include "tests/support/NetTestSupport.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/TempDataFolder.h"
#include "tools/content_server/ContentServer.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

// A newer record than the shipped one (assets/resources/ConsumablePrice.json): the hammer costs more.
constexpr const char* InLevelPricesRecord =
    R"({"version": 2, "_mpPowerUp1Price": 800, "_mpPowerUp2Price": 800, "_mpPowerUp3Price": 1000,)"
    R"( "_gpBooster1Price": 4321, "_gpBooster2Price": 1000, "_gpBooster3Price": 1100, "_gpBooster4Price": 1200,)"
    R"( "_energyRefillPrice": 900})";

std::string InLevelPricesCaption(platform::GameObject& window, const std::string& part) {
    for (auto* rect : window.getComponentsInChildren<platform::RectTransform>(true)) {
        if (rect->gameObject().name() != part) continue;
        if (auto* text = rect->gameObject().getComponentInChildren<platform::UIText>(true)) return text->text;
    }
    return "<no " + part + ">";
}

TEST(InLevelPrices, TheBuyPopupShowsThePriceOfAFetchedRemoteConfiguration) {
    platform::LogCapture quiet;
    TempDataFolder data;
    velmora::tools::ContentServer server("Android", "1.0.0");
    server.setConfig({{"ConsumablePrice", InLevelPricesRecord}});
    // The reply waits until the level is in play, so that the level's own price list hears it.
    server.setReply(velmora::tools::ContentServer::ConfigFile, velmora::tools::ReplyMode::Hold);
    ASSERT_NE(server.start(), 0);
    const ScopedSetting url("VELMORA_CONTENT_REMOTECONFIGURL", server.configUrl());

    velmora::app::HeadlessGame game(ShippedMovesRun(2, 1, 30000));
    ASSERT_TRUE(game.Load()) << game.error();
    auto& composition = game.composition();
    const auto remote = composition.root->Project().tryResolve<ombrix::config::IRemoteConfig>();
    ASSERT_NE(remote, nullptr);
    ASSERT_FALSE(remote->IsFetchComplete());
    server.release();
    ASSERT_TRUE(stepUntilNetwork(composition.loop, [&] { return remote->IsFetchComplete(); }));
    ASSERT_TRUE(remote->IsFetchSuccessful());

    composition.popups->OpenPopup("Popup_BuyHammer", true);
    for (int frame = 0; frame < 5; ++frame) composition.Frame();
    auto* window = composition.popups->ActivePopupObjectInScene();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(InLevelPricesCaption(*window, "Buy"), "4321");
    server.stop();
}

}  // namespace
}  // namespace velmora_test
