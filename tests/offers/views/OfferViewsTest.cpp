// The offer popups' shared pieces over a real traditional offer: the countdown and its label, the
// map button, the buy button and the purchase-complete claim with the after-claim actions.
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "economy/flights/ConsumableVisuals.h"
#include "economy/flights/InOutController.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/utility/AppStateListeners.h"
#include "foundation/utility/SceneManagerEvents.h"
#include "offers/kinds/TraditionalScreens.h"
#include "offers/views/OfferClaimActions.h"
#include "offers/views/OfferViews.h"
#include "offers/views/TraditionalViews.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "store/screen/ContentControllers.h"
#include "tests/offers/OfferWorld.h"
#include "tests/ui/PopupStack.h"
#include "ui/slider/ISliderMenuController.h"

namespace velmora_test {

namespace {

namespace views = ombrix::offers;

// A store whose readiness the test sets; it notes every purchase started.
class ClickStore final : public ombrix::store::IAPStore {
public:
    // While false, buttons have to fall back to a price of their own and refuse to buy.
    bool initialized = true;
    // Empty means the catalog does not know the product: the query then returns false and sets the
    // price to 0.
    std::optional<float> catalogPrice = 3.99f;
    // The store's text for every product; empty: "P:" and the product id.
    std::string localized;
    // The two ways to buy leave different notes, so a test can tell them apart: "catalog" and the
    // id when a product object is passed, or the id with "+package" when an id comes with a
    // package.
    std::vector<std::string> purchases;

    bool IsInitialized() const override { return initialized; }
    std::string GetProductPriceString(const ombrix::store::IAPProduct& product) const override {
        return localized.empty() ? "P:" + product.ProductID : localized;
    }
    bool GetProductDefaultPrice(const std::string&, float& price) const override {
        price = catalogPrice.value_or(0.0f);
        return catalogPrice.has_value();
    }
    // A null product is noted as "(none)" rather than followed, so a button without a product
    // shows up as a failed comparison and not as a crash.
    void OnPurchaseClicked(const ProductPtr& product) override {
        purchases.push_back("catalog " + (product ? product->ProductID : std::string("(none)")));
    }
    void OnPurchaseClicked(const std::string& productId, PackagePtr package) override {
        purchases.push_back(productId + (package ? "+package" : ""));
    }
    bool DeliveryGranted() const override { return true; }
};

// The button of the current tier's package.
class TierBuyButton final : public platform::Cloneable<TierBuyButton, views::OffersBuyButtonListener> {
public:
    // The product is read at once for its id, so it must not be null.
    void Bind(std::shared_ptr<views::IAPOffersProduct> product) {
        _product = std::move(product);
        productID = _product->ProductID;
        SetProduct(productID);
    }
};

// Notes each page it is asked for and moves nothing; the current page stays 0 whatever was asked.
struct Slider final : ombrix::ui::slider::ISliderMenuController {
    std::vector<int> slides;
    void SlideScreen(int pageIndex) override { slides.push_back(pageIndex); }
    int CurrentPage() const override { return 0; }
};

// Stands in for a kind's after-claim actions, leaving the shared part of the base class to be
// tested: PlayInOut only counts, and OpenPopup does nothing, so a popup still in the stack after a
// claim was left there and not newly opened.
class Claims final : public views::OffersAfterPurchaseCompletePopupClaimButtonClick {
public:
    using OffersAfterPurchaseCompletePopupClaimButtonClick::OffersAfterPurchaseCompletePopupClaimButtonClick;
    void Listen(platform::Event<>& claimed) { ListenTo(claimed); }
    void PlayInOut() override { ++flights; }
    void OpenPopup() override {}
    int flights = 0;
};

// The connections are declared last and so are destroyed first, before the world whose events they
// listen to. The recorders they write into are declared before them for the same reason.
class OfferViews : public ::testing::Test {
protected:
    OfferViews() {
        world.core->SetCurrentLevel(20);
        stack.Add(kTraditionalPopup);
        stack.Add("Popup_NoConnection");
    }
    ~OfferViews() override {
        // The scene listeners are static and outlive the fixture; without the reset, the scene one
        // test loaded would still be the current one in the next.
        ombrix::utility::SceneListener::Reset();
        ombrix::utility::SceneManagerEvents::Reset();
    }

