// The growing and buy-one-get-two popups as the map builds them, over their kinds driven as the
// offer system drives them: what each step shows for the steps bought, what a locked step's buy
// does, and the free claim of the buy-one-get-two offer.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "economy/flights/InOutController.h"
#include "foundation/config/ConfigRecordFiles.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/PlayerData.h"
#include "foundation/utility/AppStateListeners.h"
#include "foundation/utility/SceneManagerEvents.h"
#include "offers/kinds/BuyOneGetTwoOffer.h"
#include "offers/kinds/ChooseOneOffer.h"
#include "offers/kinds/GrowingOffer.h"
#include "offers/kinds/OfferKindScreens.h"
#include "offers/kinds/PickOneBuyAllOffer.h"
#include "offers/views/BuyOneGetTwoViews.h"
#include "offers/views/ChooseOnePickOneViews.h"
#include "offers/views/GrowingViews.h"
#include "offers/views/OfferClaimActions.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/GridLayoutGroup.h"
#include "platform/canvas/UIText.h"
#include "store/screen/ContentControllers.h"
#include "tests/offers/OfferWorld.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
// Its own namespace: the offer tests share one translation unit.
namespace kind_views {
namespace {

using namespace ombrix::offers;

// The tier and order are both in the id, so a purchase names the package it came from: Product(1,
// 2) gives "velmora.view.t1.o2".
std::string Product(int tier, int order) {
    return "velmora.view.t" + std::to_string(tier) + ".o" + std::to_string(order);
}

// Builds the consumable part of a package by hand. A comma goes before each entry but the first,
// and an empty list still gives a valid empty array. Names are inserted unescaped, so they must
// hold no quotes or backslashes.
std::string Items(const std::vector<std::pair<std::string, int>>& items) {
    std::string list;
    for (const auto& [name, amount] : items)
        list += std::string(list.empty() ? "" : ",") + R"({"_name":")" + name + R"(","_amount":)" +
                std::to_string(amount) + "}";
    return R"({"ConsumableItems":[)" + list + "]}";
}

// Returns the open half of a record: the outer brace is not closed and the text ends in a comma,
// so the caller must append at least one member and the final brace. The window runs from December
// 2026 through January 2027, and the tests put the clock at 10 January 2027, inside it.
std::string Range() {
    return R"({"DateRange":[{"utcDateRange":{"_start":"2026-12-01 00:00:00","_end":"2027-01-31 00:00:00",)"
           R"("_isRepeating":false}}],"version":1,)";
}

// `count` packages per tier, each of (100 * tier + order) coins.
std::string ListRecord(const std::string& listName, int count) {
    // With fewer than a hundred packages the coin amount alone tells tier and order apart: tier 1,
    // order 1 holds 101 coins, while tier 2, order 1 holds 201. The tier-change test relies on
    // this.
    std::string tiers;
    for (int tier = 1; tier <= 4; ++tier) {
        std::string list;
        for (int order = 0; order < count; ++order)
            list += std::string(list.empty() ? "" : ",") + R"({"OffersBase":{"ProductID":{"ProductIdAndroid":")" +
                    Product(tier, order) + R"("},"DefaultPrice":1.99},"ConsumableData":)" +
                    Items({{"VirtualCurrency", 100 * tier + order}}) + "}";
        // Tier levels are written from 1, while the orders inside a tier count from 0.
        tiers += std::string(tiers.empty() ? "" : ",") + R"({"TierLevel":)" + std::to_string(tier) +
                 R"(,"OfferBase":{"OfferList":[)" + list + "]}}";
    }
    return Range() + R"(")" + listName + R"(":[)" + tiers + "]}";
}

std::string GrowingRecord() { return ListRecord("GrowingOfferTierList", 3); }

// Per tier the paid package and two free ones: 500 coins, then 2 boosters (tier 1); other tiers
// give other amounts so that the tier read shows.
std::string BuyOneGetTwoRecord() {
    // The paid package holds 900 coins in all four tiers, while the free ones scale with the tier.
    // A claim that wrongly read tier 2 would grant 1000 coins and 4 boosters instead of 500 and 2.
    std::string tiers;
    for (int tier = 1; tier <= 4; ++tier)
        tiers += std::string(tiers.empty() ? "" : ",") + R"({"TierLevel":)" + std::to_string(tier) +
                 R"(,"Offer":{"OffersBase":{"ProductID":{"ProductIdAndroid":")" + Product(tier, 0) +
                 R"("},"DefaultPrice":4.99},"ConsumableData":)" + Items({{"VirtualCurrency", 900}}) +
                 R"(},"FreeConsumableReward":[{"FreeConsumableData":)" + Items({{"VirtualCurrency", 500 * tier}}) +
                 R"(},{"FreeConsumableData":)" + Items({{"GPBooster1", 2 * tier}}) + "}]}";
    return Range() + R"("BuyOneGetTwoOfferList":[)" + tiers + "]}";
}

