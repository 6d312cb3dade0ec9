// The purchase service over the recorded store, with the granting handler and the purchase
// analytics beside it as the game binds them: start-up, prices, purchases and failures, the
// grant of each delivery exactly once, and the deliveries the game did not start.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "analytics/purchase/IAPAnalyticsEventHandler.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/signals/GameSignals.h"
#include "platform/base/Log.h"
#include "platform/content/ContentStore.h"
#include "platform/di/SignalBus.h"
#include "platform/json/Json.h"
#include "platform/loop/FrameLoop.h"
#include "platform/services/StoreLibrary.h"
#include "platform/task/FrameTasks.h"
#include "store/purchase/IAPController.h"
#include "store/purchase/IAPProductCatalog.h"
#include "store/purchase/IAPProductHelper.h"
#include "store/purchase/IAPSuccessEventHandler.h"
#include "store/purchase/IReceiptValidator.h"
#include "store/purchase/PurchaseLedger.h"
#include "store/purchase/UnfinishedPurchases.h"
#include "tests/support/RecordingAnalyticsEvent.h"
#include "tests/support/TempDataFolder.h"

namespace velmora_test {
namespace {

namespace store = ombrix::store;
namespace services = platform::services;
using ombrix::data::ConsumableData;
using ombrix::data::ConsumableItem;

// One key signs the recorded store's receipts and checks them in the validator. A delivery passes
// only when both sides use it, which is why the forged cases sign with another text.
constexpr const char* Key = "test-receipt-key";

// Builds new item objects on every call and keeps the order of the list, so two packages made from
// the same values share nothing. An empty list gives an empty package, not a null one.
std::shared_ptr<ConsumableData> Package(std::vector<std::pair<std::string, int64_t>> items) {
    auto package = std::make_shared<ConsumableData>();
    for (const auto& [name, amount] : items)
        package->ConsumableItems.push_back(std::make_shared<ConsumableItem>(name, amount));
    return package;
}

// The template argument is the product class. The product's kind is not set here, so it is
// whatever that class gives itself. The package is held by pointer, not copied.
template <class Kind>
std::shared_ptr<store::IAPProduct> Make(std::string id, float price, std::shared_ptr<ConsumableData> package,
                                        int type = 0) {
    auto product = std::make_shared<Kind>();
    product->ProductID = std::move(id);
    product->DefaultPrice = price;
    product->ProductType = type;
    product->ConsumableDataPackage = std::move(package);
    return product;
}

// The constructor prepares only the catalog and the inventories, so a test can still change them
// before Compose. Calling Compose a second time plays a restart of the game: the store, the
// service and the handlers are new, while the player, the ledger, the buyer flag and the files in
// the folder carry over.
struct Purchases : ::testing::Test {
    Purchases() {
        catalog->Add(Make<store::PelltideBlastIAPPackageProductSO>(
            "pack_small", 4.99f, Package({{"VirtualCurrency", 500}, {"UnlimitedEnergy", 3600}})));
        catalog->Add(Make<store::PelltideBlastIAPSingleProductSO>("coins", 1.99f, Package({{"VirtualCurrency", 400}})));
        catalog->Add(Make<store::PelltideBlastIAPSingleProductSO>("remove_ads", 3.99f, Package({{"RemoveAds", 1}}), 1));
        // Package runs once for each inventory, so a grant to the player cannot change the shown
        // counters through a shared item. All three names are present because an inventory that
        // lacks an item refuses a package containing it.
        for (auto* inventory : {player.get(), shown.get()})
            inventory->SetConsumableData(Package({{"VirtualCurrency", 100}, {"UnlimitedEnergy", 0}, {"RemoveAds", 0}}));
    }

