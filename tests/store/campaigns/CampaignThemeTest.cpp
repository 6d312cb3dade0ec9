// The dated theme sale on the game clock (UTC): its day range with both bounds outside, the
// first of overlapping campaigns, the weekly period that renews on its weekday, the level it
// needs, and the period bought by either package, once a run.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/data/CoreDataModel.h"
#include "foundation/time/Extensions.h"
#include "platform/base/Log.h"
#include "platform/canvas/UIText.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "store/PriceBeforeDiscount.h"
#include "store/campaigns/CampaignTheme.h"
#include "store/campaigns/CampaignThemeViews.h"
#include "store/purchase/IAPProductCatalog.h"
#include "tests/support/SettableUtcClock.h"

namespace velmora_test {
namespace {

using namespace ombrix::store::campaigns;

// A store held in memory whose answers are public fields, so a test can bring it up or take its
// price away halfway. Purchases happen only through Buy; the click handlers do nothing.
class ThemeStore final : public ombrix::store::IAPStore {
public:
    bool IsInitialized() const override { return initialized; }
    // An unknown product gives an empty text, and it is up to the caller to find another price.
    std::string GetProductPriceString(const ombrix::store::IAPProduct&) const override {
        return known ? ombrix::store::FormatProductPrice(price, iso) : std::string();
    }
    // The id is ignored and the call never fails, so each product has the same default price.
    bool GetProductDefaultPrice(const std::string&, float& out) const override {
        out = defaultPrice;
        return true;
    }
    void OnPurchaseClicked(const ProductPtr&) override {}
    void OnPurchaseClicked(const std::string&, PackagePtr) override {}
    bool DeliveryGranted() const override { return true; }

    // Only the id is filled in, so listeners have to recognise the package by it. They run before
    // Buy returns, and a test can check their effect on the next line.
    void Buy(const std::string& id) {
        auto product = std::make_shared<ombrix::store::IAPProduct>();
        product->ProductID = id;
        OnPurchaseSucceededAction.raise(product, price, iso);
    }

    bool initialized = false;
    // Whether the store has a price for the product.
    bool known = true;
    double price = 5.0;
    std::string iso = "USD";
    float defaultPrice = 10.0f;
};

// `validLevel` is a level the player has to be above; the default of 0 lets any player from level
// 1 in. The packages are always "big" and "small", the ids the tests buy.
CampaignThemeDatas Sale(CustomDateTime from, CustomDateTime to, int renewDay, int validLevel = 0) {
    CampaignThemeDatas sale;
    sale.StartTimeData = from;
    sale.EndTimeData = to;
    sale.RenewDay = renewDay;
    sale.ValidLevel = validLevel;
    sale.BigPackageProductSO = "big";
    sale.SmallPackageProductSO = "small";
    return sale;
}

platform::DateTime Utc(int year, int month, int day, int hour = 0, int minute = 0) {
    return platform::DateTime(year, month, day, hour, minute, 0, platform::DateTimeKind::Utc);
}

struct ThemeRig : ::testing::Test {
    // Constructing the theme already picks the current campaign and writes it to the shared model.
    // Tests that only read the model can therefore drop the returned object. The period itself is
    // begun by StartAction.
    std::unique_ptr<CampaignTheme> Start() {
        return std::make_unique<CampaignTheme>(core, model, store, list, clock, clock);
    }

