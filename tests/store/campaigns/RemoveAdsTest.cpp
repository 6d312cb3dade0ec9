// Remove-ads as an inventory item: granted by every purchase and restore, the two prompt rules
// counted in shown interstitials, the record and the campaign's save as the installer binds them,
// and the campaign's four stages on the game clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/config/ConfigRecordRecipe.h"
#include "foundation/data/ConsumableItemNames.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "platform/base/Log.h"
#include "platform/content/TextAsset.h"
#include "platform/di/DiContainer.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/task/FrameTasks.h"
#include "store/campaigns/CampaignsInstallers.h"
#include "store/campaigns/RemoveAds.h"
#include "store/campaigns/RemoveAdsCampaign.h"
#include "tests/support/FakeRemoteConfig.h"
#include "tests/support/SettableUtcClock.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

using namespace ombrix::store::campaigns;
namespace data = ombrix::data;
namespace loop = ombrix::gameplay::loop;

// Stands in for the interstitial counter and keeps the count in memory. The setter raises
// OnChanged with the new value first and the old one second, while the rigs write count directly
// and so raise nothing.
class CountedInterstitials final : public loop::InterstitialShownModel {
public:
    int32_t ShownInterstitialCount() const override { return count; }
    void SetShownInterstitialCount(int32_t value) override {
        // Taken before the assignment, because listeners receive both values. Setting the same
        // number again still raises the event.
        const int32_t old = count;
        count = value;
        OnChanged.raise(value, old);
    }
    int32_t count = 0;
};

// A store with no purchase flow: clicks do nothing, and a test calls Buy or Restore to raise the
// result event that a finished purchase or restore would raise.
class GrantingStore final : public ombrix::store::IAPStore {
public:
    bool IsInitialized() const override { return true; }
    std::string GetProductPriceString(const ombrix::store::IAPProduct&) const override { return "1 USD"; }
    bool GetProductDefaultPrice(const std::string&, float& out) const override {
        out = 1.0f;
        return true;
    }
    void OnPurchaseClicked(const ProductPtr&) override {}
    void OnPurchaseClicked(const std::string&, PackagePtr) override {}
    bool DeliveryGranted() const override { return true; }

    // The product carries only an id, so a listener that needs more than ProductID finds default
    // values.
    void Buy(const std::string& id) {
        auto product = std::make_shared<ombrix::store::IAPProduct>();
        product->ProductID = id;
        OnPurchaseSucceededAction.raise(product, 1.0, "USD");
    }
    // The product pointer is null here, so a restore handler may rely only on the id and must not
    // dereference the product.
    void Restore(const std::string& id) { OnRestoreSucceeded.raise(nullptr, id, true); }
};

int64_t Owned(const data::PlayerData& player) { return RemoveAds::OwnedAmount(player); }

// The service alone, with no container, config or save file. Both helpers write the rule's inputs
// and ask at once, so the cases in a table don't depend on their order.
struct RemoveAdsRig {
    std::shared_ptr<data::PlayerData> player = std::make_shared<data::PlayerData>();
    std::shared_ptr<CountedInterstitials> shown = std::make_shared<CountedInterstitials>();
    std::shared_ptr<GrantingStore> store = std::make_shared<GrantingStore>();
    // Members are built in declaration order, so the player, counter and store must stay above the
    // service that takes them. It is also destroyed first, while they still exist.
    RemoveAds removeAds{player, shown, nullptr, store};

    bool Tick(int32_t count, int32_t interval) {
        shown->count = count;
        // The getter returns the live record by reference, so this assignment changes what the
        // next question reads.
        removeAds.GetRemoveAdsRemoteData().showAfterEveryXInterstitialShown = interval;
        return removeAds.CanShowRemoveAdsTickPopup();
    }
    // Replaces the list as well as the interval. Tick leaves the list alone, so a list set here
    // stays in the record after the call.
    bool Listed(int32_t count, std::vector<int32_t> counts, int32_t interval) {
        shown->count = count;
        auto& record = removeAds.GetRemoveAdsRemoteData();
        record.showRemoveAdsOnInterstitialShownCounts = std::move(counts);
        record.showAfterEveryXInterstitialShown = interval;
        return removeAds.CanShowRemoveAdsPopup();
    }
};