    // The service and its handlers in the order the store's installer makes them.
    void Compose(services::RecordedStore::Mode mode = services::RecordedStore::Mode::Approve) {
        services::RecordedStore::Script script;
        script.mode = mode;
        script.receiptKey = Key;
        // The file outlives the store object: transactions left unfinished by one Compose are read
        // back by the next and delivered again.
        recorded = std::make_shared<services::RecordedStore>(script, &tasks, folder.path() / "pending.json");
        // The unfinished purchases get a file of their own in the same folder, so the package that
        // belongs to an open transaction is still known after a restart.
        service = std::make_shared<store::IAPController>(
            nullptr, catalog, player,
            store::IAPController::Store{
                recorded, std::make_shared<store::LocalReceiptValidator>(Key), ledger,
                std::make_shared<store::UnfinishedPurchases>(folder.path() / "unfinished.json")},
            tasks);
        // Made before the granting handler, and the order matters: both listen for the same
        // success, and this one reads the buyer flag that the other sets. The other way round, a
        // first purchase would be reported as a repeated one.
        analytics =
            std::make_shared<ombanalytics::IAPAnalyticsEventHandler>(firebase, service, appsFlyer, nullptr, core);
        // Connected before the recorders below, so the grant is over by the time a success is
        // written to events. That is why "earned InApp" comes before "success" in the expected
        // lists.
        granting = std::make_shared<store::IAPSuccessEventHandler>(player, shown, core, service, carrier, appsFlyer,
                                                                   bus, ledger);
        started = service->OnPurchaseStartAction.connect([this] { events.push_back("start"); });
        succeeded = service->OnPurchaseSucceededAction.connect(
            [this](const store::ProductPtr& product, double price, const std::string& code) {
                // std::to_string prints a double with six decimals, so 4.99 appears as "4.990000"
                // in the expected texts.
                events.push_back("success " + product->ProductID + " " + std::to_string(price) + " " + code);
                lastSold = product;
            });
        failed =
            service->OnPurchaseFailedAction.connect([this](const store::ProductPtr&, const std::string& why,
                                                           const std::string&) { events.push_back("failed " + why); });
        restored = service->OnRestoreSucceeded.connect(
            [this](const store::IAPStore::PackagePtr&, const std::string& id, bool autoRestore) {
                events.push_back("restore " + id + (autoRestore ? " auto" : ""));
            });
        bus->DeclareSignal<ombrix::signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>();
        // The grant raises this signal for a purchase and for a restored delivery alike, so
        // "earned InApp" alone does not tell which road was taken; the "success" or "restore"
        // entry after it does.
        earned = bus->Subscribe<ombrix::signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency>(
            [this](const ombrix::signals::IAnalyticVirtualCurrencyEvent::EarnVirtualCurrency& signal) {
                events.push_back("earned " + signal.Source);
            });
    }
    void Start() {
        // Kept in the fixture so that the task outlives this call and the frames that complete it.
        task = service->InitializeAsync();
        // Stops at the first frame on which the service is ready. The limit of five frames turns a
        // start that never finishes into a failed check and not an endless loop.
        for (int frame = 0; frame < 5 && !service->IsInitialized(); ++frame) loop.step(0.02f);
        ASSERT_TRUE(service->IsInitialized());
    }
    // Needs an inventory that holds the currency item, since the result of the lookup is
    // dereferenced. Tests that remove the item put it back before they call this.
    int64_t Coins(const ombrix::data::PlayerData& data) const {
        return (*data.consumableData())["VirtualCurrency"]->amount();
    }
    // The last purchase event's first-purchase mark.
    int64_t FirstTimePurchase() const {
        // Walks from the newest event to the oldest, so with several purchases the latest mark
        // wins. Events without number parameters are passed over.
        for (auto sent = firebase->sent().rbegin(); sent != firebase->sent().rend(); ++sent)
            if (sent->longParameters)
                for (const auto& [name, value] : *sent->longParameters)
                    if (name == "FirstTimePurchase") return value;
        // Distinct from 0 and 1, so a purchase event that was never sent cannot pass for a
        // repeated purchase.
        return -1;
    }
    // Counts in the second recorder only; what goes to the firebase recorder is read by
    // FirstTimePurchase.
    size_t Sent(const std::string& name) const {
        size_t count = 0;
        for (const auto& sent : appsFlyer->sent()) count += sent.eventName == name;
        return count;
    }