    platform::LogCapture quiet;
    // Level 20 is above the required levels used in these tests, 0 and 10, so the level matters
    // only where a test changes it.
    std::shared_ptr<ombrix::data::CoreDataModel> core = [] {
        auto made = std::make_shared<ombrix::data::CoreDataModel>();
        made->SetCurrentLevel(20);
        return made;
    }();
    std::shared_ptr<CampaignThemeDataModel> model = std::make_shared<CampaignThemeDataModel>();
    std::shared_ptr<ThemeStore> store = std::make_shared<ThemeStore>();
    std::shared_ptr<CampaignThemeDataSO> list = std::make_shared<CampaignThemeDataSO>();
    // A Thursday inside the sales below, which the weekday arithmetic of the period tests relies
    // on.
    std::shared_ptr<SettableUtcClock> clock = std::make_shared<SettableUtcClock>(Utc(2026, 12, 10));
};

TEST_F(ThemeRig, RangeExcludesBothBoundDays) {
    list->_datas = {Sale({2026, 12, 1}, {2027, 1, 1}, 1)};
    // Both bounds are midnights and both comparisons are strict. The sale is on from 1 December
    // 00:01 up to 31 December 23:59, but not at 00:00 on 1 December or on 1 January.
    const std::pair<platform::DateTime, bool> cases[] = {{Utc(2026, 12, 31, 23, 59), true},
                                                         {Utc(2027, 1, 1), false},
                                                         {Utc(2026, 12, 1), false},
                                                         {Utc(2026, 12, 1, 0, 1), true}};
    for (const auto& [at, active] : cases) {
        clock->present = at;
        // The model is kept between the cases, so each start also has to replace the answer left
        // by the one before, from active to inactive and back.
        Start();
        EXPECT_EQ(model->IsActive(), active) << at.ticks();
    }
}

TEST_F(ThemeRig, OverlapGoesToTheEarlierInTheList) {
    // On 10 December both sales are on. The one listed first begins later, on the 5th, so it is
    // the place in the list that decides and not the start date.
    list->_datas = {Sale({2026, 12, 5}, {2026, 12, 20}, 1), Sale({2026, 12, 1}, {2027, 1, 1}, 1)};
    Start();
    EXPECT_EQ(model->CurrentCampaignIndex(), 0);
    // Past the end of the first sale on the 20th, so only the second one is left.
    clock->present = Utc(2026, 12, 25);
    Start();
    EXPECT_EQ(model->CurrentCampaignIndex(), 1);
}

TEST_F(ThemeRig, PeriodsEndAtTheRenewalWeekday) {
    // 10 December 2026 is a Thursday (4); renewal on Thursday with no period: seven days.
    list->_datas = {Sale({2026, 12, 1}, {2027, 1, 1}, 4)};
    auto theme = Start();
    theme->StartAction();
    EXPECT_TRUE(model->IsFirstTime());
    // The end of the period is stored as text holding Unix seconds, so the expected day is
    // converted the same way.
    const auto seventeenth = ombrix::utilities::common::Extensions::ToUnixTimeSeconds(Utc(2026, 12, 17));
    EXPECT_EQ(model->NextPopupDateTime(), std::to_string(seventeenth));

    // Shown and bought in the period; when it is over both marks clear and the next runs a week.
    model->SetCanPopupShow(true);
    model->SetHasPlayerBought(true);
    // One minute before the end the period still runs, so the mark of the purchase must survive
    // this call.
    clock->present = Utc(2026, 12, 16, 23, 59);
    theme->StartAction();
    EXPECT_TRUE(model->HasPlayerBought());
    // The very moment of the end counts as over. Both marks clear, and the next end is 17 + 7, the
    // 24th.
    clock->present = Utc(2026, 12, 17, 0, 0);
    theme->StartAction();
    EXPECT_FALSE(model->CanPopupShow());
    EXPECT_FALSE(model->HasPlayerBought());
    EXPECT_EQ(model->NextPopupDateTime(),
              std::to_string(ombrix::utilities::common::Extensions::ToUnixTimeSeconds(Utc(2026, 12, 24))));
}

TEST_F(ThemeRig, FirstPeriodRunsToTheComingRenewal) {
    // Monday renewal seen on a Thursday: the period ends at Monday 00:00.
    list->_datas = {Sale({2026, 12, 1}, {2027, 1, 1}, 1)};
    // From Thursday (4) to Monday (1) it is 1 - 4 + 7 = 4 days, so the first period is shorter
    // than a week and ends on the 14th.
    Start()->StartAction();
    EXPECT_EQ(model->NextPopupDateTime(),
              std::to_string(ombrix::utilities::common::Extensions::ToUnixTimeSeconds(Utc(2026, 12, 14))));
}

TEST_F(ThemeRig, NeedsALevelAboveTheValidOne) {
    list->_datas = {Sale({2026, 12, 1}, {2027, 1, 1}, 1, 10)};
    // Level 10 with a required 10 is not enough, as the player has to be above it; 11 is the first
    // level that counts.
    core->SetCurrentLevel(10);
    auto theme = Start();
    theme->StartAction();
    EXPECT_FALSE(model->IsFirstTime());
    core->SetCurrentLevel(11);
    // The same theme is asked again: the level is read at each StartAction, so the player needs no
    // restart after the level is won.
    theme->StartAction();
    EXPECT_TRUE(model->IsFirstTime());
}

TEST_F(ThemeRig, EitherPackageMarksThePeriodBoughtOncePerRun) {
    list->_datas = {Sale({2026, 12, 1}, {2027, 1, 1}, 1)};
    // Kept in a variable because the theme has to be alive to hear the purchases that follow.
    auto theme = Start();
    store->Buy("other");
    EXPECT_FALSE(model->HasPlayerBought());
    // A non-buyer sees the small package; buying the big one counts all the same.
    store->Buy("big");
    EXPECT_TRUE(model->HasPlayerBought());
    // The mark is cleared by hand so that an effect of the second purchase would show. It stays
    // cleared: after the first purchase of a package this theme no longer reacts. "other" did not
    // use up that one reaction.
    model->SetHasPlayerBought(false);
    store->Buy("small");
    EXPECT_FALSE(model->HasPlayerBought());
}

TEST_F(ThemeRig, StoredIndexTheListLostIsLoggedNotFatal) {
    // The list is empty, so the stored index 3 points at nothing. Starting the theme passes
    // without trouble, and the lookup fails only at the purchase, where it is caught, logged once
    // and leaves the mark unset.
    model->SetCurrentCampaignIndex(3);
    auto theme = Start();
    store->Buy("big");
    EXPECT_FALSE(model->HasPlayerBought());
    EXPECT_EQ(quiet.countAny("Exception on CampaignTheme OnPurchaseSuccess."), 1u);
}

}  // namespace
}  // namespace velmora_test