TEST(RemoveAdsRules, TheTickAndListRulesCountShownInterstitials) {
    RemoveAdsRig rig;
    // 0 is a multiple of 3, so a plain remainder test would offer the prompt before any
    // interstitial; a count of zero has to be refused separately.
    EXPECT_FALSE(rig.Tick(0, 3)) << "nothing shown yet";
    struct Case {
        int32_t count, interval;
        bool offered;
    };
    // Offered when the count is a multiple of the interval. Interval 0 offers nothing, as a
    // remainder by zero is undefined in C++. A negative interval works like its positive twin: 4 %
    // -2 is 0, so 4 is offered.
    for (const Case& c : {Case{3, 3, true}, Case{6, 3, true}, Case{9, 3, true}, Case{4, 3, false}, Case{5, 3, false},
                          Case{3, 0, false}, Case{7, 0, false}, Case{4, -2, true}, Case{5, -1, true}})
        EXPECT_EQ(rig.Tick(c.count, c.interval), c.offered) << c.count << " every " << c.interval;

    // With {2, 5} and interval 4, the listed counts match directly; past the last one the rule
    // repeats from it, giving 5 + 4 = 9 and 9 + 4 = 13. 7 is only 2 past the 5, and 3 lies between
    // listed counts, so neither is offered.
    for (const Case& c : {Case{2, 4, true}, Case{5, 4, true}, Case{9, 4, true}, Case{13, 4, true}, Case{7, 4, false},
                          Case{3, 4, false}})
        EXPECT_EQ(rig.Listed(c.count, {2, 5}, c.interval), c.offered) << c.count;
    EXPECT_TRUE(rig.Listed(5, {5}, 0)) << "interval 0: the last listed count only";
    EXPECT_FALSE(rig.Listed(6, {5}, 0));
    // With no last listed count the repeat starts at 0, so 8 is the second step of 4.
    EXPECT_TRUE(rig.Listed(8, {}, 4)) << "an empty list counts from zero";

    // An owner is never offered either prompt.
    rig.store->Buy("com.velmora.coins_small");
    // The same inputs were offered above, here and in the next line, so ownership alone turns the
    // answer around.
    EXPECT_FALSE(rig.Tick(3, 3));
    EXPECT_FALSE(rig.Listed(2, {2, 5}, 4));
}

TEST(RemoveAdsGrant, EveryPurchaseAndRestoreAddsOneAndAFailureKeepsTheInventory) {
    RemoveAdsRig rig;
    rig.store->Buy("com.velmora.coins_small");
    rig.store->Buy("com.velmora.pack_large");
    EXPECT_EQ(Owned(*rig.player), 2) << "unrelated products, no maximum count";
    // Looked up after two grants: both went into a single item whose amount grew, and NoCap is
    // what lets it grow past one.
    const auto item = (*rig.player->consumableData())[data::ConsumableItemNames::RemoveAds];
    ASSERT_TRUE(item);
    EXPECT_EQ(item->maxCount(), data::ConsumableItem::NoCap);
    rig.store->Restore("pelltide_501_removeads");
    EXPECT_EQ(Owned(*rig.player), 3);

    // With the service gone the store's events grant nothing more.
    auto other = std::make_shared<data::PlayerData>();
    { RemoveAds gone(other, rig.shown, nullptr, rig.store); }
    // The service above died at its closing brace, so its subscription must have ended with it, or
    // this event would reach a destroyed object. The rig's own service still listens, which is why
    // a separate player is checked.
    rig.store->Buy("com.velmora.coins_small");
    EXPECT_EQ(Owned(*other), 0);

    // A listener of the inventory that fails: logged, and the inventory is as it was.
    platform::LogCapture log;
    auto broken = std::make_shared<data::PlayerData>();
    auto refusing = broken->consumableData()->OnChanged().connect(
        [](data::ConsumableData&, const data::ConsumableData&) { throw std::runtime_error("disk full"); });
    // Without a store no event arrives, so the handlers are called directly. Nothing here catches
    // the listener's exception; it has to stop inside the handler.
    RemoveAds failing(broken, rig.shown, nullptr, nullptr);
    failing.OnPurchaseSuccess(nullptr, 1.0, "USD");
    // The logged line is the handler's prefix followed directly by the exception's own text, with
    // no space between.
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "Exception on RemoveAds OnPurchaseSuccess.disk full"), 1u);
    // The failed grant had to create the item first, so undoing it means removing the entry, not
    // leaving one with amount 0.
    EXPECT_TRUE(broken->consumableData()->ConsumableItems.empty());
    // Pushed straight into the list, which raises no change event; going through a raising path
    // would throw from the refusing listener.
    broken->consumableData()->ConsumableItems.push_back(
        std::make_shared<data::ConsumableItem>(data::ConsumableItemNames::RemoveAds, 4));
    // The other rollback case: the item already exists, so the amount must return to 4 rather than
    // the entry vanish.
    failing.OnRestoreSuccess(nullptr, "x", false);
    EXPECT_EQ(log.count(platform::LogLevel::Exception, "Exception on RemoveAds OnRestoreSuccess.disk full"), 1u);
    EXPECT_EQ(Owned(*broken), 4);
}