    // Declared first, so it is destroyed last, after the stores that keep their files in it.
    TempDataFolder folder;
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    // Built on the loop, so work scheduled through it advances only when a test steps a frame.
    platform::FrameTasks tasks{loop};
    std::shared_ptr<store::PelltideBlastIAPProductCatalog> catalog =
        std::make_shared<store::PelltideBlastIAPProductCatalog>();
    // The inventory that grants are booked to, together with the ids of granted transactions. The
    // shown inventory beside it is what the counters display, and it may lag behind until a
    // popup's flight.
    std::shared_ptr<ombrix::data::PlayerData> player = std::make_shared<ombrix::data::PlayerData>();
    std::shared_ptr<ombrix::data::PlayerData> shown = std::make_shared<ombrix::data::PlayerData>();
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<store::IAPSuccessEventHandler::Carrier> carrier =
        std::make_shared<store::IAPSuccessEventHandler::Carrier>();
    std::shared_ptr<RecordingAnalyticsEvent> firebase = std::make_shared<RecordingAnalyticsEvent>();
    std::shared_ptr<RecordingAnalyticsEvent> appsFlyer = std::make_shared<RecordingAnalyticsEvent>();
    std::shared_ptr<platform::SignalBus> bus = std::make_shared<platform::SignalBus>();
    // Initialised from the player, so it has to be declared after it. The service and the granting
    // handler share this one ledger, also across a second Compose, and so agree on which
    // transactions were granted.
    std::shared_ptr<store::PurchaseLedger> ledger = std::make_shared<store::PurchaseLedger>(player, nullptr);
    std::shared_ptr<services::RecordedStore> recorded;
    std::shared_ptr<store::IAPController> service;
    std::shared_ptr<ombanalytics::IAPAnalyticsEventHandler> analytics;
    std::shared_ptr<store::IAPSuccessEventHandler> granting;
    platform::Task<> task;
    std::vector<std::string> events;
    // The product object raised with the last success. It need not be the catalog's own: a
    // purchase with its own package raises a product carrying that package.
    store::ProductPtr lastSold;
    platform::Connection started, succeeded, failed, restored;
    platform::SignalSubscription earned;
};

TEST_F(Purchases, StartUpSkipsAnEmptyIdSharesOneTaskAndAwaitsNothingElse) {
    // Replaced before Compose, because the service is handed the pointer when it is built.
    catalog = std::make_shared<store::PelltideBlastIAPProductCatalog>();
    catalog->Add(Make<store::PelltideBlastIAPPackageProductSO>("first", 1.0f, Package({})));
    // The skipped entry has index 1, counted from zero, and the log names it "ITEM #1".
    catalog->Add(Make<store::PelltideBlastIAPPackageProductSO>("", 1.0f, Package({})));
    catalog->Add(Make<store::PelltideBlastIAPSingleProductSO>("third", 1.0f, Package({}), 1));
    catalog->Add(Make<store::PelltideBlastIAPSingleProductSO>("fourth", 1.0f, Package({}), 2));
    Compose(services::RecordedStore::Mode::Hold);
    platform::LogCapture log;
    // The store answers late: both calls before it get the one start.
    recorded->SetMode(services::RecordedStore::Mode::None);
    // Two calls before the store has answered must give the same task; a second start would
    // configure the store twice.
    const auto first = service->InitializeAsync();
    EXPECT_TRUE(service->InitializeAsync() == first);
    loop.step(0.02f);
    EXPECT_TRUE(service->InitializeAsync() == first);
    EXPECT_EQ(log.countAny("ProductID IS NOT SPECIFIED FOR ITEM #1!"), 1u);
    EXPECT_EQ(log.countAny("Purchaser Initialization Failed. Error: PurchasingUnavailable."), 1u);
    // Three of the four products reach the store, in catalog order and with their type numbers, so
    // the empty id shifts "third" to index 1.
    const auto configured = recorded->Record().calls("initialize").at(0)["products"];
    ASSERT_EQ(configured.size(), 3u);
    EXPECT_EQ(configured[0]["id"], "first");
    EXPECT_EQ(configured[1]["id"], "third");
    EXPECT_EQ(configured[1]["type"], 1);
    EXPECT_EQ(configured[2]["type"], 2);
    EXPECT_FALSE(service->IsInitialized());
    // Plays the store's late answer by calling the listener directly. The earlier failure was only
    // logged and left the shared task open, so this answer can still complete it.
    service->OnInitialized();
    loop.step(0.02f);
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_TRUE(first.isCompleted());
    // Once the service is ready a call no longer returns the shared start but a task of its own
    // that is already complete, so a late caller waits for no frame.
    const auto after = service->InitializeAsync();
    EXPECT_TRUE(after.isCompleted());
    EXPECT_FALSE(after == first);
}

TEST_F(Purchases, ALateStoreInitialisesByItselfAfterItsBackOff) {
    // Composed by hand, because Compose has no switch for late initialisation. There are no
    // handlers and no recorders, so only the start itself is under test.
    services::RecordedStore::Script script;
    script.mode = services::RecordedStore::Mode::Approve;
    script.lateInitialisation = true;
    script.lateSeconds = 2.0;
    recorded = std::make_shared<services::RecordedStore>(script, &tasks, folder.path() / "pending.json");
    service = std::make_shared<store::IAPController>(
        nullptr, catalog, player,
        store::IAPController::Store{recorded, std::make_shared<store::LocalReceiptValidator>(Key), ledger,
                                    std::make_shared<store::UnfinishedPurchases>(folder.path() / "unfinished.json")},
        tasks);
    platform::LogCapture log;
    const auto start = service->InitializeAsync();
    // 90 frames of 0.02 s stay below the 2.0 s delay.
    for (int frame = 0; frame < 90; ++frame) loop.step(0.02f);  // 1.8 s
    EXPECT_FALSE(service->IsInitialized());
    EXPECT_EQ(log.countAny("Purchaser Initialization Failed. Error: PurchasingUnavailable. Message: "), 1u);
    // 15 more frames add 0.3 s, which makes 2.1 s and passes the delay. The margin on both sides
    // keeps rounding in the frame times from deciding the result.
    for (int frame = 0; frame < 15; ++frame) loop.step(0.02f);
    EXPECT_TRUE(service->IsInitialized());
    EXPECT_TRUE(start.isCompleted());
    EXPECT_EQ(recorded->Record().count("initialize"), 1u) << "the service adds no retry of its own";
}

TEST_F(Purchases, PriceTextsAndDefaultPrices) {
    struct Case {
        double price;
        const char* code;
        const char* text;
    };
    // A whole amount is written without decimals and any other with two, so 5 gives "5" and 0.5
    // gives "0.50". The currency code follows the number and the rule does not depend on it.
    for (const Case& c : {Case{4.99, "USD", "4.99 USD"}, Case{5, "EUR", "5 EUR"}, Case{0.5, "GBP", "0.50 GBP"},
                          Case{100, "JPY", "100 JPY"}})
        EXPECT_EQ(store::FormatProductPrice(c.price, c.code), c.text);
    Compose();
    Start();
    // The catalog's default for coins is 1.99, yet the text says 4.99: once the store has
    // answered, its price is the one shown. The default is reached only through
    // GetProductDefaultPrice.
    EXPECT_EQ(service->GetProductPriceString(*catalog->GetProductFromID("coins")), "4.99 USD");
    EXPECT_EQ(service->GetProductCurrencySymbol(*catalog->GetProductFromID("coins")), "$");
    // A starting value that matches neither result, so both the hit and the miss below prove that
    // the out parameter was written.
    float price = 7.0f;
    EXPECT_TRUE(service->GetProductDefaultPrice("remove_ads", price));
    EXPECT_FLOAT_EQ(price, 3.99f);
    platform::LogCapture log;
    // An unknown id is logged and reported as false, and the price is reset to 0, so the 3.99 of
    // the call before cannot linger.
    EXPECT_FALSE(service->GetProductDefaultPrice("no_such", price));
    EXPECT_EQ(price, 0.0f);
    EXPECT_EQ(log.countAny("GetProductDefaultPrice exception with no_such''"), 1u);
}

TEST_F(Purchases, ABoughtPackageIsGrantedOnceAndTheFirstPurchaseMakesABuyer) {
    Compose();
    Start();
    platform::LogCapture log;
    // In Approve mode the whole purchase runs inside this call, from the start signal through
    // validation and grant to the store's finish, so no frame is stepped before the checks.
    service->OnPurchaseClicked(catalog->GetProductFromID("pack_small"));
    EXPECT_EQ(events, (std::vector<std::string>{"start", "earned InApp", "success pack_small 4.990000 USD"}));
    // 100 at the start and 500 from the package.
    EXPECT_EQ(Coins(*player), 600);
    EXPECT_EQ(Coins(*shown), 100) << "a purchase reaches the counters by its popup's flight";
    EXPECT_EQ(log.countAny("Added data package successfully."), 1u);
    // The granting handler leaves the package here for the complete popup to show.
    ASSERT_TRUE(carrier->Data);
    EXPECT_EQ((*carrier->Data)["UnlimitedEnergy"]->amount(), 3600);
    EXPECT_TRUE(core->isBuyer());
    EXPECT_EQ(Sent("UniqueBuyer"), 1u);
    // The buyer event is the last one this recorder received, so its parameters are read from the
    // end of the list.
    EXPECT_EQ(appsFlyer->sent().back().parameters,
              (RecordingAnalyticsEvent::EventListsData::TextList{{"DefaultValue", "1"}}));
    EXPECT_TRUE(recorded->Pending().empty()) << "finished once the grant is saved";
    ASSERT_EQ(player->storeTransactions().size(), 1u);
    EXPECT_EQ(FirstTimePurchase(), 1) << "the analytics read the flag before the grant set it";

    // Cleared so that the count at the end covers the second purchase alone: start, earned and
    // success.
    events.clear();
    service->OnPurchaseClicked(catalog->GetProductFromID("coins"));
    // 600 after the package and 400 from the coins product.
    EXPECT_EQ(Coins(*player), 1000);
    EXPECT_EQ(Sent("UniqueBuyer"), 1u) << "only the first purchase";
    EXPECT_EQ(FirstTimePurchase(), 0);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(Purchases, APurchaseWithItsOwnPackageGrantsThatPackageAndTheCatalogKeepsItsOwn) {
    Compose();
    Start();
    // The id selects the product while the package passed in replaces the contents, which is how
    // an offer sells a catalog id with other goods.
    service->OnPurchaseClicked("coins", Package({{"VirtualCurrency", 50}, {"UnlimitedEnergy", 900}}));
    ASSERT_TRUE(lastSold);
    EXPECT_EQ((*lastSold->ConsumableDataPackage)["UnlimitedEnergy"]->amount(), 900);
    // 100 and the 50 of the passed package; the catalog's own 400 would have given 500.
    EXPECT_EQ(Coins(*player), 150);
    // The catalog's product must come through unchanged, or the next ordinary purchase of coins
    // would grant the offer's package.
    EXPECT_EQ((*catalog->GetProductFromID("coins")->ConsumableDataPackage)["VirtualCurrency"]->amount(), 400);
    EXPECT_EQ((*carrier->Data)["VirtualCurrency"]->amount(), 50);

    events.clear();
    platform::LogCapture log;
    // An id the catalog does not know stops before the start signal, so no processing popup could
    // open for it, and the store's record still holds just the one purchase from above.
    service->OnPurchaseClicked("offer_unknown", Package({{"VirtualCurrency", 50}}));
    EXPECT_EQ(log.countAny("OnPurchaseClicked exception with offer_unknown''"), 1u);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(recorded->Record().calls("purchase").size(), 1u);
}

TEST_F(Purchases, CancelledAndDeclinedPurchasesFailWithTheirReasonsAndGrantNothing) {
    for (const auto& [mode, reason] : {std::pair{services::RecordedStore::Mode::Cancel, "UserCancelled"},
                                       std::pair{services::RecordedStore::Mode::Decline, "PaymentDeclined"}}) {
        events.clear();
        // Each round builds a new store with its own mode over the same player, so 100 coins after
        // both rounds show that neither granted anything.
        Compose(mode);
        Start();
        service->OnPurchaseClicked(catalog->GetProductFromID("coins"));
        EXPECT_EQ(events, (std::vector<std::string>{"start", std::string("failed ") + reason}));
        EXPECT_EQ(Coins(*player), 100);
        EXPECT_FALSE(core->isBuyer());
    }
}

TEST_F(Purchases, AFailureTheStoreDescribesIsLoggedWithItsProductAndRaisedWithTheStoresWords) {
    platform::LogCapture log;
    // Hold leaves the purchase open, so the failure can be handed in by the test with a
    // description of its own.
    Compose(services::RecordedStore::Mode::Hold);
    Start();
    const auto coins = catalog->GetProductFromID("coins");
    service->OnPurchaseClicked(coins);
    store::ProductPtr failedProduct;
    std::string receipt;
    auto heard = service->OnPurchaseFailedAction.connect(
        [&](const store::ProductPtr& product, const std::string&, const std::string& text) {
            failedProduct = product;
            receipt = text;
        });
    services::StoreProduct product;
    product.id = "coins";
    product.receipt = "receipt-of-coins";
    // Called through the listener interface, as the store does it, so the service has to find its
    // product again from the id alone.
    services::StoreListener& listener = *service;
    listener.OnPurchaseFailed(product, services::PurchaseFailureDescription{
                                           "coins", services::PurchaseFailureReason::PaymentDeclined, "Card declined"});
    // The reason raised is the store's message and not the name of the enumerator, unlike a
    // failure that comes without a description. The log line below carries both.
    EXPECT_EQ(events, (std::vector<std::string>{"start", "failed Card declined"}));
    // Compares pointers: the listener is given the catalog's own product, not a copy built from
    // the store's data.
    EXPECT_EQ(failedProduct, coins);
    // The third argument of the failure signal is the receipt, passed on unchanged.
    EXPECT_EQ(receipt, "receipt-of-coins");
    EXPECT_EQ(log.count(platform::LogLevel::Warning, "Purchaser Failed (PaymentDeclined) for coins: Card declined"),
              1u);
    EXPECT_EQ(Coins(*player), 100);
}

TEST_F(Purchases, ADeliveryTheGameDidNotStartTakesTheRestoreRoadEvenAfterAnotherPurchase) {
    Compose(services::RecordedStore::Mode::Hold);
    Start();
    // The player is buying coins when the store delivers a purchase made elsewhere.
    service->OnPurchaseClicked(catalog->GetProductFromID("coins"));
    platform::LogCapture log;
    // The receipt is properly signed, so the delivery differs from a normal one only in that the
    // game never asked for this product. It must neither raise a success nor use up the coins
    // purchase that is still open.
    recorded->DeliverExternal("pack_small", "elsewhere-1",
                              services::RecordedStore::SignedReceipt(Key, "pack_small", "elsewhere-1"));
    EXPECT_EQ(events, (std::vector<std::string>{"start", "earned InApp", "restore pack_small auto"}));
    // 100 and the package's 500. Both inventories take it, since no popup will fly the amount to
    // the counters later.
    EXPECT_EQ(Coins(*player), 600);
    EXPECT_EQ(Coins(*shown), 600) << "a delivery of the store's own shows at once";
    EXPECT_TRUE(core->isBuyer());
    // The restore sets the buyer flag but sends no buyer event, which belongs to a purchase made
    // in the game.
    EXPECT_EQ(Sent("UniqueBuyer"), 0u);
    EXPECT_FALSE(carrier->Data) << "no popup shows a restored package";
    EXPECT_EQ(log.countAny("Added data package from store automatically"), 1u);
    // The coins purchase is still the current one, and its success is its own.
    recorded->Approve();
    EXPECT_EQ(events.back(), "success coins 4.990000 USD");
    EXPECT_EQ(Coins(*player), 1000);
    EXPECT_EQ(Sent("UniqueBuyer"), 0u) << "the restore made the player a buyer";
}

TEST_F(Purchases, AForgedReceiptOrAGrantedTransactionGrantsNothing) {
    Compose(services::RecordedStore::Mode::Approve);
    Start();
    // Two ways for a receipt to fail. This one is signed with a different key; the next uses the
    // right key but was signed for coins while the delivery claims pack_small, so the product id
    // has to be part of what is checked.
    recorded->DeliverExternal("pack_small", "forged-1",
                              services::RecordedStore::SignedReceipt("not the key", "pack_small", "forged-1"));
    recorded->DeliverExternal("pack_small", "renamed-1",
                              services::RecordedStore::SignedReceipt(Key, "coins", "renamed-1"));
    EXPECT_EQ(events, (std::vector<std::string>{"failed SignatureInvalid", "failed SignatureInvalid"}));
    EXPECT_TRUE(recorded->Pending().empty()) << "a forged delivery is finished";

    // A real purchase puts its transaction id into the player's list, and that id is then
    // delivered a second time.
    service->OnPurchaseClicked(catalog->GetProductFromID("coins"));
    const auto transaction = player->storeTransactions().at(0);
    events.clear();
    // The receipt is valid, so only the ledger can stop this one. It passes in silence, with
    // neither a failure nor a restore, and the coins stay at 100 + 400 = 500. The store still gets
    // its finish, or it would deliver the transaction at every start.
    recorded->DeliverExternal("coins", transaction, services::RecordedStore::SignedReceipt(Key, "coins", transaction));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Coins(*player), 500);
    EXPECT_TRUE(recorded->Pending().empty());
}

TEST_F(Purchases, ARefusedGrantLeavesThePurchaseWithTheStore) {
    // An inventory without coins cannot take the package: the transaction is refused.
    player->SetConsumableData(Package({{"UnlimitedEnergy", 0}}));
    Compose();
    Start();
    // Starts with the opposite of the expected answer, so the check also fails if the signal never
    // comes.
    bool grantedAtSuccess = true;
    // Connected after Compose, so it runs behind the granting handler and asks at the point where
    // the answer is settled. The popup controller puts the same question on success.
    auto check = service->OnPurchaseSucceededAction.connect(
        [&](const store::ProductPtr&, double, const std::string&) { grantedAtSuccess = service->DeliveryGranted(); });
    service->OnPurchaseClicked(catalog->GetProductFromID("pack_small"));
    EXPECT_FALSE(grantedAtSuccess);
    // A payment without a grant must not be finished: the store's copy is what lets a later start
    // try again.
    EXPECT_EQ(recorded->Pending().size(), 1u) << "delivered again at the next start";
    EXPECT_TRUE(core->isBuyer()) << "the payment went through";
    EXPECT_EQ(Sent("UniqueBuyer"), 1u);
    // Nothing was granted, so there is no package for a complete popup to show.
    EXPECT_FALSE(carrier->Data);
}

TEST_F(Purchases, AnUnfinishedOfferMeetsItsOwnPackageAfterACatalogPurchaseAndARestart) {
    // An inventory without coins refuses the offer's grant; the store keeps the transaction.
    player->SetConsumableData(Package({{"UnlimitedEnergy", 0}}));
    Compose();
    Start();
    // Sold with 9000 coins in place of the catalog's 500, which makes it visible later whose
    // package was granted.
    service->OnPurchaseClicked("pack_small", Package({{"VirtualCurrency", 9000}}));
    ASSERT_EQ(recorded->Pending().size(), 1u);
    // Remembered so that the end of the test can find this very transaction among the granted
    // ones.
    const auto offer = recorded->Pending().front().transactionID;

    // The same product bought from the catalog, granted.
    player->SetConsumableData(Package({{"VirtualCurrency", 100}, {"UnlimitedEnergy", 0}, {"RemoveAds", 0}}));
    service->OnPurchaseClicked(catalog->GetProductFromID("pack_small"));
    EXPECT_EQ(Coins(*player), 600);
    // The catalog purchase was finished, and the one still pending is the offer. The second
    // purchase of the same product must not overwrite the package noted for the first.
    ASSERT_EQ(recorded->Pending().size(), 1u);

    // The next start: the store delivers the offer's transaction again.
    events.clear();
    // The new service knows the offer only from the two files: the open transaction from one and
    // its package from the other.
    Compose();
    Start();
    EXPECT_EQ(events, (std::vector<std::string>{"earned InApp", "restore pack_small auto"}));
    // 600 + 9000. Had the package been looked up by product id, the catalog's 500 would have given
    // 1100.
    EXPECT_EQ(Coins(*player), 9600) << "the offer's package, not the catalog's";
    EXPECT_TRUE(recorded->Pending().empty()) << "finished once granted";
    EXPECT_NE(std::find(player->storeTransactions().begin(), player->storeTransactions().end(), offer),
              player->storeTransactions().end());
}

TEST_F(Purchases, TwoUnfinishedOffersOfOneProductEachMeetTheirOwnPackage) {
    player->SetConsumableData(Package({{"UnlimitedEnergy", 0}}));
    Compose();
    Start();
    // Both purchases share one product id, so the noted packages can be told apart by transaction
    // only. An entry per product would keep just the later one.
    service->OnPurchaseClicked("pack_small", Package({{"VirtualCurrency", 9000}}));
    service->OnPurchaseClicked("pack_small", Package({{"VirtualCurrency", 70}, {"UnlimitedEnergy", 60}}));
    ASSERT_EQ(recorded->Pending().size(), 2u);

    player->SetConsumableData(Package({{"VirtualCurrency", 100}, {"UnlimitedEnergy", 0}, {"RemoveAds", 0}}));
    std::vector<int64_t> coinsAfter;
    Compose();
    // Connected between Compose and Start, because the store delivers its pending transactions
    // during the start; a later connection would miss them.
    auto watch =
        service->OnRestoreSucceeded.connect([&](const store::IAPStore::PackagePtr& package, const std::string&, bool) {
            coinsAfter.push_back((*package)["VirtualCurrency"]->amount());
        });
    Start();
    // The deliveries come in the order of purchase, each with the package it was sold with.
    EXPECT_EQ(coinsAfter, (std::vector<int64_t>{9000, 70}));
    // 100 + 9000 + 70.
    EXPECT_EQ(Coins(*player), 9170);
    // Only the second offer contains energy, so 60 shows that its package arrived whole and that
    // the catalog's 3600 was not used.
    EXPECT_EQ((*player->consumableData())["UnlimitedEnergy"]->amount(), 60);
    EXPECT_TRUE(recorded->Pending().empty());
}

TEST_F(Purchases, ADeliveryWithoutATransactionIdIsFinishedAndGrantsNothing) {
    Compose();
    Start();
    platform::LogCapture log;
    // The receipt is signed for the empty id and so passes the signature check; the missing id
    // alone stops the grant. Without an id the ledger could not recognise the delivery when it
    // came again.
    recorded->DeliverExternal("coins", "", services::RecordedStore::SignedReceipt(Key, "coins", ""));
    EXPECT_EQ(Coins(*player), 100);
    EXPECT_TRUE(recorded->Pending().empty()) << "finished, so it is not granted again at every start";
    EXPECT_EQ(log.count(platform::LogLevel::Error, "without a transaction id"), 1u);
    // The reason is "Unknown" and not "SignatureInvalid", which confirms that the receipt was not
    // what failed.
    EXPECT_EQ(events, (std::vector<std::string>{"failed Unknown"}));
}

TEST_F(Purchases, TheStoresTransactionIdsStayNewWhenItsFileIsLost) {
    Compose();
    Start();
    // Eight ids are now in the player's list. They are the ones a store that started counting
    // afresh would be in danger of using again.
    for (int bought = 0; bought < 8; ++bought) service->OnPurchaseClicked(catalog->GetProductFromID("coins"));
    ASSERT_EQ(Coins(*player), 100 + 8 * 400);
    // The store loses its own memory, while the player's list of granted transactions stays.
    std::filesystem::remove(folder.path() / "pending.json");

    Compose();
    Start();
    platform::LogCapture log;
    // A repeated id would be taken for a transaction already granted, and the player would pay
    // without getting coins. Three purchases after eight would fall among the old ids if the
    // numbering simply restarted.
    for (int bought = 0; bought < 3; ++bought) service->OnPurchaseClicked(catalog->GetProductFromID("coins"));
    // 100 + 11 × 400 = 4500, so each of the later purchases was granted as well.
    EXPECT_EQ(Coins(*player), 100 + 11 * 400);
    EXPECT_EQ(log.countAny("was granted before"), 0u);
    EXPECT_EQ(player->storeTransactions().size(), 11u);
}

TEST(Catalog, TheShippedCatalogReadsThroughItsAssetTypes) {
    const auto shipped = platform::ContentStore::shipped();
    ASSERT_TRUE(shipped);
    const auto catalog = store::PelltideBlastIAPProductCatalog::Load(*shipped);
    // A lower bound, so products can be added to the shipped catalog without touching this test.
    ASSERT_GE(catalog->ProductCatalog().size(), 5u);
    size_t packages = 0, singles = 0;
    for (const auto& product : catalog->ProductCatalog()) {
        EXPECT_FALSE(product->ProductID.empty());
        // The comparison adds 1 or 0. Both kinds have to occur, since a reader that mapped every
        // entry to one kind would pass the other checks of this loop.
        packages += product->Kind == store::IAPProductKind::Package;
        singles += product->Kind == store::IAPProductKind::Single;
    }
    EXPECT_GT(packages, 0u);
    EXPECT_GT(singles, 0u);
    const auto removeAds = catalog->GetProductFromID("pelltide_501_removeads");
    ASSERT_TRUE(removeAds);
    // The same type number the service hands to the store at start-up, here read from the shipped
    // entry.
    EXPECT_EQ(removeAds->ProductType, 1);
    // The offer popups sell these ids with the offer's package; their kind opens the offer
    // purchase-complete popup, and they stay out of the store screen's cards.
    for (const char* id : {"com.velmora.offer_traditional_t1", "com.velmora.offer_chooseone_t2_o1",
                           "com.velmora.offer_pickone_t4_o3", "com.velmora.offer_growing_t3_o2",
                           "com.velmora.offer_buyonegettwo_t1", "com.velmora.offer_enchantedpath_t4"}) {
        const auto offer = catalog->GetProductFromID(id);
        // Asserted before the pointer is used; the id in the message tells which entry is absent.
        ASSERT_TRUE(offer) << id;
        EXPECT_EQ(offer->Kind, store::IAPProductKind::LiveOpsOffer) << id;
        EXPECT_FALSE(offer->CanIAPProductPackageShownInStore) << id;
    }
}

TEST(Catalog, TheRunningPlatformsIdIsAndroidsAndABadProductIsLeftOut) {
    platform::LogCapture log;
    // Four entries, of which two are refused: the unknown kind "banner" and the package with the
    // negative amount. A refused entry costs one log line and does not stop the reading of those
    // after it.
    const auto catalog = store::PelltideBlastIAPProductCatalog::Read(platform::Json::parse(R"({"_productCatalog": [
        {"kind": "single", "_productID": {"ProductIdAndroid": "", "ProductIdAmazon": "amazon.coins", "ProductIdIOS": "ios.coins"},
         "ConsumableDataPackage": {"VirtualCurrency": 5}},
        {"kind": "banner", "_productID": {"ProductIdAndroid": "x"}},
        {"kind": "package", "_productID": {"ProductIdAndroid": "p"}, "ConsumableDataPackage": {"VirtualCurrency": -4}},
        {"kind": "package", "_productID": {"ProductIdAndroid": "android.pack"}, "_defaultPrice": 2.5}
    ]})"));
    // The empty Android id is no reason to refuse an entry here. Such a product stays in the
    // catalog and is skipped only when the service configures the store.
    ASSERT_EQ(catalog->ProductCatalog().size(), 2u);
    EXPECT_EQ(catalog->ProductCatalog()[0]->ProductID, "") << "never the Amazon id";
    // The entry says nothing about the store screen, so being shown there is the default.
    EXPECT_TRUE(catalog->ProductCatalog()[0]->CanIAPProductPackageShownInStore);
    // The last entry moves up to index 1, as refused entries leave no gap. It has no package in
    // its data and is accepted all the same.
    EXPECT_EQ(catalog->ProductCatalog()[1]->Kind, store::IAPProductKind::Package);
    EXPECT_EQ(log.countAny("PelltideBlastIAPProductCatalog | product #"), 2u);
}

TEST(Catalog, TheBattlePassKindIsAStoreProductShownInTheStore) {
    const auto catalog = store::PelltideBlastIAPProductCatalog::Read(platform::Json::parse(R"({"_productCatalog": [
        {"kind": "battlepass", "_productID": {"ProductIdAndroid": "com.velmora.battle_pass"}, "_defaultPrice": 9.99,
         "ConsumableDataPackage": {"VirtualCurrency": 500}}
    ]})"));
    ASSERT_EQ(catalog->ProductCatalog().size(), 1u) << "read, not refused";
    const auto& pass = catalog->ProductCatalog()[0];
    EXPECT_EQ(pass->ProductID, "com.velmora.battle_pass");
    // The kind text "battlepass" is known to the reader but has no product kind of its own, so it
    // maps to Other.
    EXPECT_EQ(pass->Kind, store::IAPProductKind::Other) << "neither a package card nor a one-item banner";
    EXPECT_FLOAT_EQ(pass->DefaultPrice, 9.99f);
    EXPECT_TRUE(pass->CanIAPProductPackageShownInStore);
    // Asserted because the next line dereferences the package.
    ASSERT_TRUE(pass->ConsumableDataPackage);
    EXPECT_EQ((*pass->ConsumableDataPackage)["VirtualCurrency"]->amount(), 500);
}