// Wires one offer kind from its four classes in the same way for each kind under test. The object
// has to outlive the reads a test makes through it, but the parts are shared pointers, so a popup
// can hold the controller as well.
template <class Controller, class Converter, class Provider, class FileProvider>
struct Kind {
    // Each part needs the one before it: the provider parses the record row, the converter reads
    // the provider, and the controller takes the converter together with the saved model of the
    // file provider.
    Kind(OfferWorld& world, OfferWorld::Run& run, const ombrix::config::ConfigRecordRow& row) {
        provider = std::make_shared<Provider>(ombrix::config::MakePathData(row));
        converter = std::make_shared<Converter>(provider, nullptr);
        file = std::make_shared<FileProvider>();
        controller =
            std::make_shared<Controller>(OfferControllerServices{run.tiers, world.clock, run.tutorials, world.core,
                                                                 run.offersData, run.notificationData},
                                         converter, file->Model);
        converter->ResetData();
        // Taken before Initialize and Reset, so it tells whether the clock lay inside the record's
        // date window when the kind was built. Tests assert it first, because a failed or undated
        // record would make their later checks meaningless.
        started = controller->IsActiveInDateRange();
        controller->Initialize(false);
        controller->Reset();
    }
    bool started = false;
    std::shared_ptr<Provider> provider;
    std::shared_ptr<Converter> converter;
    // Its Model is the same object the controller was given, so a test that writes progress into
    // it changes what the controller and the popup see.
    std::shared_ptr<FileProvider> file;
    std::shared_ptr<Controller> controller;
};

// A store that completes nothing: it notes what was asked for and leaves it to the test to report
// a purchase as succeeded through the controller.
class Store final : public ombrix::store::IAPStore {
public:
    // Purchases by product id are noted as that id, and purchases through a catalog product as the
    // word "catalog", so a popup taking the wrong route fails the comparison.
    std::vector<std::string> purchases;
    // Set to false by a test to stand for a store that has not come up.
    bool initialized = true;
    bool IsInitialized() const override { return initialized; }
    // The prefix keeps a price label distinct from a bare id, so a test can tell that the text on
    // a button came through the price lookup and for which product.
    std::string GetProductPriceString(const ombrix::store::IAPProduct& product) const override {
        return "P:" + product.ProductID;
    }
    bool GetProductDefaultPrice(const std::string&, float& price) const override {
        price = 1.99f;
        return true;
    }
    void OnPurchaseClicked(const ProductPtr&) override { purchases.push_back("catalog"); }
    void OnPurchaseClicked(const std::string& productId, PackagePtr) override { purchases.push_back(productId); }
    bool DeliveryGranted() const override { return true; }
};

// Stands in for the reward flight and turns each one into a line of text, which lets a test
// compare items, amounts, layer and number of flights at once.
class Flights final : public ombrix::economy::flights::InOutController {
public:
    std::vector<std::string> flown;
    // The end action is neither called nor kept, so nothing that waits for a flight to land will
    // run in these tests.
    void StartInoutSequence(const ombrix::data::ConsumableData& data, platform::Vector3, EndAction&,
                            std::shared_ptr<ombrix::economy::flights::InOutControllerReferences>, const std::string&,
                            int layerOrder) override {
        // Items are joined by spaces and followed by the layer, for example "VirtualCurrency=500
        // GPBooster1=2 @20".
        std::string items;
        for (const auto& item : data.ConsumableItems)
            items += (items.empty() ? "" : " ") + item->name() + "=" + std::to_string(item->amount());
        flown.push_back(items + " @" + std::to_string(layerOrder));
    }
};

// Finds a component by its type and the name of its object; the first match wins and no match
// gives null. Part names repeat from step to step, so a test passes the step as root when it wants
// that step's part.
template <class T>
T* Named(platform::GameObject& root, const std::string& name) {
    for (auto* component : root.getComponentsInChildren<T>(true))
        if (component->gameObject().name() == name) return component;
    return nullptr;
}

// The first object of that name under `root`, shown or not.
platform::GameObject* Child(platform::GameObject& root, const std::string& name) {
    // The search goes depth first and tests each child before that child's own descendants. The
    // root itself is not tested, so a step can be searched without matching its own name.
    for (size_t i = 0; i < root.childCount(); ++i) {
        auto& child = root.child(i);
        if (child.name() == name) return &child;
        if (auto* found = Child(child, name)) return found;
    }
    return nullptr;
}

using GrowingKind = Kind<GrowingController, GrowingDataConverter, GrowingCurrentDataProvider, GrowingDataProvider>;
using BuyOneGetTwoKind =
    Kind<BuyOneGetTwoController, BuyOneGetTwoDataConverter, BuyOneGetTwoCurrentDataProvider, BuyOneGetTwoDataProvider>;