// --- the record and the save as the running game binds them ---

struct InstalledRig {
    // Declared first and so destroyed last, after the container and everything in it that may use
    // the folder.
    TempDataFolder folder;
    platform::FrameLoop frames;
    platform::FrameTasks timers{frames};
    std::string shipped =
        R"({"version": 2, "showRemoveAdsOnInterstitialShownCounts": [3], "showAfterEveryXInterstitialShown": 6})";
    // The lambda captures this and reads shipped when asked, so a rig must stay where it was
    // built. Paths other than "RemoveAds" give a null asset.
    platform::ScopedResources resources{platform::ResourcesInfo{[this](const std::string& path) {
        if (path == "RemoveAds") return std::make_shared<platform::TextAsset>(shipped);
        return std::shared_ptr<platform::TextAsset>();
    }}};
    std::shared_ptr<FakeRemoteConfig> remote = std::make_shared<FakeRemoteConfig>();
    std::shared_ptr<data::PlayerData> player = std::make_shared<data::PlayerData>();
    std::shared_ptr<GrantingStore> store = std::make_shared<GrantingStore>();
    std::unique_ptr<platform::DiContainer> container;

    // Each call is one launch of the game. The folder, player and store belong to the rig and
    // carry over; the container and the interstitial counter are new.
    void Start() {
        container = std::make_unique<platform::DiContainer>();
        container->bindInstance<ombrix::config::IRemoteConfig>(remote);
        // An aliasing pointer with an empty owner: the container can use timers but never deletes
        // it. That holds only while the rig outlives the container, which is the last member and
        // so goes first.
        container->bindInstance(std::shared_ptr<platform::FrameTasks>(std::shared_ptr<void>{}, &timers));
        container->bindInstance(player);
        container->bindInstance<loop::InterstitialShownModel>(std::make_shared<CountedInterstitials>());
        container->bindInstance<ombrix::store::IAPStore>(store);
        RemoveAdsInitializerInstaller installer;
        container->install(installer);
        // Comes after every binding and the installer, so whatever starts here can resolve all it
        // needs.
        container->start();
    }
    bool SaveExists() const { return std::filesystem::exists(folder.path() / "PD" / "rva.json"); }
};