    OfferWorld::Run& StartAt(const platform::DateTime& now) {
        // The clock has to be set first, as the start picks the offer by it. The handlers are
        // connected after the start, so the lists hold nothing that was raised during the start
        // itself.
        world.clock->present = now;
        auto& run = world.Start();
        texts = run.system->OnOfferTimerChangedAction.connect(
            [this](const std::string& text) { broadcast.push_back(text); });
        finished = run.system->OnOfferTimerFinished.connect([this] { ++ends; });
        // All three analytics events go into one list with a prefix each, so a test can check
        // their order as well as their content.
        clicks = run.traditional->OnOfferPopupClickAction.connect(
            [this](const std::string& source, const std::string& item) {
                events.push_back("click " + source + "|" + item);
            });
        opens =
            run.traditional->OnOfferPopupOpenAction.connect([this](const std::string& source, const std::string& item) {
                events.push_back("open " + source + "|" + item);
            });
        params = run.traditional->OnOfferSetEventAnalyticAdditionalParametersAction.connect(
            [this](const std::string& source) { events.push_back("params " + source); });
        return run;
    }
    views::OfferPackageDurationTimer& Countdown(OfferWorld::Run& run) {
        auto& timer = stack.ui.scene.createGameObject("Countdown").addComponent<views::OfferPackageDurationTimer>();
        timer.Construct(run.system);
        return timer;
    }
    TierBuyButton& BuyButton(OfferWorld::Run& run) {
        auto& object = stack.ui.Rect("Buy");
        object.addComponent<platform::Button>();
        auto& label = object.addComponent<platform::UIText>();
        auto& buy = object.addComponent<TierBuyButton>();
        // Both base classes have a Construct: one takes the popup manager and the store, the other
        // the offer system. The nearer one hides the farther one, so the latter has to be named in
        // full, and both must be called.
        buy.ombrix::store::InAppBuyButtonListener::Construct(stack.manager, store);
        buy.Construct(run.system);
        buy.priceText = &label;
        // Comes last because binding the product needs the store and the label in place; tests
        // read the price right after this helper returns.
        buy.Bind(run.traditional->converter()->GetOfferProduct(run.tiers->TierLevel()));
        return buy;
    }

    OfferWorld world;
    PopupStack stack;
    std::shared_ptr<ClickStore> store = std::make_shared<ClickStore>();
    std::vector<std::string> broadcast;
    std::vector<std::string> events;
    int ends = 0;
    platform::Connection texts, finished, clicks, opens, params;
};

}  // namespace

// The period ends at midnight on January 31, so a clock at 23:59:57 leaves three seconds and four
// texts, from 3 down to 0. Running for six seconds shows that nothing more is sent after the zero
// and that the end is raised once. A remaining time of -1 marks an idle countdown.
TEST_F(OfferViews, CountdownBroadcastsEachSecondAndEndsTheOfferOnTheZeroTick) {
    auto& run = StartAt(OfferUtc(2027, 1, 30, 23).AddMinutes(59).AddSeconds(57));
    ASSERT_EQ(world.ActiveKey(), "TraditionalController");
    auto& timer = Countdown(run);
    stack.ui.Seconds(6);
    EXPECT_EQ(broadcast, (std::vector<std::string>{"00:00:03", "00:00:02", "00:00:01", "00:00:00"}));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(timer.remainingTime(), -1);
}

TEST_F(OfferViews, AnOfferThePlayerMayNotSeeCountsSilently) {
    auto& run = StartAt(OfferUtc(2027, 1, 30, 23).AddMinutes(59).AddSeconds(57));
    // Buying makes the offer unavailable but leaves it active, and that is the state wanted here:
    // the countdown still has an offer to count, but one the player may no longer be shown.
    world.store->Purchase(TierProduct(run.tiers->TierLevel()));
    ASSERT_FALSE(run.traditional->IsAvailable());
    ASSERT_EQ(world.ActiveKey(), "TraditionalController");
    Countdown(run);
    stack.ui.Seconds(6);
    // Time left stays silent; the zero is told, as the offer ends then all the same.
    EXPECT_EQ(broadcast, std::vector<std::string>{"00:00:00"});
    EXPECT_EQ(ends, 1);
}

TEST_F(OfferViews, AnOfferPastItsEndAtEnableEndsAtOnceWithoutAText) {
    auto& late = StartAt(OfferUtc(2027, 1, 20));
    ASSERT_EQ(world.ActiveKey(), "TraditionalController");
    // The clock jumps past the January 31 finish while the offer is still the active one, as
    // nothing has ended it yet. The countdown made afterwards begins with a negative duration and
    // has to end the offer instead of counting.
    world.clock->present = OfferUtc(2027, 2, 2);
    // Emptied so that the checks see only what the new countdown does.
    broadcast.clear();
    ends = 0;
    auto& timer = Countdown(late);
    stack.ui.Step(2);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(broadcast.empty());
    EXPECT_EQ(timer.remainingTime(), -1);
}

// November 20 is before the record's first day, so the countdown begins with no offer and has to
// stay idle until the offer system announces one.
TEST_F(OfferViews, ANewActiveOfferRestartsAnIdleCountdownAndTheLabelFollowsIt) {
    auto& run = StartAt(OfferUtc(2026, 11, 20));
    ASSERT_EQ(world.ActiveKey(), "none");
    auto& timer = Countdown(run);
    auto& labelObject = stack.ui.Rect("Time");
    auto& text = labelObject.addComponent<platform::UIText>();
    // The object is kept inactive while the label is wired, because the label reads the time as it
    // is enabled and needs the offer system and its text by then.
    labelObject.setActive(false);
    auto& label = labelObject.addComponent<views::OfferTimerBehaviour>();
    label._timerText = &text;
    label.Construct(run.system);
    stack.ui.Seconds(1.5f);
    EXPECT_EQ(timer.remainingTime(), -1);

    world.clock->present = OfferUtc(2027, 1, 30, 23).AddMinutes(59).AddSeconds(58);
    // Choosing an offer is enough to start the countdown: at 23:59:58 it holds 2 straight away,
    // before a frame has run.
    run.system->ControlAvailability();
    ASSERT_EQ(world.ActiveKey(), "TraditionalController");
    EXPECT_EQ(timer.remainingTime(), 2);
    labelObject.setActive(true);
    // The label takes the time left when it is enabled and does not wait for the next broadcast,
    // so it is not blank for the first second.
    EXPECT_EQ(text.text, "00:00:02");
    stack.ui.Seconds(1.0f);
    EXPECT_EQ(broadcast.front(), "00:00:02");
    EXPECT_EQ(text.text, broadcast.back());
}

// The popup is opened through the active offer's controller, which notes "map" as its source. In
// the event the source reads "traditional_map", the kind joined to that place, and the item after
// the bar is empty.
TEST_F(OfferViews, MapButtonOpensTheActivePopupFromTheMapAndDoesNothingWithoutAnOffer) {
    auto& run = StartAt(OfferUtc(2027, 1, 10));
    auto& object = stack.ui.Rect("MapButton");
    object.addComponent<platform::Button>();
    auto& button = object.addComponent<views::OffersMapButtonListener>();
    button.Construct(stack.manager, run.system);
    button.OnClickListener();
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), kTraditionalPopup);
    EXPECT_EQ(run.traditional->Source(), "map");
    EXPECT_EQ(events, std::vector<std::string>{"open traditional_map|"});

    stack.manager->CloseAllPopups();
    stack.ui.Step(30);
    world.clock->present = OfferUtc(2027, 2, 5);
    // Ends the offer on February 5 with nothing else in range. The same button is then pressed
    // again and must neither open a popup nor report an opening.
    run.system->OnTimerFinished();
    ASSERT_EQ(world.ActiveKey(), "none");
    events.clear();
    button.OnClickListener();
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), "");
    EXPECT_TRUE(events.empty());
}