// Base for the popup tests. Members are destroyed in reverse order, so the store and the popup
// stack go before the offer world they were used with.
struct KindViews : ::testing::Test {
    // Runs before a test body or a derived fixture's constructor, so the level is in place by the
    // time the world is started.
    KindViews() { world.core->SetCurrentLevel(25); }
    // Opens a popup by name and steps the interface so the window exists before it is looked up.
    // The name must already be in the catalog. It returns a reference and so throws when nothing
    // opened, which the test framework reports as a failure.
    platform::GameObject& Open(const std::string& name) {
        stack.manager->OpenPopup(name);
        stack.ui.Step(30);
        auto* window = stack.manager->ActivePopupObjectInScene();
        if (!window) throw std::runtime_error(name + " did not open");
        return *window;
    }
    // The steps after the close let the popup leave the stack, so that the next Open does not pick
    // up the old window. References into the closed window should not be used afterwards.
    void Close(const std::string& name) {
        stack.manager->ClosePopup(name);
        stack.ui.Step(30);
    }
    OfferWorld world;
    PopupStack stack;
    std::shared_ptr<Store> store = std::make_shared<Store>();
};

// --- growing ---

struct StepLook {
    // The field order matters: Look and the expected values fill this struct by position.
    bool buy, claimed, tick, claimedBackground, particle, lock, backgroundInteractable;
};

StepLook Look(platform::GameObject& window, int index) {
    auto* step = Child(window, "Step" + std::to_string(index));
    // A missing step gives a look with everything false. None of the three expected looks is all
    // false, so an absent step fails the comparison instead of slipping through.
    if (!step) return {};
    // Reads the part's own active flag, not that of its parents, and counts a missing part as
    // hidden.
    const auto shown = [&](const char* name) {
        auto* part = Child(*step, name);
        return part && part->activeSelf();
    };
    auto* background = Named<platform::Button>(*step, GrowingScreenNames::Background);
    return {shown(GrowingScreenNames::Buy),        shown(GrowingScreenNames::Claimed),
            shown(GrowingScreenNames::Tick),       shown(GrowingScreenNames::ClaimedBackground),
            shown(GrowingScreenNames::Particle),   shown(GrowingScreenNames::Lock),
            background && background->interactable};
}

TEST_F(KindViews, GrowingStepsFollowTheStepsBoughtOverTheStartTier) {
    // The record is put in place and the clock set before the world starts and the kind reads
    // them.
    world.shipped["GrowingOffersData"] = GrowingRecord();
    world.clock->present = OfferUtc(2027, 1, 10);
    auto& run = world.Start();
    GrowingKind kind(world, run, GrowingRecordRow);
    ASSERT_TRUE(kind.started);
    stack.catalog->Add(MakeGrowingOfferPopup(stack.manager, kind.controller, store, run.system, nullptr));
    const auto& model = kind.file->Model;
    // A tier rise after the start leaves the ladder on the start tier.
    run.tiers->IncreaseTierLevel(GrowingController::OfferType);

    // Pairs a number of bought steps with the look expected of each of the three steps in order.
    struct Case {
        int bought;
        StepLook steps[3];
    };
    // The step that can be bought now shows its buy button and the particle, with no lock and a
    // background that takes no taps.
    const StepLook next{true, false, false, false, true, false, false};
    // A step further on still shows its buy button, but under a lock, and its background can be
    // tapped.
    const StepLook locked{true, false, false, false, false, true, true};
    // A bought step trades the buy button for the claimed label, tick and claimed background.
    const StepLook bought{false, true, true, true, false, false, false};
    // The number bought is also the index of the next step: with 2 bought, steps 0 and 1 are done
    // and step 2 is next. With 3 bought no step is left to be next.
    for (const auto& [count, looks] :
         std::vector<Case>{{0, {next, locked, locked}}, {2, {bought, bought, next}}, {3, {bought, bought, bought}}}) {
        SCOPED_TRACE(count);
        // Progress is written before the popup opens, and each case opens it anew, so the looks
        // are those laid out on opening rather than an update to a window already shown.
        model->SetCurrentOrderNumber(count);
        auto& window = Open(OffersPopupNames::OffersGrowingPopupName);
        for (int index = 0; index < 3; ++index) {
            const auto look = Look(window, index);
            const auto& want = looks[index];
            EXPECT_EQ(look.buy, want.buy) << "step " << index;
            EXPECT_EQ(look.claimed, want.claimed) << "step " << index;
            EXPECT_EQ(look.tick, want.tick) << "step " << index;
            EXPECT_EQ(look.claimedBackground, want.claimedBackground) << "step " << index;
            EXPECT_EQ(look.particle, want.particle) << "step " << index;
            EXPECT_EQ(look.lock, want.lock) << "step " << index;
            EXPECT_EQ(look.backgroundInteractable, want.backgroundInteractable) << "step " << index;
        }
        Close(OffersPopupNames::OffersGrowingPopupName);
    }
    // The tier was raised once above, yet the ladder still reports the tier it began on.
    EXPECT_EQ(model->CurrentGrowingStartTier(), 1);
}