TEST(Catalog, CurrencySymbols) {
    // A fixed number, so a currency dropped from or added to the table by accident is noticed; a
    // deliberate change has to update it.
    EXPECT_EQ(store::IAPProductHelper::CurrencyCount(), 107u);
    // The yen and the yuan have separate symbols: U+FFE5, the full-width sign, and U+00A5. A code
    // that is not in the table comes back as it was given, and the lookup respects case, so "jpy"
    // is returned as "jpy" and not as the yen sign.
    for (const auto& [code, symbol] : std::vector<std::pair<std::string, std::string>>{{"JPY", "\uFFE5"},
                                                                                       {"CNY", "\u00A5"},
                                                                                       {"CHF", "CHF"},
                                                                                       {"SEK", "kr"},
                                                                                       {"USD", "$"},
                                                                                       {"XYZ", "XYZ"},
                                                                                       {"jpy", "jpy"}})
        EXPECT_EQ(store::IAPProductHelper::GetCurrencySymbol(code), symbol) << code;
    // The symbol ends in the right-to-left mark U+200F, which has no visible shape. It is easily
    // lost when the table is edited, and a comparison by eye would not show it.
    EXPECT_TRUE(store::IAPProductHelper::GetCurrencySymbol("SAR").ends_with("\u200F"));
}

}  // namespace
}  // namespace velmora_test