TEST_F(OfferViews, BuyButtonReportsTheClickThenBuysTheOffersOwnPackageOrSaysNoConnection) {
    auto& run = StartAt(OfferUtc(2027, 1, 10));
    // The source is set by hand because no map button opened the popup here; the events below are
    // built from it.
    run.traditional->SetSource("map");
    const auto tierProduct = TierProduct(run.tiers->TierLevel());

    // With the store down the button shows the catalog price and reports the click before it
    // checks the connection. So the click is in the list although the player gets the
    // no-connection popup and no purchase starts.
    store->initialized = false;
    auto& buy = BuyButton(run);
    EXPECT_EQ(buy.priceText->text, "$3.99");
    buy.OnClickListener();
    stack.ui.Step(30);
    EXPECT_EQ(events, std::vector<std::string>{"click traditional_map|"});
    EXPECT_EQ(stack.Names(), "Popup_NoConnection");
    EXPECT_TRUE(store->purchases.empty());

    stack.manager->CloseAllPopups();
    events.clear();
    store->initialized = true;
    // The label does not follow the store by itself; it has to be set again once the store is up.
    buy.SetPriceText();
    EXPECT_EQ(buy.priceText->text, "P:" + tierProduct);
    buy.OnClickListener();
    // The extra parameters are asked for only on the path that leads to a purchase, after the
    // click; with the store down they were absent.
    EXPECT_EQ(events, (std::vector<std::string>{"click traditional_map|", "params traditional_map"}));
    EXPECT_EQ(store->purchases, std::vector<std::string>{tierProduct + "+package"});

    // The offer ends under the open popup: the button no longer sells.
    world.clock->present = OfferUtc(2027, 2, 5);
    // The button stays on screen after its offer has ended, so it has to look at the active offer
    // on each click. The number of purchases stays at 1.
    run.system->OnTimerFinished();
    ASSERT_EQ(world.ActiveKey(), "none");
    events.clear();
    buy.OnClickListener();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(store->purchases.size(), 1u);
}