TEST_F(KindViews, AGrowingStepNotReachedShakesItsLockAndTheNextStepBuysTheStartTiersProduct) {
    world.shipped["GrowingOffersData"] = GrowingRecord();
    world.clock->present = OfferUtc(2027, 1, 10);
    auto& run = world.Start();
    GrowingKind kind(world, run, GrowingRecordRow);
    ASSERT_TRUE(kind.started);
    // The buy button reports to the active offer, whichever it is.
    ASSERT_TRUE(run.system->GetActiveOfferController());
    stack.catalog->Add(MakeGrowingOfferPopup(stack.manager, kind.controller, store, run.system, nullptr));
    // With the current tier now at 2, a buy that followed it would ask for "velmora.view.t2.o2";
    // the expected id below has t1.
    run.tiers->IncreaseTierLevel(GrowingController::OfferType);
    std::vector<std::string> clicks;
    const auto heard = kind.controller->OnOfferPopupClickAction.connect(
        [&](const std::string& source, const std::string&) { clicks.push_back(source); });

    // One step bought makes Step1 the next one and leaves Step2 locked, which is the step tapped
    // here.
    kind.file->Model->SetCurrentOrderNumber(1);
    auto& window = Open(OffersPopupNames::OffersGrowingPopupName);
    auto* third = Child(window, "Step2");
    ASSERT_NE(third, nullptr);
    auto* buy = Named<platform::Button>(*third, GrowingScreenNames::Buy);
    auto* lock = Named<platform::Animator>(*third, GrowingScreenNames::Lock);
    ASSERT_TRUE(buy && lock);
    buy->onClick.Invoke();
    // The tap is answered by the lock's shake alone: the buy button can be pressed, but the press
    // reaches neither the store nor the click event.
    EXPECT_EQ(lock->triggerRecord(), std::vector<std::string>{"LockShake"});
    EXPECT_TRUE(store->purchases.empty());
    EXPECT_TRUE(clicks.empty()) << "no analytics for a step not reached";
    Close(OffersPopupNames::OffersGrowingPopupName);

    // With two steps bought the same step becomes the next one. The popup is reopened so that its
    // steps are laid out for the new count.
    kind.file->Model->SetCurrentOrderNumber(2);
    auto& again = Open(OffersPopupNames::OffersGrowingPopupName);
    auto* reached = Named<platform::Button>(*Child(again, "Step2"), GrowingScreenNames::Buy);
    ASSERT_NE(reached, nullptr);
    reached->onClick.Invoke();
    EXPECT_EQ(store->purchases, std::vector<std::string>{Product(1, 2)});
}

TEST_F(KindViews, ABoughtOutGrowingOfferIsNotReopenedByTheClaimAndItsPopupStillCloses) {
    world.shipped["GrowingOffersData"] = GrowingRecord();
    world.clock->present = OfferUtc(2027, 1, 10);
    auto& run = world.Start();
    GrowingKind kind(world, run, GrowingRecordRow);
    ASSERT_TRUE(kind.started);
    stack.catalog->Add(MakeGrowingOfferPopup(stack.manager, kind.controller, store, run.system, nullptr));
    const auto flights = std::make_shared<Flights>();
    const auto carrier = std::make_shared<OfferRewardsCarrier>();
    // The claim actions run on the map.
    ombrix::utility::SceneListener::Reset();
    ombrix::utility::SceneManagerEvents::Reset();
    ombrix::utility::SceneListener::SubscribeToSceneManager();
    ombrix::utility::SceneManagerEvents::LoadedAndActivated("Map");
    // Listens to the controller from here on; without it the claim clicks below would not bring
    // the popup back.
    GrowingOfferAfterPurchaseCompleteClaimActions claims(
        stack.manager, run.system, nullptr, OfferClaimFlight{flights, carrier, nullptr, nullptr}, kind.controller);
    int animationsDone = 0;
    const auto done = kind.controller->OnAnimationDone.connect([&] { ++animationsDone; });

    std::vector<std::string> reopened;
    // Each round buys one step and presses claim on the purchase-complete popup, then notes which
    // popups are in the stack. The window is closed before the next round, so a name seen there
    // comes from that round's claim and is not left over.
    for (int step = 0; step < 3; ++step) {
        kind.controller->OnPurchaseSucceededActions();
        kind.controller->OnPurchaseCompletePopupClaimButtonClick();
        stack.ui.Step(30);
        reopened.push_back(stack.Names());
        Close(OffersPopupNames::OffersGrowingPopupName);
    }
    // The first two claims bring the ladder back for its next step. The third leaves the stack
    // empty, because there is nothing more to buy.
    EXPECT_EQ(reopened, (std::vector<std::string>{OffersPopupNames::OffersGrowingPopupName,
                                                  OffersPopupNames::OffersGrowingPopupName, ""}))
        << "the ladder is done after its third step";
    // The animation-done event comes for the last step too, even though its popup does not reopen,
    // so a listener can rely on one per claim.
    EXPECT_EQ(animationsDone, 3);
    EXPECT_TRUE(kind.controller->IsFinished());

    // Shown anyway (the store's page, a banner), its close button leaves it.
    auto& window = Open(OffersPopupNames::OffersGrowingPopupName);
    auto* close = Named<platform::Button>(window, GrowingScreenNames::Close);
    ASSERT_NE(close, nullptr);
    close->onClick.Invoke();
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), "");
    // The claim actions are released before the scene state is cleared. That state is static and
    // would otherwise carry the map over into later tests.
    claims.Dispose();
    ombrix::utility::SceneListener::Reset();
    ombrix::utility::SceneManagerEvents::Reset();
}