namespace velmora_test {
namespace {

TEST(PriceBeforeDiscount, WholeValuesStayOthersDropToTheCentBelow) {
    struct Case {
        float discount, price;
        const char* text;
    };
    // The price is divided by the share still paid: 19.99 at 50 is 19.99 / 0.5 = 39.98, cut to 39
    // and lowered by a cent to 38.99. Whole results such as 4 / 0.8 = 5 stay whole. Even a
    // discount of 0 follows the rule, so 2.99 becomes 1.99.
    const Case cases[] = {{50, 19.99f, "38.99"}, {50, 10, "20"}, {75, 5, "20"}, {20, 4, "5"}, {0, 2.99f, "1.99"}};
    for (const auto& c : cases)
        EXPECT_EQ(ombrix::store::FormatDefaultPrice(ombrix::store::GetPriceBeforeDiscount(c.discount, c.price).value()),
                  c.text)
            << c.price << " at " << c.discount;
    // No price before a discount of 100 % or more, or below 0 %: one line each.
    platform::LogCapture log;
    // At 100 the divisor would be 0 and above it negative. A negative discount is refused as well,
    // and each refusal gives an empty result instead of a number.
    for (const float discount : {100.0f, 150.0f, -10.0f})
        EXPECT_FALSE(ombrix::store::GetPriceBeforeDiscount(discount, 4.99f).has_value()) << discount;
    EXPECT_EQ(log.count(platform::LogLevel::Error, "has no price before it"), 3u);
    // The two values differ as floats, so this is a real tolerance and not plain equality. A
    // difference of about 0.00001 is already too large.
    EXPECT_TRUE(ombrix::store::Approximately(1.0f, 1.0f + 5e-7f));
    EXPECT_FALSE(ombrix::store::Approximately(1.0f, 1.00001f));
}

struct ThemeViewsRig : ThemeRig {
    // The list is filled before the theme is made, because the theme picks its campaign in its
    // constructor. The members declared below are initialised before this body runs.
    ThemeViewsRig() {
        list->_datas = {Sale({2026, 12, 1}, {2027, 1, 1}, 1, 10)};
        // The discounts differ for buyers and non-buyers, so a view's percentage shows which of
        // the two it took.
        list->_datas[0].DiscountPerBuyer = 40;
        list->_datas[0].DiscountPerNonBuyer = 50;
        for (const char* id : {"big", "small"}) {
            auto product = std::make_shared<ombrix::store::IAPProduct>();
            product->ProductID = id;
            product->DefaultPrice = 10.0f;
            catalog->Add(product);
        }
        theme = std::make_shared<CampaignTheme>(core, model, store, list, clock, clock);
        scene.attach(loop);
    }
    // Each call returns a new bundle of the shared objects, so a test can replace one service in
    // its copy without touching the rest.
    CampaignThemeServices Services() { return {model, list, theme, core, store, catalog}; }