TEST_F(OfferViews, TheOneTimeButtonShowsItsOwnProductsPriceAsksForAConnectionAndBuysItOnceTheStoreIsUp) {
    StartAt(platform::DateTime(2026, 5, 4, 12, 0, 0, platform::DateTimeKind::Utc));
    events.clear();
    // Hides the fixture's store of the same name, so this test has its own flag and its own list
    // of purchases.
    auto store = std::make_shared<ClickStore>();
    store->initialized = false;
    auto& object = stack.ui.Rect("OneTime");
    // Inactive until the store, label and product are set, since the price is written when the
    // button is enabled.
    object.setActive(false);
    object.addComponent<platform::Button>();
    auto& label = stack.ui.Rect("Price", &object).addComponent<platform::UIText>();
    auto& button = object.addComponent<views::OneTimeOfferBuyButtonListener>();
    button.Construct(stack.manager, store);
    button.priceText = platform::Ref<platform::UIText>(&label);
    auto product = std::make_shared<ombrix::store::IAPProduct>();
    product->ProductID = "com.velmora.one_time";
    product->DefaultPrice = 2.99f;
    button.productData = product;
    object.setActive(true);
    stack.ui.Step();
    // The price is the product's own 2.99, although this store's catalog would answer 3.99.
    EXPECT_EQ(label.text, "$2.99");

    // Goes through the platform button, so it also checks that the listener hooked itself up to
    // the click.
    object.getComponent<platform::Button>()->OnPointerClick({});
    stack.ui.Step(5);
    EXPECT_TRUE(stack.InStack("Popup_NoConnection"));
    EXPECT_TRUE(store->purchases.empty());
    EXPECT_TRUE(events.empty()) << "no offer analytics";
    stack.manager->ClosePopup("Popup_NoConnection");
    stack.ui.Step(5);

    store->initialized = true;
    object.getComponent<platform::Button>()->OnPointerClick({});
    // The product object itself is handed to the store, without the package that an offer's button
    // sends along.
    EXPECT_EQ(store->purchases, std::vector<std::string>{"catalog com.velmora.one_time"});

    // Enabled again after the popup's product changed: the new product and its price.
    auto other = std::make_shared<ombrix::store::IAPProduct>();
    other->ProductID = "com.velmora.one_time_big";
    other->DefaultPrice = 9.99f;
    button.productData = other;
    store->initialized = false;
    // Turning the object off and on runs the enabling again, which is where the changed product is
    // picked up. The store is down, so the text comes from the product's default price.
    object.setActive(false);
    object.setActive(true);
    EXPECT_EQ(label.text, "$9.99");
}

// Closing the popups and sliding to page 1 happen in either scene; only the flight depends on
// being on the map.
TEST_F(OfferViews, ClaimClosesThePopupsAndSlidesHomeButFliesOnlyOnTheMap) {
    auto& run = StartAt(OfferUtc(2027, 1, 10));
    const auto slider = std::make_shared<Slider>();
    Claims claims(stack.manager, run.system, slider);
    claims.Listen(run.traditional->OnTraditionalPurchaseCompletePopupClaimButtonClick);
    auto& object = stack.ui.Rect("Claim");
    object.addComponent<platform::Button>();
    auto& claim = object.addComponent<views::OffersPurchaseCompleteButtonListener>();
    claim._offerSystemController = run.system;

    // The claim button finds its offer as the latest one purchased, so there has to be a purchase
    // before the first claim.
    world.store->Purchase(TierProduct(run.tiers->TierLevel()));
    ASSERT_EQ(run.system->GetLatestPurchasedOfferController(), run.system->GetActiveOfferController());
    // The game scene comes first because the flight count is never reset: it must still be 0 after
    // that round and 1 after the map.
    for (const bool onMap : {false, true}) {
        stack.manager->OpenPopup(kTraditionalPopup);
        stack.ui.Step(30);
        ombrix::utility::SceneListener::Reset();
        ombrix::utility::SceneManagerEvents::Reset();
        // Subscribing has to follow the resets and come before the scene is loaded, or the
        // listener would miss the scene it is to report.
        ombrix::utility::SceneListener::SubscribeToSceneManager();
        ombrix::utility::SceneManagerEvents::LoadedAndActivated(onMap ? "Map" : "Game");
        claim.OnClickListener();
        stack.ui.Step(30);
        EXPECT_EQ(stack.Names(), "") << onMap;
        EXPECT_EQ(claims.flights, onMap ? 1 : 0);
    }
    EXPECT_EQ(slider->slides, (std::vector<int>{1, 1}));
    // After disposal the button still raises its event, but the slide count must stay at 2.
    claims.Dispose();
    claim.OnClickListener();
    EXPECT_EQ(slider->slides.size(), 2u) << "disposed actions hear no claim";
}

}  // namespace velmora_test