using ChooseOneKind =
    Kind<ChooseOneController, ChooseOneDataConverter, ChooseOneCurrentDataProvider, ChooseOneDataProvider>;

TEST_F(KindViews, AChooseOneBuyWithoutTheStoreReportsItsProductToItsOwnKindThenSaysNoConnection) {
    world.shipped["ChooseOneData"] = ListRecord("ChooseOneOfferTierList", 3);
    world.clock->present = OfferUtc(2027, 1, 10);
    auto& run = world.Start();
    ChooseOneKind kind(world, run, ChooseOneRecordRow);
    ASSERT_TRUE(kind.started);
    ASSERT_TRUE(run.system->GetActiveOfferController());
    // The source given here comes back in the click event with the kind's prefix, as
    // "chooseone_map".
    kind.controller->SetSource("map");
    // The no-connection popup has to be known to the stack, or the fallback would have nothing to
    // open.
    stack.Add("Popup_NoConnection");
    stack.catalog->Add(MakeChooseOnePopup(stack.manager, kind.controller, store, run.system));
    std::vector<std::string> clicks;
    const auto heard = kind.controller->OnOfferPopupClickAction.connect(
        [&](const std::string& source, const std::string& item) { clicks.push_back(source + "|" + item); });
    // Switched off before the popup opens, so the popup is built and tapped without a working
    // store.
    store->initialized = false;
    auto& window = Open(OffersPopupNames::OffersChooseOnePopupName);
    // Rows count from 0, so this is the second package, whose product is "velmora.view.t1.o1".
    auto* row = Child(window, std::string(OfferKindScreenNames::Row) + "1");
    ASSERT_NE(row, nullptr);
    auto* buy = Named<platform::Button>(*row, OfferKindScreenNames::Buy);
    ASSERT_NE(buy, nullptr);
    buy->onClick.Invoke();
    stack.ui.Step(30);
    // The click is reported even though no purchase can start; after it the no-connection popup
    // appears and the store hears nothing.
    EXPECT_EQ(clicks, std::vector<std::string>{"chooseone_map|" + Product(1, 1)});
    EXPECT_TRUE(stack.InStack("Popup_NoConnection"));
    EXPECT_TRUE(store->purchases.empty());
}

using PickOneKind = Kind<PickOneBuyAllController, PickOneBuyAllDataConverter, PickOneBuyAllCurrentDataProvider,
                         PickOneBuyAllDataProvider>;

// Supplies a picture for each consumable name used by these records, so a gift is not lost for
// want of one. Names and visuals are matched by position, so both lists must keep the same length
// and order.
std::shared_ptr<ombrix::economy::flights::ConsumableItemUIHelper> EveryVisual() {
    auto helper = std::make_shared<ombrix::economy::flights::ConsumableItemUIHelper>();
    std::vector<std::string> names{"VirtualCurrency",     "UnlimitedEnergy",     "GPBooster1",
                                   "GPBooster2",          "GPBooster3",          "GPBooster4",
                                   "MPPowerUp1",          "MPPowerUp2",          "MPPowerUp3",
                                   "MPPowerUpUnlimited1", "MPPowerUpUnlimited2", "MPPowerUpUnlimited3"};
    std::vector<ombrix::economy::flights::VisualRef> visuals;
    for (const auto& name : names) {
        auto visual = std::make_shared<ombrix::economy::flights::ConsumableItemObjectReference>();
        visual->sprite.name = name;
        visuals.push_back(visual);
    }
    helper->Load(names, visuals);
    return helper;
}

// Per tier four packages: coins and four boosters; four boosters and a power-up; coins; and coins
// at 40 % off, the only discount.
std::string PickOneRecord() {
    // The packages are chosen for their layout. Without coins, order 0 leaves four items for the
    // second row and order 1 leaves five, either side of the switch to the bigger gift; order 2
    // leaves none.
    const std::vector<std::vector<std::pair<std::string, int>>> packages{
        {{"VirtualCurrency", 100}, {"GPBooster1", 1}, {"GPBooster2", 1}, {"GPBooster3", 1}, {"GPBooster4", 1}},
        {{"GPBooster1", 1}, {"GPBooster2", 1}, {"GPBooster3", 1}, {"GPBooster4", 1}, {"MPPowerUp1", 1}},
        {{"VirtualCurrency", 300}},
        {{"VirtualCurrency", 400}}};
    std::string tiers;
    for (int tier = 1; tier <= 4; ++tier) {
        std::string list;
        for (int order = 0; order < 4; ++order)
            list += std::string(list.empty() ? "" : ",") + R"({"OffersBase":{"ProductID":{"ProductIdAndroid":")" +
                    Product(tier, order) + R"("},"DefaultPrice":1.99,"DiscountPercentage":)" +
                    (order == 3 ? "40" : "0") + R"(},"ConsumableData":)" + Items(packages[order]) + "}";
        tiers += std::string(tiers.empty() ? "" : ",") + R"({"TierLevel":)" + std::to_string(tier) +
                 R"(,"OfferBase":{"OfferList":[)" + list + "]}}";
    }
    return Range() + R"("PickOneBuyAllOfferTierList":[)" + tiers + "]}";
}

