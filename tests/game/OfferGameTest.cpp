// The offer system in the running game: the headless game boots to the map with the offer
// chosen, the map shows its button under its place, the offer popup's Buy goes through the
// purchase service over the recorded store, and remote configuration brings a newer traditional
// record from the content server that the offer takes at its next choice.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/composition/GameComposition.h"
#include "app/headless/HeadlessGame.h"
#include "foundation/config/IRemoteConfig.h"
#include "foundation/data/PlayerData.h"
#include "offers/kinds/GrowingOffer.h"
#include "offers/kinds/TraditionalController.h"
#include "offers/system/ActiveOfferHolder.h"
#include "offers/system/OfferSystemController.h"
#include "offers/system/OffersDataModel.h"
#include "offers/system/TierManager.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/game/ShippedRun.h"
#include "tests/support/NetTestSupport.h"
#include "tests/support/ScopedSetting.h"
#include "tests/support/TempDataFolder.h"
#include "tools/content_server/ContentServer.h"
#include "ui/popups/PopupManager.h"

namespace velmora_test {
namespace {

namespace offers = ombrix::offers;

// Past the shipped "Offers" tutorial level (12), so the offer may be shown to a new player.
constexpr int32_t kOfferLevel = 13;

// 2026-06-15 12:00 UTC: the shipped records leave June 2026 to the traditional offer alone (the
// newer kinds and the enchanted path take the other months in turn).
constexpr int64_t kTraditionalMonthDay = 1781524800;

// Fixing the clock keeps the choice of offer independent of the day the tests run. The date also
// lies inside the 2025 to 2030 range of the remote records built below, so those records count as
// running too.
velmora::app::GameOptions TraditionalOfferRun() {
    auto options = ShippedMovesRun(kOfferLevel, 1, 30000);
    options.utcNowUnixSeconds = kTraditionalMonthDay;
    return options;
}

// Goes from the popup manager to the scene that holds its popup parent, then finds the place by
// name. The result is null when there is no popup manager, no scene or no such object, so callers
// assert on it before use. The popup parent itself is not checked, so call this only once the map
// is up.
platform::GameObject* OfferButtonPlace(velmora::app::HeadlessGame& game) {
    const auto popups = game.composition().root->SceneContainer()->tryResolve<ombrix::ui::popups::PopupManager>();
    auto* scene = popups ? popups->PopupParent()->gameObject().scene() : nullptr;
    return scene ? scene->find("offersMapButtonParent") : nullptr;
}

// Gives the first button whose object has exactly this name, or null when none matches. The search
// is kept to one window because a name such as "Buy" or "Claim" need not be unique across the
// scene.
platform::Button* NamedButton(platform::GameObject& window, const std::string& name) {
    for (auto* button : window.getComponentsInChildren<platform::Button>(true))
        if (button->gameObject().name() == name) return button;
    return nullptr;
}

// Walks the whole purchase as a player would: badge, offer popup, Buy, Claim. Each step is driven
// by invoking the button's own click event and then running frames, so the wiring between the
// parts is tested along with the parts.
TEST(OfferGame, MapShowsTheOfferButtonAndItsPurchaseThroughTheStoreRemovesIt) {
    platform::LogCapture quiet;
    TempDataFolder data;
    // Must be set before the game is built and stay set until the purchase is over. Locals are
    // destroyed in reverse order, so the game goes first, then this setting, then the data folder.
    const ScopedSetting approve{"VELMORA_STORE_PURCHASES", "approve"};
    velmora::app::HeadlessGame game(TraditionalOfferRun());
    ASSERT_TRUE(game.LoadToMap()) << game.error();
    auto& composition = game.composition();
    auto& project = composition.root->Project();
    const auto system = project.resolve<offers::OfferSystemController>();
    ASSERT_NE(system->GetActiveOfferController(), nullptr);
    EXPECT_EQ(system->GetActiveOfferController()->GetOfferType(), "TraditionalController");

    auto* place = OfferButtonPlace(game);
    ASSERT_NE(place, nullptr);
    EXPECT_TRUE(place->activeInHierarchy());
    // Checked before child(0) is taken, since an empty place has no badge to look at.
    ASSERT_NE(place->childCount(), 0u);
    EXPECT_EQ(place->child(0).name(), "OfferMapButton_Traditional(Clone)");

    // The badge counts the offer down and opens its popup.
    auto& badge = place->child(0);
    // Only the badge's direct children are searched. The pointer stays null if no child is called
    // "Timer" or if that child has no text component, and the assertion below covers both cases.
    const platform::UIText* timer = nullptr;
    for (size_t i = 0; i < badge.childCount(); ++i)
        if (badge.child(i).name() == "Timer") timer = badge.child(i).getComponent<platform::UIText>();
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->text.empty());
    ASSERT_NE(badge.getComponent<platform::Button>(), nullptr);
    for (int frame = 0; frame < 5; ++frame) composition.Frame();
    // Invoking an event without listeners would do nothing, and the failure would then surface
    // later as a missing popup. Checking the count first puts it where the cause is.
    ASSERT_GT(badge.getComponent<platform::Button>()->onClick.ListenerCount(), 0u);
    badge.getComponent<platform::Button>()->onClick.Invoke();
    for (int frame = 0; frame < 30; ++frame) composition.Frame();
    EXPECT_EQ(system->GetActiveOfferController()->Source(), "map");