namespace velmora_test {

TEST_F(OfferViews, ShippedTraditionalPopupsBuyButtonShowsTheTierPriceAndBuysItsPackage) {
    auto& run = StartAt(OfferUtc(2027, 1, 10));
    // A second popup stack is needed because the fixture's own already holds a plain entry under
    // this popup's name, and the real popup is to be opened under it.
    PopupStack shown;
    shown.catalog->Add(ombrix::offers::MakeTraditionalPopup(shown.manager, run.traditional, store, run.system));
    shown.manager->OpenPopup(kTraditionalPopup);
    shown.ui.Step(30);
    auto* window = shown.manager->ActivePopupObjectInScene();
    ASSERT_NE(window, nullptr);
    platform::Button* buy = nullptr;
    // Inactive children are searched too. The button is looked up by its object's name, so
    // renaming "Buy" in the screen breaks this test.
    for (auto* candidate : window->getComponentsInChildren<platform::Button>(true))
        if (candidate->gameObject().name() == "Buy") buy = candidate;
    ASSERT_NE(buy, nullptr);
    const auto tierProduct = TierProduct(run.tiers->TierLevel());
    EXPECT_EQ(buy->gameObject().getComponentInChildren<platform::UIText>()->text, "P:" + tierProduct);
    // Invokes the click event itself, so the purchase below shows that the screen's builder
    // connected the button to the store.
    buy->onClick.Invoke();
    EXPECT_EQ(store->purchases, std::vector<std::string>{tierProduct + "+package"});
}

}  // namespace velmora_test

namespace velmora_test {
namespace {

// Notes each flight and lands it when the test says.
class NotedFlight final : public ombrix::economy::flights::InOutController {
public:
    // Keeps only what the tests compare. A package without coins is noted as -1, which cannot be
    // mistaken for an amount of 0, and the start position is added up into one number, so the
    // centre of the screen reads as 0.
    void StartInoutSequence(const ombrix::data::ConsumableData& data, platform::Vector3 startPosition,
                            EndAction& onEnded, std::shared_ptr<ombrix::economy::flights::InOutControllerReferences>,
                            const std::string& source, int layerOrder) override {
        flights.push_back({data["Coin"] ? data["Coin"]->amount() : -1,
                           startPosition.x + startPosition.y + startPosition.z, source, layerOrder});
        landing = onEnded;
    }
    struct Flight {
        int64_t coins;
        float startSum;
        std::string source;
        int layer;
    };
    std::vector<Flight> flights;
    EndAction landing;
};

}  // namespace

TEST_F(OfferViews, TraditionalClaimFliesTheGrantedPackageFromTheCentreOnTheMapOnly) {
    auto& run = StartAt(OfferUtc(2027, 1, 10));
    const auto slider = std::make_shared<Slider>();
    const auto flight = std::make_shared<NotedFlight>();
    const auto carrier = std::make_shared<views::OfferRewardsCarrier>();
    auto package = std::make_shared<ombrix::data::ConsumableData>();
    package->ConsumableItems.push_back(std::make_shared<ombrix::data::ConsumableItem>("Coin", 2000));
    // The granted package reaches the claim actions through this carrier and not through the
    // event, so it must be filled before the claim.
    carrier->Data = package;
    views::TraditionalPackageAfterPurchaseCompleteClaimActions claims(
        stack.manager, run.system, slider, {flight, carrier, nullptr, nullptr}, run.traditional);
    ombrix::utility::SceneManagerEvents::Reset();
    ombrix::utility::SceneListener::SubscribeToSceneManager();
    ombrix::utility::SceneManagerEvents::LoadedAndActivated("Game");
    // The claim in the game scene still slides home, which is why two slides but only one flight
    // are expected at the end.
    run.traditional->OnPurchaseCompletePopupClaimButtonClick();
    EXPECT_TRUE(flight->flights.empty());
    ombrix::utility::SceneManagerEvents::LoadedAndActivated("Map");
    run.traditional->OnPurchaseCompletePopupClaimButtonClick();
    ASSERT_EQ(flight->flights.size(), 1u);
    EXPECT_EQ(flight->flights[0].coins, 2000);
    EXPECT_EQ(flight->flights[0].startSum, 0.0f);
    EXPECT_EQ(flight->flights[0].source, "");
    // The layer and the empty source are values the claim actions pass on themselves; nothing in
    // this test sets them.
    EXPECT_EQ(flight->flights[0].layer, 20);
    EXPECT_EQ(slider->slides, (std::vector<int>{1, 1}));
}

}  // namespace velmora_test