// The gifts a content row made: their template's name and their texts.
std::vector<std::string> GiftsOf(platform::GameObject& row) {
    std::vector<std::string> gifts;
    // Gifts are collected in hierarchy order, so a test can compare the whole row with a list.
    for (auto* gift : row.getComponentsInChildren<ombrix::store::InAppGiftObject>(true)) {
        std::string name = gift->gameObject().name();
        // An instantiated object carries "(Clone)" after its template's name; cutting from there
        // turns "Gift(Clone)" into "Gift".
        if (const auto copy = name.find("(Clone)"); copy != std::string::npos) name.erase(copy);
        // A gift without a text object gives "?", which matches no expected amount and so shows up
        // in the failure message.
        gifts.push_back(name + ":" + (gift->GiftText ? gift->GiftText->text : "?"));
    }
    return gifts;
}

TEST_F(KindViews, PickOneShowsTheFourthPackagesDiscountAndLaysFiveItemsOnTheBiggerGift) {
    world.shipped["PickOneBuyAllData"] = PickOneRecord();
    world.clock->present = OfferUtc(2027, 1, 10);
    auto& run = world.Start();
    PickOneKind kind(world, run, PickOneBuyAllRecordRow);
    ASSERT_TRUE(kind.started);
    stack.catalog->Add(MakePickOneBuyAllPopup(stack.manager, kind.controller, store, run.system, EveryVisual()));
    auto& window = Open(OffersPopupNames::OffersPickOnePopupName);
    // The 40 comes from the fourth package, the others having 0, so the badge must look beyond the
    // first package of the tier.
    EXPECT_EQ(Child(window, OfferKindScreenNames::Badge)->getComponentInChildren<platform::UIText>()->text, "%40 Off");

    // The return type is spelled out because a plain lambda would deduce a value and try to copy
    // the object. A missing row throws here instead of being dereferenced as null.
    const auto second = [&](int order) -> platform::GameObject& {
        auto* row = Child(window, std::string(OfferKindScreenNames::Row) + std::to_string(order));
        if (!row) throw std::runtime_error("no row " + std::to_string(order));
        return *Child(*row, OfferKindScreenNames::SecondContent);
    };
    const auto spacing = [](platform::GameObject& row) {
        return row.getComponent<platform::GridLayoutGroup>()->spacing.y;
    };
    auto& four = second(0);
    // The coins of this package went to the first row, so four boosters remain here. They use the
    // normal gift with a vertical spacing of 30.
    EXPECT_EQ(GiftsOf(four), (std::vector<std::string>{"Gift:1", "Gift:1", "Gift:1", "Gift:1"}));
    EXPECT_EQ(spacing(four), 30.0f);
    auto& five = second(1);
    EXPECT_EQ(GiftsOf(five).size(), 5u);
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix and leaves the amount open.
    EXPECT_EQ(GiftsOf(five)[0].rfind("BiggerGift:", 0), 0u) << GiftsOf(five)[0];
    EXPECT_EQ(spacing(five), 0.0f);
    // A package of coins only has no second row, and its first row shows the coins.
    EXPECT_FALSE(second(2).activeSelf());
    auto* coins =
        Child(*Child(window, std::string(OfferKindScreenNames::Row) + "2"), OfferKindScreenNames::FirstContent);
    EXPECT_EQ(GiftsOf(*coins), std::vector<std::string>{"Gift:300"});
}

TEST_F(KindViews, AChooseOnePopupKeepsItsPackagesThroughATierChangeAndTheNextOpeningShowsTheNewTiers) {
    world.shipped["ChooseOneData"] = ListRecord("ChooseOneOfferTierList", 3);
    world.clock->present = OfferUtc(2027, 1, 10);
    auto& run = world.Start();
    ChooseOneKind kind(world, run, ChooseOneRecordRow);
    ASSERT_TRUE(kind.started);
    stack.catalog->Add(MakeChooseOnePopup(stack.manager, kind.controller, store, run.system, EveryVisual()));
    // Gives the gifts in the first content of one row, or an empty list when the row is missing,
    // which then fails the comparison.
    const auto coinsOf = [&](platform::GameObject& window, int order) {
        auto* row = Child(window, std::string(OfferKindScreenNames::Row) + std::to_string(order));
        return row ? GiftsOf(*Child(*row, OfferKindScreenNames::FirstContent)) : std::vector<std::string>{};
    };
    auto& window = Open(OffersPopupNames::OffersChooseOnePopupName);
    EXPECT_EQ(coinsOf(window, 1), std::vector<std::string>{"Gift:101"});
    // The tier goes from 1 to 2 while the popup is open, and the steps that follow give the window
    // time to refresh if it were going to.
    run.tiers->IncreaseTierLevel(ChooseOneController::OfferType);
    ASSERT_EQ(run.tiers->TierLevel(), 2);
    stack.ui.Step(10);
    EXPECT_EQ(coinsOf(window, 1), std::vector<std::string>{"Gift:101"}) << "the open popup keeps its packages";
    Close(OffersPopupNames::OffersChooseOnePopupName);
    auto& again = Open(OffersPopupNames::OffersChooseOnePopupName);
    // The amount moves from 101 to 201, so this kind picks up the current tier on opening, unlike
    // the growing ladder, which stays on its start tier.
    EXPECT_EQ(coinsOf(again, 1), std::vector<std::string>{"Gift:201"});
}