    const auto popups = composition.root->SceneContainer()->resolve<ombrix::ui::popups::PopupManager>();
    const auto popup = popups->GetPopupWithGiveName("Popup_LiveOpsOffers_Traditional");
    ASSERT_NE(popup, nullptr);
    auto* window = popup->ObjectInScene.get();
    ASSERT_NE(window, nullptr);
    // Finding the popup by name is not taken as proof that it is open; its presence in the stack
    // is.
    ASSERT_TRUE(popups->IsPopupInStack(popup));
    auto* buy = NamedButton(*window, "Buy");
    ASSERT_NE(buy, nullptr);
    buy->onClick.Invoke();
    for (int frame = 0; frame < 60; ++frame) composition.Frame();

    // The store's purchase-complete popup comes over the offer popup; its claim brings the
    // package to the counters.
    const auto complete = popups->ActivePopup();
    ASSERT_NE(complete, nullptr);
    ASSERT_NE(complete->ObjectInScene.get(), nullptr);
    auto* claim = NamedButton(*complete->ObjectInScene.get(), "Claim");
    ASSERT_NE(claim, nullptr) << complete->name();
    const auto shown = project.resolve<ombrix::data::PlayerData>(ombrix::data::PlayerData::UIPlayerDataId);
    // Looks the entry up afresh at each call and reads a missing one as 0, so a player without
    // coins so far still gives a usable starting number.
    const auto coinsShown = [&] {
        const auto coins = (*shown->consumableData())["VirtualCurrency"];
        return coins ? coins->amount() : 0;
    };
    // Taken after the purchase but before the claim, so the difference measures what the claim
    // alone adds: a counter at 1000 here has to read 1600 after the frames below.
    const int64_t before = coinsShown();
    claim->onClick.Invoke();
    for (int frame = 0; frame < 240; ++frame) composition.Frame();
    EXPECT_FALSE(popups->IsPopupInStack(complete));
    EXPECT_EQ(coinsShown() - before, 600) << "the tier package's coins reach the counter";

    const auto offersData = project.resolve<offers::OffersDataModel>();
    // The purchase has to show in every part that keeps state: the data model is marked purchased,
    // the tier has moved to 2, the button's place is itself switched off, and the controller is
    // still the active one but no longer available.
    EXPECT_TRUE(offersData->purchased());
    EXPECT_EQ(project.resolve<offers::TierManager>()->TierLevel(), 2);
    EXPECT_FALSE(place->activeSelf());
    EXPECT_FALSE(system->GetActiveOfferController()->IsAvailable());
}

// Separates two moments: the initializer holding the newer record, and the running offer using it.
// The first comes with the fetch, the second only when an offer is chosen again.
TEST(OfferGame, NewerRemoteRecordReachesTheOfferAtItsNextChoice) {
    platform::LogCapture quiet;
    TempDataFolder data;
    velmora::tools::ContentServer server("Android", "1.0.0");
    std::string record = R"({"DateRange":[{"utcDateRange":{"_start":"2025-01-01 00:00:00",)"
                         R"("_end":"2030-01-01 00:00:00","_isRepeating":false}}],"version":2,"TraditionalModelList":[)";
    // Adds tiers 1 to 4, with a comma before each but the first. Tier 2, for example, adds an
    // entry with "TierLevel":2 and the product com.velmora.offer_remote_t2. These ids differ from
    // the shipped ones, so a product id tells which record is in use.
    for (int tier = 1; tier <= 4; ++tier)
        record += std::string(tier > 1 ? "," : "") + R"({"TierLevel":)" + std::to_string(tier) +
                  R"(,"OfferBase":{"OffersBase":{"ProductID":{"ProductIdAndroid":"com.velmora.offer_remote_t)" +
                  std::to_string(tier) + R"("},"DefaultPrice":2.99},"ConsumableData":{}}})";
    record += "]}";
    server.setConfig({{"TraditionalData", record}});
    // The order matters: the server is started, its address goes into the setting, and only then
    // is the game built.
    ASSERT_NE(server.start(), 0);
    const ScopedSetting url("VELMORA_CONTENT_REMOTECONFIGURL", server.configUrl());
    velmora::app::HeadlessGame game(TraditionalOfferRun());
    ASSERT_TRUE(game.LoadToMap()) << game.error();
    auto& composition = game.composition();
    auto& project = composition.root->Project();
    const auto remote = project.resolve<ombrix::config::IRemoteConfig>();
    // Reaching the map does not mean the fetch is over, so the test waits for the fetch and then
    // for the initializer before it reads the version.
    ASSERT_TRUE(stepUntilNetwork(composition.loop, [&] { return remote->IsFetchComplete(); }));
    const auto initializer = project.resolve<offers::TraditionalInitializer>();
    ASSERT_TRUE(stepUntilNetwork(composition.loop, [&] { return initializer->IsInitialized(); }));
    EXPECT_EQ(initializer->CurrentData()->version(), 2);

    const auto traditional = project.resolve<offers::TraditionalController>();
    EXPECT_EQ(traditional->converter()->GetOfferProduct(1)->ProductID, "com.velmora.offer_traditional_t1")
        << "the running offer keeps its record";
    // Forces a new choice of the same offer. The same controller is asked for the same tier before
    // and after, so only the record behind it can explain the changed id.
    project.resolve<offers::ActiveOfferHolder>()->SetOfferViaTestPopup("TraditionalController");
    EXPECT_EQ(traditional->converter()->GetOfferProduct(1)->ProductID, "com.velmora.offer_remote_t1");
    server.stop();
}