namespace velmora_test {

namespace {

// A traditional record whose four tiers all cost `price` at `discount` percent off.
std::string PricedRecord(float price, float discount) {
    // The numbers go in through std::to_string, which writes six decimals: 3.99 becomes 3.990000,
    // still a valid JSON number. Each tier after the first is preceded by a comma.
    std::string tiers;
    for (int tier = 1; tier <= 4; ++tier)
        tiers += std::string(tier > 1 ? "," : "") + R"({"TierLevel":)" + std::to_string(tier) +
                 R"(,"OfferBase":{"OffersBase":{"ProductID":{"ProductIdAndroid":")" + TierProduct(tier) +
                 R"("},"DefaultPrice":)" + std::to_string(price) + R"(,"DiscountPercentage":)" +
                 std::to_string(discount) + R"(},"ConsumableData":{}}})";
    return R"({"DateRange":[{"utcDateRange":{"_start":"2026-12-01 00:00:00","_end":"2027-01-31 00:00:00",)"
           R"("_isRepeating":false}}],"version":1,"TraditionalModelList":[)" +
           tiers + "]}";
}

}  // namespace

TEST(OfferBuyButtons, TraditionalShowsThePriceAndThePriceBeforeTheDiscount) {
    const auto store = std::make_shared<ClickStore>();
    // In the last field "-" stands for an empty label, so the table can tell "no price before the
    // discount" from a forgotten entry.
    struct Case {
        float price;
        float discount;
        bool storeUp;
        std::optional<float> catalog;
        std::string localized;
        std::string shown;
        std::string before;
    };
    // The earlier price is the price divided by what the discount leaves: 4 at 20 percent is 4 /
    // 0.8 = 5. With 3.99 at 50 percent the division gives 7.98 and the label expected is $6.99. A
    // store text is worked on in the same way, keeping its currency: "4 EUR" becomes "5EUR".
    // Without a discount, or without any price to start from, there is no earlier price.
    const std::vector<Case> cases{
        {3.99f, 20, false, 3.99f, "", "$3.99", "$3.99"},
        {3.99f, 50, false, 3.99f, "", "$3.99", "$6.99"},
        {4.0f, 20, false, 4.0f, "", "$4", "$5"},
        {3.99f, 0, false, 3.99f, "", "$3.99", "-"},
        {3.99f, 20, true, 3.99f, "4 EUR", "4 EUR", "5EUR"},
        {3.99f, 20, false, std::nullopt, "", "BUY", "-"},
    };
    for (const auto& c : cases) {
        const std::string label = std::to_string(c.price) + " at " + std::to_string(c.discount);
        // A game of its own per case: the record is read as the offer is first chosen.
        OfferWorld priced;
        priced.core->SetCurrentLevel(20);
        priced.shipped["TraditionalData"] = PricedRecord(c.price, c.discount);
        priced.clock->present = OfferUtc(2027, 1, 10);
        auto& run = priced.Start();
        ASSERT_EQ(priced.ActiveKey(), "TraditionalController") << label;
        // One store serves all the cases, so each field is set anew every round. It has to be done
        // before the popup opens, as both labels are written while it opens.
        store->initialized = c.storeUp;
        store->catalogPrice = c.catalog;
        store->localized = c.localized;
        PopupStack shown;
        shown.catalog->Add(ombrix::offers::MakeTraditionalPopup(shown.manager, run.traditional, store, run.system));
        shown.manager->OpenPopup(kTraditionalPopup);
        shown.ui.Step(30);
        auto* window = shown.manager->ActivePopupObjectInScene();
        ASSERT_NE(window, nullptr) << label;
        auto* buy = window->getComponentInChildren<ombrix::offers::TraditionalPackageBuyButtonListener>();
        ASSERT_NE(buy, nullptr);
        EXPECT_EQ(buy->priceText->text, c.shown) << label;
        const std::string before = buy->beforeDiscountPriceText->text;
        // Turns an empty label into the "-" used in the table.
        EXPECT_EQ(before.empty() ? "-" : before, c.before) << label;
    }
}

}  // namespace velmora_test

namespace velmora_test {
namespace {

// Every tier sells 2000 coins and three in-level boosters; tier 1 without a discount, the others
// at 25 % off.
std::string PackagedTraditionalRecord() {
    // Tier 1 has discount 0 and the others 25, so moving from tier 1 to tier 2 is enough to see
    // the badge change.
    std::string tiers;
    for (int tier = 1; tier <= 4; ++tier)
        tiers += std::string(tier > 1 ? "," : "") + R"({"TierLevel":)" + std::to_string(tier) +
                 R"(,"OfferBase":{"OffersBase":{"ProductID":{"ProductIdAndroid":")" + TierProduct(tier) +
                 R"("},"DefaultPrice":4.99,"DiscountPercentage":)" + (tier == 1 ? "0" : "25") +
                 R"(},"ConsumableData":{"ConsumableItems":[{"_name":"VirtualCurrency","_amount":2000},)" +
                 R"({"_name":"GPBooster1","_amount":3}]}}})";
    return R"({"DateRange":[{"utcDateRange":{"_start":"2026-12-01 00:00:00","_end":"2027-01-31 00:00:00",)"
           R"("_isRepeating":false}}],"PopupHeaderLocalizationKey":"Offer_Traditional_Header","version":1,)"
           R"("TraditionalModelList":[)" +
           tiers + "]}";
}

