// The store's and the ads' sandbox: without a window to draw it a purchase is paid and an ad
// watched to its end at once; with one, a purchase waits on its sheet (Buy pays through the
// recorded store, Cancel answers "UserCancelled") and an ad on its countdown (a rewarded ad pays
// when it runs out and pays nothing when closed early; an interstitial may be closed only after
// its first seconds).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/loop/FrameLoop.h"
#include "platform/services/AdMediation.h"
#include "platform/services/RewardedAds.h"
#include "platform/services/SandboxSheets.h"
#include "platform/services/StoreLibrary.h"
#include "platform/task/FrameTasks.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

namespace services = platform::services;
using Sheets = services::SandboxSheets;

// Pack is given a price in the catalogue and Unpriced none, so the pair covers the stated price
// and the fallback.
constexpr const char* Pack = "com.velmora.starter_pack";
constexpr const char* Unpriced = "com.velmora.unpriced";

// Writes down each answer of the store as text. ProcessPurchase returns Complete, which finishes
// the delivery at once; that is why the store has nothing pending after a paid purchase.
struct HeardStore final : services::StoreListener {
    void OnInitialized() override {}
    void OnInitializeFailed(services::InitializationFailureReason, const std::string&) override {}
    services::PurchaseProcessingResult ProcessPurchase(const services::StoreProduct& purchase) override {
        delivered.push_back(purchase.id + " " + purchase.transactionID);
        return services::PurchaseProcessingResult::Complete;
    }
    void OnPurchaseFailed(const services::StoreProduct& product, services::PurchaseFailureReason reason) override {
        failed.push_back(product.id + " " + services::ToString(reason));
    }
    std::vector<std::string> delivered;
    std::vector<std::string> failed;
};

struct SandboxStore : ::testing::Test {
    SandboxStore() {
        services::RecordedStore::Script script;
        script.mode = services::RecordedStore::ParseMode("sandbox");
        // The pending purchases go to a file in the test's own temporary folder, so one test does
        // not find another's.
        store = std::make_unique<services::RecordedStore>(script, &tasks, folder.path() / "pending.json");
        store->Initialize(heard, {{Pack, services::StoreProductType::Consumable, 1.99},
                                  {Unpriced, services::StoreProductType::Consumable}});
    }
    TempDataFolder folder;
    platform::FrameLoop loop;
    platform::FrameTasks tasks{loop};
    // Declared before the store so that it is destroyed after it: the store was given this
    // listener along with the tasks and a path in the folder.
    HeardStore heard;
    std::unique_ptr<services::RecordedStore> store;
};

// Each product answers its catalogue's price; one the catalogue gives no price answers the store's.
TEST_F(SandboxStore, EachProductIsPricedAtItsCataloguePrice) {
    // Stops the test here if a product is missing, as the lines below dereference both.
    ASSERT_TRUE(store->WithID(Pack) && store->WithID(Unpriced));
    EXPECT_DOUBLE_EQ(store->WithID(Pack)->metadata.localizedPrice, 1.99);
    EXPECT_DOUBLE_EQ(store->WithID(Unpriced)->metadata.localizedPrice, 4.99);
    EXPECT_EQ(store->WithID(Unpriced)->metadata.isoCurrencyCode, "USD");
}

TEST_F(SandboxStore, WithoutAWindowAPurchaseIsPaidAtOnce) {
    // No frame has been stepped since the fixture's Initialize, so the sandbox store is ready
    // without waiting.
    ASSERT_TRUE(store->Initialized());
    store->InitiatePurchase(Pack);
    EXPECT_EQ(Sheets::Open(), nullptr);
    ASSERT_EQ(heard.delivered.size(), 1u);
    // rfind with position 0 is a prefix test: the product id and the "recorded-" start are
    // checked, the rest of the transaction id is left open.
    EXPECT_EQ(heard.delivered[0].rfind(std::string(Pack) + " recorded-", 0), 0u) << heard.delivered[0];
    EXPECT_TRUE(store->Pending().empty()) << "the delivery is finished";
}