TEST(RemoveAdsInstalled, TheServiceSharesTheRecordAndTheSaveWaitsForItsFirstChange) {
    InstalledRig rig;
    // A first run caches the remote record of version 3.
    rig.remote->strings["RemoveAds"] =
        R"({"version": 3, "showRemoveAdsOnInterstitialShownCounts": [1], "showAfterEveryXInterstitialShown": 1})";
    rig.Start();
    // The fetch completes only now, after the start. Version 3 beats the shipped version 2, so the
    // interval becomes 1 instead of 6.
    rig.remote->finish(true);
    EXPECT_EQ(rig.container->resolve<loop::RemoveAds>()->GetRemoveAdsRemoteData().showAfterEveryXInterstitialShown, 1);
    // Ends the first run before the next remote is put in place. What it cached must survive
    // without the container.
    rig.container.reset();

    // The next one is served the same version with other values: the cached record stays.
    rig.remote = std::make_shared<FakeRemoteConfig>();
    rig.remote->strings["RemoveAds"] =
        R"({"version": 3, "showRemoveAdsOnInterstitialShownCounts": [2], "showAfterEveryXInterstitialShown": 7})";
    rig.Start();
    rig.remote->finish(true);
    const auto removeAds = rig.container->resolve<loop::RemoveAds>();
    auto& record = removeAds->GetRemoveAdsRemoteData();
    EXPECT_EQ(record.showAfterEveryXInterstitialShown, 1) << "a remote record of the same version is not taken";
    const auto initializer = rig.container->resolve<RemoveAdsInitializer>();
    ASSERT_TRUE(initializer->CurrentData());
    // Compares addresses, not values: equal copies would pass a value check and still drift apart
    // after a change.
    EXPECT_EQ(&record, initializer->CurrentData().get()) << "every reader changes the one record";

    rig.store->Buy("com.velmora.coins_small");
    EXPECT_EQ(Owned(*rig.player), 1) << "the running service hears the store";

    const auto model = rig.container->resolve<RemoveAdsDataModel>();
    // The port type and the concrete type must lead to one object, or a change made through one
    // would be missed by readers of the other.
    EXPECT_EQ(rig.container->resolve<loop::RemoveAdsDataModel>().get(), model.get());
    EXPECT_EQ(model->CampaignIndex(), 0);
    EXPECT_FALSE(model->IsDateTimeCreated());
    EXPECT_FALSE(rig.SaveExists()) << "no file before the first change";
    // The setter alone writes the file; no separate save call or frame is needed.
    model->SetFirstTimePopupShown(true);
    EXPECT_TRUE(rig.SaveExists());
}

// --- the campaign's stages ---

platform::DateTime DecemberUtc(int day, int hour = 0, int second = 0) {
    // The Utc kind keeps the epoch seconds expected below independent of the machine's time zone.
    return platform::DateTime(2026, 12, day, hour, 0, second, platform::DateTimeKind::Utc);
}

// The two clocks stand 19 days apart, so the saved start time shows which of them the controller
// read.
struct StageRig {
    platform::LogCapture log;
    std::shared_ptr<data::CoreDataModel> core = std::make_shared<data::CoreDataModel>();
    std::shared_ptr<RemoveAdsDataModel> model = std::make_shared<RemoveAdsDataModel>();
    std::shared_ptr<SettableUtcClock> game = std::make_shared<SettableUtcClock>(DecemberUtc(1));
    std::shared_ptr<SettableUtcClock> device = std::make_shared<SettableUtcClock>(DecemberUtc(20));
    // A fresh controller is a new run: it knows only what the model saved.
    std::unique_ptr<RemoveAdsCampaignController> Run() {
        auto made = std::make_unique<RemoveAdsCampaignController>(core, model, game, device);
        made->StartActions();
        // The countdown is touched only once a start is recorded and before the last stage.
        // SetTimer comes first because it opens or resumes the stage that CalculateTimer then
        // measures.
        if (!model->IsFinalRemoveAdsPopup() && model->IsDateTimeCreated()) {
            made->SetTimer();
            made->CalculateTimer();
        }
        return made;
    }
};

TEST(RemoveAdsStages, TheFirstStartRecordsStageMinusOneAndTheFirstTimerOpensStageZero) {
    StageRig rig;
    // Built by hand rather than through Run, so the state between StartActions and SetTimer can be
    // seen.
    RemoveAdsCampaignController campaign(rig.core, rig.model, rig.game, rig.device);
    campaign.StartActions();
    EXPECT_EQ(rig.model->CampaignIndex(), -1);
    EXPECT_TRUE(rig.model->IsDateTimeCreated());
    EXPECT_FALSE(rig.model->IsCurrentTimerStarted());
    // Midnight UTC on 1 December 2026 in epoch seconds, kept as text. The end checked below is
    // 432000 seconds, five days, later.
    EXPECT_EQ(rig.model->FirstTimeRemoveAdsInit(), "1796083200");
    EXPECT_EQ(rig.log.count(platform::LogLevel::Info, "RemoveAds || DateTime created"), 1u);
    campaign.StartActions();
    EXPECT_EQ(rig.log.count(platform::LogLevel::Info, "RemoveAds || DateTime created"), 1u) << "once";

    campaign.SetTimer();
    EXPECT_EQ(rig.model->CampaignIndex(), 0);
    EXPECT_EQ(campaign.TimeLeft, 432000);
    EXPECT_EQ(rig.model->NextRemoveAdsPopupTime(), "1796515200");
    rig.game->present = DecemberUtc(1, 0, 1);
    campaign.CalculateTimer();
    EXPECT_EQ(campaign.TimeLeft, 431999);
    EXPECT_TRUE(rig.model->IsCurrentTimerStarted());
}