// Worked values: 18429 is 5 hours, 7 minutes and 9 seconds. 90061 is one day, one hour, one minute
// and one second, of which the last two are dropped. Hours are padded to two digits and days are
// not.
TEST(GrowingTimerText, UnderADayAllThreeFieldsFromADayDaysAndPaddedHours) {
    for (const auto& [seconds, text] : std::vector<std::pair<int64_t, std::string>>{
             {3599, "00:59:59"}, {18429, "05:07:09"}, {0, "00:00:00"}, {90061, "1d 01h"}, {2 * 86400, "2d 00h"}})
        EXPECT_EQ(GrowingOfferUIManager::GetFormattedTimerString(seconds), text) << seconds;
}

// --- buy one, get two ---

struct BuyOneGetTwoViews : KindViews {
    // The base constructor has already set the level. A constructor cannot hold a fatal assertion,
    // so each test checks `started` itself before going on.
    BuyOneGetTwoViews() {
        world.shipped["BuyOneGetTwoData"] = BuyOneGetTwoRecord();
        world.clock->present = OfferUtc(2027, 1, 10);
        run = &world.Start();
        kind = std::make_unique<BuyOneGetTwoKind>(world, *run, BuyOneGetTwoRecordRow);
        // Both items start at 0 so that a claim has entries to add to, and an amount read later is
        // exactly what was granted.
        player->SetConsumableData(std::make_shared<ombrix::data::ConsumableData>());
        for (const char* name : {"VirtualCurrency", "GPBooster1"})
            player->consumableData()->ConsumableItems.push_back(
                std::make_shared<ombrix::data::ConsumableItem>(name, 0));
        // Only the flight controller and the player are supplied here; the claim writes its grant
        // to that player, where Amount reads it.
        BuyOneGetTwoFreeButtonListener::Services claim;
        claim.defaultInOutController = flights;
        claim.playerData = player;
        stack.catalog->Add(MakeBuyOneGetTwoOfferPopup(stack.manager, kind->controller, store, run->system, claim));
        earned = kind->controller->OnEarnVirtualCurrencyAction.connect(
            [this](const ombrix::data::ConsumableData&) { ++earnEvents; });
    }
    // A missing item gives -1, which keeps it apart from an item that is there with amount 0.
    int64_t Amount(const char* name) const {
        const auto item = (*player->consumableData())[name];
        return item ? item->amount() : -1;
    }
    platform::GameObject& OpenPopup() { return Open(OffersPopupNames::OffersBuyOneGetTwoPopupName); }

    OfferWorld::Run* run = nullptr;
    std::unique_ptr<BuyOneGetTwoKind> kind;
    std::shared_ptr<ombrix::data::PlayerData> player = std::make_shared<ombrix::data::PlayerData>();
    std::shared_ptr<Flights> flights = std::make_shared<Flights>();
    int earnEvents = 0;
    // Declared last and so destroyed first, before the kind and the counter its handler writes to.
    platform::Connection earned;
};