// Here the remote record changes which kind of offer runs, not just its contents. The growing
// record is in range and loaded, yet the traditional offer stays active until the next choice.
TEST(OfferGame, ARemoteGrowingRecordInRangeBecomesTheOfferAtTheNextChoice) {
    platform::LogCapture quiet;
    TempDataFolder data;
    velmora::tools::ContentServer server("Android", "1.0.0");
    std::string record = R"({"DateRange":[{"utcDateRange":{"_start":"2025-01-01 00:00:00",)"
                         R"("_end":"2030-01-01 00:00:00","_isRepeating":false}}],"version":2,"GrowingOfferTierList":[)";
    for (int tier = 1; tier <= 4; ++tier) {
        record += std::string(tier > 1 ? "," : "") + R"({"TierLevel":)" + std::to_string(tier) +
                  R"(,"OfferBase":{"OfferList":[)";
        // Each tier holds three steps counted from 0, so the ids run from _t1_s0 to _t4_s2, twelve
        // in all. The step is part of the id so that a lookup landing on the wrong step is
        // noticed.
        for (int step = 0; step < 3; ++step)
            record += std::string(step > 0 ? "," : "") +
                      R"({"OffersBase":{"ProductID":{"ProductIdAndroid":"com.velmora.offer_growing_remote_t)" +
                      std::to_string(tier) + "_s" + std::to_string(step) +
                      R"("},"DefaultPrice":1.99},"ConsumableData":{}})";
        record += "]}}";
    }
    record += "]}";
    server.setConfig({{"GrowingOffersData", record}});
    ASSERT_NE(server.start(), 0);
    const ScopedSetting url("VELMORA_CONTENT_REMOTECONFIGURL", server.configUrl());
    velmora::app::HeadlessGame game(TraditionalOfferRun());
    ASSERT_TRUE(game.LoadToMap()) << game.error();
    auto& composition = game.composition();
    auto& project = composition.root->Project();
    const auto remote = project.resolve<ombrix::config::IRemoteConfig>();
    ASSERT_TRUE(stepUntilNetwork(composition.loop, [&] { return remote->IsFetchComplete(); }));
    const auto initializer = project.resolve<offers::GrowingInitializer>();
    ASSERT_TRUE(stepUntilNetwork(composition.loop, [&] { return initializer->IsInitialized(); }));
    EXPECT_EQ(initializer->CurrentData()->version(), 2);
    const auto system = project.resolve<offers::OfferSystemController>();
    EXPECT_EQ(system->GetActiveOfferController()->GetOfferType(), "TraditionalController")
        << "the shipped growing record does not run in June 2026";

    // The traditional offer runs out: the next choice refreshes the growing record and takes it.
    const auto holder = project.resolve<offers::ActiveOfferHolder>();
    project.resolve<offers::OffersDataModel>()->SetCurrentOffer("TraditionalController", 0, 1, false);
    // Called directly, so the test need not run frames until the countdown ends. The saved state
    // is changed first because the choice made here is to find the traditional offer used up.
    holder->OnTimerFinished();
    ASSERT_NE(holder->GetActiveOfferController(), nullptr);
    EXPECT_EQ(holder->GetActiveOfferController()->GetOfferType(), "GrowingController");
    // The holder's controller and the data model's saved type are checked separately, as the two
    // must agree after a change of offer.
    EXPECT_EQ(project.resolve<offers::OffersDataModel>()->activeOfferType(), "GrowingController") << "saved in odm";
    const auto growing = project.resolve<offers::GrowingController>();
    // Tier 1, step 0 leads to the id ending in _t1_s0, which exists only in the remote record.
    EXPECT_EQ(growing->converter()->GetOfferProduct(1, 0)->ProductID, "com.velmora.offer_growing_remote_t1_s0");
    EXPECT_TRUE(growing->IsAvailable());
    server.stop();
}

}  // namespace
}  // namespace velmora_test