TEST(RemoveAdsStages, ARestartResumesAndAStageThatEndedWhileClosedGivesWayToTheNext) {
    StageRig rig;
    rig.Run();
    // Only the index moves; the saved end stays at 6 December, so stage 1 takes over stage 0's
    // countdown.
    rig.model->SetCampaignIndex(1);
    // Stage 1 began on the 1st; on the 4th two days are left.
    rig.game->present = DecemberUtc(4);
    auto resumed = rig.Run();
    EXPECT_EQ(rig.model->CampaignIndex(), 1) << "a running stage does not advance";
    EXPECT_EQ(resumed->TimeLeft, 172800);

    // Closed past its end: the saved countdown still runs and reads negative.
    rig.game->present = DecemberUtc(7);
    auto late = std::make_unique<RemoveAdsCampaignController>(rig.core, rig.model, rig.game, rig.device);
    late->StartActions();
    // The started flag is still set, so this resumes instead of advancing: 6 December minus 7
    // December is -86400 seconds.
    late->SetTimer();
    EXPECT_EQ(late->TimeLeft, -86400);
    EXPECT_TRUE(rig.model->IsCurrentTimerStarted());
    // Notices the run-out and clears the started flag. Only then does the next SetTimer advance,
    // so the order of these calls decides the stage.
    late->CalculateTimer();
    EXPECT_FALSE(rig.model->IsCurrentTimerStarted());
    late->SetTimer();
    EXPECT_EQ(rig.model->CampaignIndex(), 2);
    // Counted from the old end on the 6th, only 345600 seconds would be left on the 7th.
    EXPECT_EQ(late->TimeLeft, 432000) << "the next stage runs from now";

    // A hand-edited end counts as over, never as a crash.
    rig.model->SetNextRemoveAdsPopupTime("soon");
    auto edited = rig.Run();
    // Unreadable text gives zero seconds left, and the whole run logs the error just once.
    EXPECT_EQ(edited->TimeLeft, 0);
    EXPECT_EQ(rig.log.count(platform::LogLevel::Error, "unreadable stage end"), 1u);
}

TEST(RemoveAdsStages, TheLastStageStaysAndTheTestActionsKeepTheCountdownsEnd) {
    StageRig rig;
    auto campaign = rig.Run();
    const std::string end = rig.model->NextRemoveAdsPopupTime();
    // The popup numbers start at 1 and the stage indexes at 0, so popup 3 is index 2.
    campaign->TestPopup3();
    EXPECT_EQ(rig.model->CampaignIndex(), 2);
    EXPECT_EQ(rig.model->NextRemoveAdsPopupTime(), end);
    EXPECT_TRUE(rig.model->IsCurrentTimerStarted());

    campaign->TestPopup4();
    const int64_t left = campaign->TimeLeft;
    // Far past the saved end. On index 3 neither call below recomputes the time or clears the
    // flag, so TimeLeft keeps its value.
    rig.game->present = DecemberUtc(30);
    campaign->CalculateTimer();
    campaign->SetTimer();
    EXPECT_EQ(rig.model->CampaignIndex(), 3);
    EXPECT_EQ(campaign->TimeLeft, left);
    EXPECT_TRUE(rig.model->IsCurrentTimerStarted());

    // A test user's stages follow the device's clock.
    StageRig tester;
    // Must precede Run, because the start time is recorded once and a later switch of clocks would
    // not rewrite it.
    tester.core->SetIsTestUser(true);
    tester.Run();
    EXPECT_EQ(tester.model->FirstTimeRemoveAdsInit(), "1797724800");
}

}  // namespace
}  // namespace velmora_test