TEST_F(SandboxStore, InAWindowThePurchaseWaitsOnItsSheetWhoseBuyPaysAndWhoseCancelCancels) {
    // While a Presenter lives, sheets stay open and wait for an answer; its lifetime stands for
    // the window's.
    Sheets::Presenter window;
    store->InitiatePurchase(Pack);
    // The pointer is used only until the first press; after that each check asks Open again, since
    // an answer can end the sheet.
    const Sheets::Sheet* sheet = Sheets::Open();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->kind, Sheets::Kind::Purchase);
    EXPECT_EQ(sheet->title, "Test purchase");
    // The title is made from the product id: "com.velmora.starter_pack" becomes "Starter Pack".
    EXPECT_EQ(sheet->product, "Starter Pack");
    EXPECT_EQ(sheet->price, "1.99 USD") << "the catalogue's price, as the store's console holds it";
    EXPECT_TRUE(heard.delivered.empty());
    // A second purchase meanwhile is the store's "pending" refusal, as a phone's is.
    store->InitiatePurchase(Pack);
    // The refusal reaches the listener at once and does not disturb the first sheet, which is
    // still there to be paid below.
    EXPECT_EQ(heard.failed, (std::vector<std::string>{std::string(Pack) + " ExistingPurchasePending"}));
    // Close is not an answer a purchase sheet takes, so the press is ignored and the purchase goes
    // on waiting.
    Sheets::Press(Sheets::Answer::Close);
    ASSERT_NE(Sheets::Open(), nullptr) << "a purchase sheet has no Close";
    Sheets::Press(Sheets::Answer::Buy);
    EXPECT_EQ(Sheets::Open(), nullptr);
    ASSERT_EQ(heard.delivered.size(), 1u);
    EXPECT_EQ(heard.delivered[0].rfind(std::string(Pack) + " recorded-", 0), 0u) << heard.delivered[0];

    // The first delivery is finished, so the same product may be bought again without the pending
    // refusal.
    store->InitiatePurchase(Pack);
    Sheets::Press(Sheets::Answer::Cancel);
    EXPECT_EQ(Sheets::Open(), nullptr);
    // The earlier refusal is still in the list, hence the look at its last entry.
    EXPECT_EQ(heard.failed.back(), std::string(Pack) + " UserCancelled");
    EXPECT_EQ(heard.delivered.size(), 1u);
}

TEST_F(SandboxStore, AStoreGoneOrAWindowClosedLeavesNoSheetBehind) {
    {
        // The inner scope ends the window while a purchase waits. Its sheet goes and the listener
        // hears "UserCancelled", so the buyer's flow does not hang.
        Sheets::Presenter window;
        store->InitiatePurchase(Pack);
        ASSERT_NE(Sheets::Open(), nullptr);
    }
    EXPECT_EQ(Sheets::Open(), nullptr);
    EXPECT_EQ(heard.failed, (std::vector<std::string>{std::string(Pack) + " UserCancelled"}));
    Sheets::Presenter window;
    store->InitiatePurchase(Pack);
    ASSERT_NE(Sheets::Open(), nullptr);
    // The other way round: the window stays and the store goes. The sheet must leave with it, or a
    // later press would answer a store that no longer exists.
    store.reset();
    EXPECT_EQ(Sheets::Open(), nullptr);
}

TEST(SandboxStoreNames, TheSheetNamesTheProductAsAStorePageDoes) {
    EXPECT_EQ(services::RecordedStore::TitleOf("com.velmora.starter_pack"), "Starter Pack");
    // An id without a dot is used whole: underscores become spaces, each word gets a capital and
    // digits stay as they are. With dots, only the part after the last one counts.
    EXPECT_EQ(services::RecordedStore::TitleOf("pelltide_501_removeads"), "Pelltide 501 Removeads");
    EXPECT_EQ(services::RecordedStore::ParseMode("sandbox"), services::RecordedStore::Mode::Sandbox);
}

// Both events go into one string, so a comparison checks their order as well as their number. The
// handlers hold this, so the object must stay where it was built.
struct RewardedHeard {
    explicit RewardedHeard(platform::LocalRewardedAds& ads) {
        heard += ads.OnRewardReceived.connect([this] { events += "reward "; });
        heard += ads.OnHidden.connect([this] { events += "hidden "; });
    }
    std::string events;
    platform::ConnectionList heard;
};

TEST(SandboxAds, WithoutAWindowARewardedAdIsWatchedToItsEndAtOnce) {
    platform::LocalRewardedAds ads(platform::LocalRewardedAds::ParseMode("sandbox"));
    RewardedHeard heard(ads);
    ASSERT_TRUE(ads.IsReady());
    ads.Show("LifeShop");
    EXPECT_EQ(Sheets::Open(), nullptr);
    // The reward comes before the hidden event, and both arrive inside Show, with no time
    // advanced.
    EXPECT_EQ(heard.events, "reward hidden ");
}