// The names and the visuals are matched by position, so both lists must have the same length and
// order. Each sprite carries the name of its item, which makes a mix-up visible.
std::shared_ptr<ombrix::economy::flights::ConsumableItemUIHelper> PackageVisuals() {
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

// Searches depth first: a child, then everything below it, then the next child. The root's own
// name is not compared, and null comes back when nothing matches, so a caller that follows the
// result at once relies on the part being there.
platform::GameObject* TraditionalPart(platform::GameObject& root, const std::string& name) {
    for (size_t i = 0; i < root.childCount(); ++i) {
        if (root.child(i).name() == name) return &root.child(i);
        if (auto* found = TraditionalPart(root.child(i), name)) return found;
    }
    return nullptr;
}

// The texts of the gifts a row made, in order.
std::vector<std::string> RowGifts(platform::GameObject& row) {
    // Gifts are read in the order of the object tree, hidden ones included. A gift without a text
    // object gives "?", so it still counts in the comparison.
    std::vector<std::string> texts;
    for (auto* gift : row.getComponentsInChildren<ombrix::store::InAppGiftObject>(true))
        texts.push_back(gift->GiftText ? gift->GiftText->text : "?");
    return texts;
}

}  // namespace

TEST_F(OfferViews, TraditionalPopupLaysTheTierPackageOutInItsRowsUnderTheDiscountBadge) {
    // Must come before the start, because the record is read when the offer is first chosen.
    world.shipped["TraditionalData"] = PackagedTraditionalRecord();
    auto& run = StartAt(OfferUtc(2027, 1, 10));
    PopupStack shown;
    shown.catalog->Add(
        ombrix::offers::MakeTraditionalPopup(shown.manager, run.traditional, store, run.system, PackageVisuals()));
    using Names = ombrix::offers::TraditionalScreenNames;
    const auto open = [&]() -> platform::GameObject& {
        shown.manager->OpenPopup(kTraditionalPopup);
        shown.ui.Step(30);
        auto* window = shown.manager->ActivePopupObjectInScene();
        // Throws instead of using a gtest assertion, as the ASSERT macros return without a value
        // and cannot stand in a lambda that returns a reference.
        if (!window) throw std::runtime_error("the traditional popup did not open");
        return *window;
    };
    {
        // The window is held only inside this block, as the popup is closed at its end and the
        // reference must not be used after that.
        auto& window = open();
        // Currency is shown as a plain number and boosters with an "x" before the count. The
        // package fills two rows, so the third and fourth are switched off instead of being left
        // empty.
        EXPECT_EQ(RowGifts(*TraditionalPart(window, Names::FirstContent)), std::vector<std::string>{"2000"});
        EXPECT_EQ(RowGifts(*TraditionalPart(window, Names::SecondContent)), std::vector<std::string>{"x3"});
        EXPECT_FALSE(TraditionalPart(window, Names::ThirdContent)->activeSelf());
        EXPECT_FALSE(TraditionalPart(window, Names::FourthContent)->activeSelf());
        EXPECT_TRUE(TraditionalPart(window, Names::FirstContent)->activeSelf());
        // No discount still shows the badge's format, with 0.
        EXPECT_EQ(TraditionalPart(window, Names::Badge)->getComponentInChildren<platform::UIText>()->text, "%0 Off");
        EXPECT_EQ(TraditionalPart(window, "Title")->getComponentInChildren<platform::UIText>()->text,
                  "Offer_Traditional_Header")
            << "a key the text table lacks shows as itself";
        shown.manager->ClosePopup(kTraditionalPopup);
        shown.ui.Step(30);
    }
    // The tier is raised while the popup is closed. Opening it again has to lay the package out
    // for tier 2, so the badge goes from 0 to 25.
    run.tiers->IncreaseTierLevel(ombrix::offers::TraditionalController::OfferType);
    ASSERT_EQ(run.tiers->TierLevel(), 2);
    auto& window = open();
    EXPECT_EQ(TraditionalPart(window, Names::Badge)->getComponentInChildren<platform::UIText>()->text, "%25 Off");
}

}  // namespace velmora_test