    std::shared_ptr<ombrix::store::IAPProductCatalog> catalog = std::make_shared<ombrix::store::IAPProductCatalog>();
    std::shared_ptr<CampaignTheme> theme;
    platform::FrameLoop loop;
    platform::ScopedMainLoop main{loop};
    platform::Scene scene{"Map"};
};

TEST_F(ThemeViewsRig, BuyerSeesTheBigPackageAndBecomingOneSwitchesThePopup) {
    auto& object = scene.createGameObject("Popup");
    // Inactive while it is wired, as the popup chooses its package when it is activated and needs
    // its services by then.
    object.setActive(false);
    auto& badge = object.createChild("Badge").addComponent<platform::UIText>();
    auto& ui = object.addComponent<CampaignThemeUI>();
    ui.Construct(Services());
    ui.badgeText = platform::Ref<platform::UIText>(&badge);
    object.setActive(true);
    ASSERT_TRUE(ui.ProductData);
    EXPECT_EQ(ui.ProductData->ProductID, "small");
    EXPECT_FLOAT_EQ(ui.discountPercentage, 50.0f);
    EXPECT_EQ(badge.text, "%50 Off");
    // Neither a frame nor a new activation follows, so the popup has to hear the change itself.
    // The package and the percentage switch at once.
    core->SetIsBuyer(true);
    EXPECT_EQ(ui.ProductData->ProductID, "big");
    EXPECT_FLOAT_EQ(ui.discountPercentage, 40.0f);
    EXPECT_EQ(badge.text, "%50 Off") << "the texts stay as they were";
}

TEST_F(ThemeViewsRig, BuyButtonShowsThePriceBeforeTheDiscount) {
    auto& object = scene.createGameObject("Buy");
    object.setActive(false);
    auto& price = object.createChild("Price").addComponent<platform::UIText>();
    auto& before = object.createChild("Before").addComponent<platform::UIText>();
    auto& buy = object.addComponent<CampaignThemeBuyButtonListener>();
    buy.Construct(nullptr, store);
    // The button is wired in two parts, the store and then the theme's services. Both are needed
    // before it is activated and writes its prices.
    buy.ConstructTheme(Services());
    buy.priceText = platform::Ref<platform::UIText>(&price);
    buy.beforeDiscountPriceText = platform::Ref<platform::UIText>(&before);
    object.setActive(true);
    // The store is not up yet, so the price is the catalogue's 10, and the one before the discount
    // is 10 / 0.5 = 20.
    EXPECT_EQ(price.text, "$10");
    EXPECT_EQ(before.text, "$20");

    // The store up with a price of 5 and a discount of 75: 20, the code right after it.
    list->_datas[0].DiscountPerNonBuyer = 75;
    store->initialized = true;
    // Switching the object off and on makes the button write its prices again, now from the store
    // and with the new discount.
    object.setActive(false);
    object.setActive(true);
    EXPECT_EQ(price.text, "5 USD");
    EXPECT_EQ(before.text, "20USD");
}

// The Buy button always says what it does: the catalogue's price when the store that is up has
// none for the package, the store's text of an unknown product when there is no package to sell.
TEST_F(ThemeViewsRig, BuyButtonHasACaptionWithoutAStorePriceAndWithoutASale) {
    auto& object = scene.createGameObject("Buy");
    object.setActive(false);
    auto& price = object.createChild("Price").addComponent<platform::UIText>();
    auto& before = object.createChild("Before").addComponent<platform::UIText>();
    auto& buy = object.addComponent<CampaignThemeBuyButtonListener>();
    buy.Construct(nullptr, store);
    buy.ConstructTheme(Services());
    buy.priceText = platform::Ref<platform::UIText>(&price);
    buy.beforeDiscountPriceText = platform::Ref<platform::UIText>(&before);
    store->initialized = true;
    // The store is up but returns an empty price text, which must lead back to the catalogue and
    // not to an empty caption.
    store->known = false;
    object.setActive(true);
    EXPECT_EQ(price.text, "$10");
    EXPECT_EQ(before.text, "$20");

    // A catalogue without the sale's package: nothing to price.
    auto& other = scene.createGameObject("OtherBuy");
    other.setActive(false);
    auto& otherPrice = other.createChild("Price").addComponent<platform::UIText>();
    auto& unknown = other.addComponent<CampaignThemeBuyButtonListener>();
    auto services = Services();
    // Only this copy gets the empty catalogue. The sale is still on and names its packages, but
    // neither can be found.
    services.catalog = std::make_shared<ombrix::store::IAPProductCatalog>();
    unknown.Construct(nullptr, store);
    unknown.ConstructTheme(services);
    unknown.priceText = platform::Ref<platform::UIText>(&otherPrice);
    // The text for the price before the discount was never set on this button, so the component
    // has to cope without it.
    other.setActive(true);
    EXPECT_EQ(otherPrice.text, ombrix::store::InAppBuyButtonListener::UnknownProductText);
}

TEST_F(ThemeViewsRig, ButtonShowsFromItsLevelAndHidesOnAPurchaseOfEitherPackage) {
    auto& button = scene.createGameObject("ThemeButton");
    // The controller sits on another object than the button it shows. Hiding the button therefore
    // leaves the controller active, so it can still react to purchases.
    auto& holder = scene.createGameObject("Holder");
    holder.setActive(false);
    auto& controller = holder.addComponent<CampaignThemeButton>();
    controller.campaignButton = platform::Ref<platform::GameObject>(&button);
    controller.Construct(Services());
    core->SetCurrentLevel(10);
    holder.setActive(true);
    EXPECT_FALSE(button.activeSelf()) << "level 10: 9 is below 10";
    holder.setActive(false);
    // One level less is compared with the required 10: at level 11 that is 10, which is enough, so
    // the button appears.
    core->SetCurrentLevel(11);
    holder.setActive(true);
    EXPECT_TRUE(button.activeSelf());
    store->Buy("other");
    EXPECT_TRUE(button.activeSelf());
    // The small package hides the button during the call, without a frame. The purchase of "other"
    // just before left it alone.
    store->Buy("small");
    EXPECT_FALSE(button.activeSelf());
    EXPECT_TRUE(model->HasPlayerBought());
    // Activating the holder again repeats the decision. The level is still high enough, so it is
    // the purchase mark in the model that keeps the button hidden.
    holder.setActive(false);
    holder.setActive(true);
    EXPECT_FALSE(button.activeSelf()) << "bought this period";
}

}  // namespace
}  // namespace velmora_test