TEST(SandboxAds, InAWindowARewardedAdPaysWhenItsCountdownRunsOutAndNothingWhenClosedEarly) {
    Sheets::Presenter window;
    platform::LocalRewardedAds ads(platform::LocalRewardedAds::Mode::Sandbox);
    RewardedHeard heard(ads);
    ads.Show("LifeShop");
    const Sheets::Sheet* sheet = Sheets::Open();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->kind, Sheets::Kind::RewardedAd);
    EXPECT_EQ(sheet->title, "Test ad");
    EXPECT_TRUE(sheet->Closable()) << "a rewarded ad may be closed at once";
    EXPECT_FALSE(ads.IsReady()) << "an ad on screen";
    // Half a second short of the end nothing has been paid, and the next half second completes the
    // countdown. The sheet closes by itself then, without a press.
    Sheets::Advance(Sheets::RewardedSeconds - 0.5);
    EXPECT_EQ(heard.events, "");
    EXPECT_DOUBLE_EQ(Sheets::Open()->SecondsLeft(), 0.5);
    Sheets::Advance(0.5);
    EXPECT_EQ(Sheets::Open(), nullptr);
    EXPECT_EQ(heard.events, "reward hidden ");

    // Cleared so that the string below holds the second ad's events alone.
    heard.events.clear();
    ads.Show("LifeShop");
    Sheets::Advance(1.0);
    Sheets::Press(Sheets::Answer::Close);
    EXPECT_EQ(Sheets::Open(), nullptr);
    EXPECT_EQ(heard.events, "hidden ") << "closed early: no reward";
    // Closing the ad early also frees the source for another one.
    EXPECT_TRUE(ads.IsReady());
}

TEST(SandboxAds, AnInterstitialIsClosedAtOnceWithoutAWindowAndAfterItsFirstSecondsInOne) {
    using Mode = services::LocalAdMediation::InterstitialMode;
    ASSERT_EQ(services::LocalAdMediation::ParseInterstitialMode("sandbox"), Mode::Sandbox);
    // Counts the recorded SDK calls and events of one name.
    const auto count = [](const services::LocalAdMediation& sdk, const char* call) { return sdk.record().count(call); };
    // This part has to come before the Presenter below is made, since a window would put the ad on
    // a sheet.
    services::LocalAdMediation headless(std::make_shared<platform::LocalRewardedAds>(), Mode::Sandbox);
    headless.InitializeSdk();
    // The order is initialise, load, then show.
    headless.Load(services::AdFormat::Interstitial, "unit");
    ASSERT_TRUE(headless.IsReady(services::AdFormat::Interstitial, "unit")) << "a sandbox has fill";
    headless.Show(services::AdFormat::Interstitial, "unit", "GameWin");
    EXPECT_EQ(count(headless, "hidden"), 1u);

    Sheets::Presenter window;
    services::LocalAdMediation sdk(std::make_shared<platform::LocalRewardedAds>(), Mode::Sandbox);
    sdk.InitializeSdk();
    sdk.Load(services::AdFormat::Interstitial, "unit");
    sdk.Show(services::AdFormat::Interstitial, "unit", "GameWin");
    ASSERT_NE(Sheets::Open(), nullptr);
    EXPECT_EQ(Sheets::Open()->kind, Sheets::Kind::InterstitialAd);
    // A tenth of a second before Close is allowed, the press has no effect and no hidden event is
    // recorded.
    Sheets::Advance(Sheets::InterstitialCloseAfter - 0.1);
    Sheets::Press(Sheets::Answer::Close);
    ASSERT_NE(Sheets::Open(), nullptr) << "Close is not there yet";
    EXPECT_EQ(count(sdk, "hidden"), 0u);
    // Time alone does not end an interstitial. That the sheet is still open also shows that the
    // early press was not kept for later.
    Sheets::Advance(0.1);
    EXPECT_NE(Sheets::Open(), nullptr) << "an interstitial waits for its Close";
    Sheets::Press(Sheets::Answer::Close);
    EXPECT_EQ(Sheets::Open(), nullptr);
    EXPECT_EQ(count(sdk, "hidden"), 1u);
}

}  // namespace
}  // namespace velmora_test