namespace velmora_test {

TEST_F(OfferViews, TheShopTimerRemovesItselfOnTheMapAndElsewhereCountsOrEndsALateOffer) {
    auto& run = StartAt(OfferUtc(2027, 1, 30, 23).AddMinutes(59).AddSeconds(57));
    ASSERT_EQ(world.ActiveKey(), "TraditionalController");
    const auto timerOn = [&](const char* scene) -> views::TraditionalShopPopupTimer& {
        // The scene name has to be set before the object is switched on, since the timer decides
        // on being enabled whether it belongs there.
        ombrix::utility::SceneManagerEvents::SetActiveSceneName(scene);
        auto& object = stack.ui.Rect("ShopTimer");
        object.setActive(false);
        auto& timer = object.addComponent<views::TraditionalShopPopupTimer>();
        timer.Construct(run.system);
        timer._timerText = &object.addComponent<platform::UIText>();
        object.setActive(true);
        return timer;
    };
    {
        // The timer is gone after its first frame: its object is asked, not the timer.
        auto& onMap = timerOn("Map").gameObject();
        auto& label = *onMap.getComponent<platform::UIText>();
        stack.ui.Seconds(6);
        EXPECT_EQ(onMap.getComponent<views::TraditionalShopPopupTimer>(), nullptr) << "removed itself";
        EXPECT_EQ(label.text, "");
        EXPECT_EQ(ends, 0) << "the map's timer ends nothing";
    }
    auto& inGame = timerOn("Game");
    // The world's clock stands still while the interface runs, so three seconds are still left
    // after the six spent above. The text is there as soon as the timer is enabled, before a frame
    // has run.
    EXPECT_EQ(inGame._timerText->text, "00:00:03");
    stack.ui.Seconds(6);
    EXPECT_EQ(inGame._timerText->text, "00:00:00");
    // The end is raised once for both timers together, so it can only have come from the one in
    // the game scene.
    EXPECT_EQ(ends, 1);
}

TEST_F(OfferViews, TheShopTimerEndsAnOfferPastItsFinishAtOnce) {
    auto& run = StartAt(OfferUtc(2027, 1, 20));
    ASSERT_EQ(world.ActiveKey(), "TraditionalController");
    world.clock->present = OfferUtc(2027, 2, 2);
    ombrix::utility::SceneManagerEvents::SetActiveSceneName("Game");
    auto& object = stack.ui.Rect("ShopTimer");
    object.setActive(false);
    auto& timer = object.addComponent<views::TraditionalShopPopupTimer>();
    timer.Construct(run.system);
    // Enabling alone ends the offer: no frame is run before the checks. No label is wired, so this
    // path has to manage without one.
    object.setActive(true);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(timer.remainingTime(), -1);
}

}  // namespace velmora_test

namespace velmora_test {

TEST_F(OfferViews, TheStoreCarouselsTraditionalPageShowsWhileAvailableAndLeavesAtTheClaim) {
    auto& run = StartAt(OfferUtc(2027, 1, 10));
    ASSERT_EQ(world.ActiveKey(), "TraditionalController");
    auto& page = stack.ui.Rect("TraditionalPage");
    auto& element = page.addComponent<views::ScrollViewBannerElementTraditionalPackage>();
    element.Construct(run.traditional);
    page.addComponent<views::TraditionalPackageBannerDestroyer>().Construct(run.traditional);
    // A page template out of sight keeps its place whatever is claimed.
    auto& templates = stack.ui.Rect("Templates");
    // The inactive parent hides the template while its destroyer is connected to the same claim as
    // the visible page's.
    templates.setActive(false);
    auto& pageTemplate = templates.createChild("TraditionalTemplate");
    pageTemplate.addComponent<views::TraditionalPackageBannerDestroyer>().Construct(run.traditional);
    EXPECT_TRUE(element.BannerOpenCondition());

    world.store->Purchase(TierProduct(run.tiers->TierLevel()));
    // After the purchase the page may not be opened anew, yet it stays in place until the claim;
    // buying alone does not remove it.
    EXPECT_FALSE(element.BannerOpenCondition()) << "a bought offer is no longer available";
    int left = 0;
    auto heard = element.BannerDestroyed.connect([&](platform::GameObject&) { ++left; });
    run.traditional->OnPurchaseCompletePopupClaimButtonClick();
    // Gives the removal its frames, so the page is gone from the scene when it is looked up by
    // name.
    stack.ui.Step(2);
    EXPECT_EQ(left, 1) << "the carousel hears its page go";
    EXPECT_EQ(stack.ui.scene.find("TraditionalPage"), nullptr);
    EXPECT_EQ(templates.childCount(), 1u) << "the template stays";
}

}  // namespace velmora_test