TEST_F(BuyOneGetTwoViews, TheFreeClaimShakesUntilTheUnlockThenGrantsBothFreePackagesOnce) {
    ASSERT_TRUE(kind->started);
    const auto& model = kind->file->Model;
    {
        auto& window = OpenPopup();
        auto* claim = Named<platform::Button>(window, BuyOneGetTwoScreenNames::FreeClaim);
        auto* lock = Named<platform::Animator>(window, BuyOneGetTwoScreenNames::Lock);
        ASSERT_TRUE(claim && lock);
        EXPECT_TRUE(lock->gameObject().activeSelf()) << "locked before the purchase";
        EXPECT_TRUE(Child(window, BuyOneGetTwoScreenNames::Close)->activeSelf());
        // Nothing has been bought yet, so the claim shakes the lock and neither grants nor flies
        // anything.
        claim->onClick.Invoke();
        EXPECT_EQ(lock->triggerRecord(), std::vector<std::string>{"LockShake"});
        EXPECT_EQ(Amount("VirtualCurrency"), 0);
        EXPECT_TRUE(flights->flown.empty());
        Close(OffersPopupNames::OffersBuyOneGetTwoPopupName);
    }

    // Bought; the tier rises before the claim: the free packages stay those of the start tier.
    kind->controller->OnPurchaseSucceededActions();
    run->tiers->IncreaseTierLevel(BuyOneGetTwoController::OfferType);
    auto& window = OpenPopup();
    auto* lock = Named<platform::Animator>(window, BuyOneGetTwoScreenNames::Lock);
    ASSERT_NE(lock, nullptr);
    // The reopened window has a fresh lock, so the earlier shake is not in its record.
    EXPECT_EQ(lock->triggerRecord(), std::vector<std::string>{"Unlock"}) << "played once, for both free steps";
    EXPECT_TRUE(model->IsAnimationDone());
    EXPECT_FALSE(Child(window, BuyOneGetTwoScreenNames::Close)->activeSelf()) << "no way out once bought";
    auto* claim = Named<platform::Button>(window, BuyOneGetTwoScreenNames::FreeClaim);
    ASSERT_NE(claim, nullptr);
    // Two taps before the popup has gone: one grant.
    claim->onClick.Invoke();
    claim->onClick.Invoke();
    // 500 coins and 2 boosters are the tier 1 amounts, taken once: a second grant would give 1000
    // and 4, and so would tier 2.
    EXPECT_EQ(Amount("VirtualCurrency"), 500);
    EXPECT_EQ(Amount("GPBooster1"), 2);
    // Both free packages travel in one flight on layer 20, and the earn event likewise comes once
    // for the pair.
    EXPECT_EQ(flights->flown, std::vector<std::string>{"VirtualCurrency=500 GPBooster1=2 @20"});
    EXPECT_EQ(earnEvents, 1);
    EXPECT_TRUE(model->IsFreeConsumableClaimed());
    EXPECT_TRUE(model->Purchased());
    // With the free part claimed the offer is over, so it can no longer be offered, and the popup
    // goes away after the steps below.
    EXPECT_FALSE(kind->controller->IsAvailable());
    stack.ui.Step(30);
    EXPECT_FALSE(stack.InStack(OffersPopupNames::OffersBuyOneGetTwoPopupName));
}

TEST_F(BuyOneGetTwoViews, TheUnlockPlaysOnceAndTheCloseButtonStaysHiddenAfterARestart) {
    ASSERT_TRUE(kind->started);
    kind->controller->OnPurchaseSucceededActions();
    {
        auto& window = OpenPopup();
        auto* lock = Named<platform::Animator>(window, BuyOneGetTwoScreenNames::Lock);
        EXPECT_EQ(lock->triggerRecord().size(), 1u);
        // Waits out the unlock animation, after which the lock object is expected to be hidden.
        stack.ui.Seconds(BuyOneGetTwoScreenNames::UnlockSeconds);
        EXPECT_FALSE(lock->gameObject().activeSelf()) << "the opened lock is gone before the popup closes";
        Close(OffersPopupNames::OffersBuyOneGetTwoPopupName);
    }
    // The saved flags are what the next start reads.
    BuyOneGetTwoDataProvider reread;
    EXPECT_TRUE(reread.Model->IsOfferDone());
    EXPECT_TRUE(reread.Model->IsAnimationDone());
    auto& window = OpenPopup();
    // No trigger at all on the new lock: the saved animation flag keeps the unlock from playing
    // again.
    EXPECT_TRUE(Named<platform::Animator>(window, BuyOneGetTwoScreenNames::Lock)->triggerRecord().empty());
    EXPECT_FALSE(Child(window, BuyOneGetTwoScreenNames::Close)->activeSelf());
    // The paid step shows as bought.
    auto* paid = Child(window, BuyOneGetTwoScreenNames::PaidStep);
    ASSERT_NE(paid, nullptr);
    EXPECT_FALSE(Child(*paid, BuyOneGetTwoScreenNames::Buy)->activeSelf());
    EXPECT_TRUE(Child(*paid, BuyOneGetTwoScreenNames::Claimed)->activeSelf());
}

TEST_F(BuyOneGetTwoViews, ThePaidButtonBuysTheStartTiersProduct) {
    ASSERT_TRUE(kind->started);
    ASSERT_TRUE(run->system->GetActiveOfferController());
    // The current tier is now 2, so label and purchase both have to come from the start tier:
    // "P:velmora.view.t1.o0" on the button and the same id without the prefix in the store.
    run->tiers->IncreaseTierLevel(BuyOneGetTwoController::OfferType);
    auto& window = OpenPopup();
    auto* buy =
        Named<platform::Button>(*Child(window, BuyOneGetTwoScreenNames::PaidStep), BuyOneGetTwoScreenNames::Buy);
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->gameObject().getComponentInChildren<platform::UIText>()->text, "P:" + Product(1, 0));
    buy->onClick.Invoke();
    EXPECT_EQ(store->purchases, std::vector<std::string>{Product(1, 0)});
}

}  // namespace
}  // namespace kind_views
}  // namespace velmora_test
