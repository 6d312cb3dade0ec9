// The remove-ads views in a scene: the lose road's buy and close buttons over a popup stack, the
// campaign's map button that only a non-buyer shown interstitials meets, its stage countdown, and
// the game's remove-ads banner above the retry popups.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/data/ConsumableItem.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/Transaction.h"
#include "gameplay/loop/ports/AdsController.h"
#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "store/campaigns/RemoveAds.h"
#include "store/campaigns/RemoveAdsCampaign.h"
#include "store/campaigns/RemoveAdsRows.h"
#include "store/campaigns/RemoveAdsViews.h"
#include "store/campaigns/RewardedCampaignUnlockables.h"
#include "store/screen/InAppScreenUI.h"
#include "tests/support/InterstitialSwitch.h"
#include "tests/support/Inventory.h"
#include "tests/support/SettableUtcClock.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

using namespace ombrix::store::campaigns;
using Names = RemoveAdsPopupNames;

// A store whose readiness the test switches. It remembers the product clicked but raises no result
// by itself; the tests raise success or failure on its events, so each step between click and
// outcome can be checked.
class ViewsStore final : public ombrix::store::IAPStore {
public:
    bool IsInitialized() const override { return initialized; }
    // Differs on purpose from the 4.99 default price, so a label shows which of the two sources it
    // was filled from.
    std::string GetProductPriceString(const ombrix::store::IAPProduct&) const override { return "3 EUR"; }
    bool GetProductDefaultPrice(const std::string&, float& out) const override {
        out = 4.99f;
        return true;
    }
    void OnPurchaseClicked(const ProductPtr& product) override { clicked = product; }
    void OnPurchaseClicked(const std::string&, PackagePtr) override {}
    bool DeliveryGranted() const override { return true; }

    // Starts out as not ready, which is the state the first half of the buy button test needs.
    bool initialized = false;
    ProductPtr clicked;
};

// Makes a new object on each call. Tests that compare pointers must keep one, as the rig does with
// removeAds.
std::shared_ptr<const ombrix::store::IAPProduct> Product(const std::string& id, float price) {
    auto product = std::make_shared<ombrix::store::IAPProduct>();
    product->ProductID = id;
    product->DefaultPrice = price;
    return product;
}

// The base scene: a popup stack with the popups these views open by name, a store and the
// remove-ads product. The constructor's body runs after all members are built, so it can use stack
// although that is declared below.
struct ViewsRig {
    ViewsRig() {
        for (const char* name : {Names::RemoveAds, Names::PurchaseComplete, Names::PurchaseFailed, Names::RetryLevel,
                                 Names::Campaign, ombrix::store::InAppBuyButtonListener::NoConnectionPopup})
            stack.Add(name);
    }
    platform::GameObject& Button(const std::string& name) {
        auto& object = stack.ui.Rect(name);
        // Handed back inactive, so a test can add a listener, construct it and set its product
        // before activation starts it. The caller has to activate it.
        object.setActive(false);
        object.addComponent<platform::Button>();
        return object;
    }

    PopupStack stack;
    std::shared_ptr<ViewsStore> store = std::make_shared<ViewsStore>();
    std::shared_ptr<const ombrix::store::IAPProduct> removeAds = Product("pelltide_501_removeads", 4.99f);
};

TEST(RemoveAdsButtons, TheBuyButtonFollowsItsOwnProductThroughThePopups) {
    platform::LogCapture log;
    ViewsRig rig;
    auto& object = rig.Button("Buy");
    auto& price = rig.stack.ui.Rect("Price", &object).addComponent<platform::UIText>();
    auto& buy = object.addComponent<RemoveAdsBuyButtonListener>();
    buy.Construct(rig.stack.manager, rig.store);
    // Set before the object is activated, since the price label and the filtering of store events
    // both depend on this product.
    buy.removeAdsProduct = rig.removeAds;
    object.setActive(true);
    rig.stack.ui.Step();
    // The default price is shown while the store is not ready, not the store's own "3 EUR".
    EXPECT_EQ(price.text, "4.99 $") << "the store is not up";
    buy.OnClickListener();
    // Popups open over several frames, so the stack is read only after it has had time to settle.
    rig.stack.ui.Step(5);
    EXPECT_EQ(rig.stack.Names(), "Popup_NoConnection");
    EXPECT_FALSE(rig.store->clicked);
    rig.stack.manager->ClosePopup("Popup_NoConnection");
    rig.stack.ui.Step(5);

    rig.store->initialized = true;
    buy.OnClickListener();
    // Compares pointers: the store must receive the very product set on the button, not a copy.
    EXPECT_EQ(rig.store->clicked, rig.removeAds);

    // Another product's results change nothing.
    rig.stack.manager->OpenPopup(Names::RemoveAds, true);
    rig.stack.ui.Step(5);
    // The store's events reach every listener whatever was bought, so the button has to compare
    // products itself.
    rig.store->OnPurchaseSucceededAction.raise(Product("com.velmora.coins_small", 1.99f), 1.99, "USD");
    rig.store->OnPurchaseFailedAction.raise(Product("com.velmora.coins_small", 1.99f), "Cancelled", "");
    rig.stack.ui.Step(5);
    EXPECT_EQ(rig.stack.Names(), Names::RemoveAds);

    rig.store->OnPurchaseFailedAction.raise(rig.removeAds, "Cancelled", "");
    rig.stack.ui.Step(5);
    // Counted from the start of the test, so this also proves that the other product's failure
    // above logged nothing.
    EXPECT_EQ(log.count(platform::LogLevel::Error, RemoveAdsBuyButtonListener::FailedLog), 1u);
    EXPECT_TRUE(rig.stack.InStack(Names::PurchaseFailed));
    rig.stack.manager->ClosePopup(Names::PurchaseFailed);
    rig.stack.ui.Step(5);

    rig.store->OnPurchaseSucceededAction.raise(rig.removeAds, 3.0, "EUR");
    rig.stack.ui.Step(10);
    // The names list the whole stack, so the remove-ads popup must be gone and not just covered.
    EXPECT_EQ(rig.stack.Names(), Names::PurchaseComplete) << "swapped for the purchase-complete popup";
    rig.stack.manager->ClosePopup(Names::PurchaseComplete);
    rig.stack.ui.Step(10);
    // Nothing here opens the retry popup directly; closing the purchase-complete popup leads to
    // it.
    EXPECT_EQ(rig.stack.Names(), Names::RetryLevel);
}

TEST(RemoveAdsButtons, TheCloseButtonOpensTheRetryPopup) {
    ViewsRig rig;
    auto& object = rig.Button("Close");
    auto& close = object.addComponent<RemoveAdsCloseButtonListener>();
    close.Construct(rig.stack.manager);
    // Activated only after Construct has supplied the popup manager that the click needs.
    object.setActive(true);
    close.OnClickListener();
    rig.stack.ui.Step(5);
    EXPECT_EQ(rig.stack.Names(), Names::RetryLevel);
}

// --- the campaign on the map ---

TEST(RemoveAdsBanner, TheRetryPopupsBannerShowsToANonOwnerWithInterstitialsAndGoesTheFrameRemoveAdsIsGranted) {
    ViewsRig rig;
    platform::DiContainer project;
    // The item exists with amount 0, so not owning is a matter of the amount, not of a missing
    // entry. The lookup further down relies on the entry too.
    auto player = PlayerWithItems({{"RemoveAds", 0}});
    auto interstitials = std::make_shared<InterstitialSwitch>(true);
    project.bindInstance(player);
    project.bindInstance<ombrix::gameplay::loop::IInterstitialShowCondition>(interstitials);
    // Has to run before the first retry popup opens, because the windows opened later are the ones
    // that carry the banner.
    AddRetryRemoveAdsBanners(*rig.stack.catalog, project, rig.stack.manager);
    // Every step that may come back empty yields null, so a missing popup or banner fails the
    // assertion instead of crashing the test.
    const auto openRetry = [&] {
        rig.stack.manager->OpenPopup(Names::RetryLevel, true);
        rig.stack.ui.Step(5);
        const auto retry = rig.stack.manager->GetPopupWithGiveName(Names::RetryLevel);
        auto* window = retry ? retry->ObjectInScene.get() : nullptr;
        // The true argument includes inactive objects. Without it a hidden banner would not be
        // found, and the last check could not tell hidden from absent.
        auto* banner =
            window ? window->getComponentInChildren<ombrix::store::InAppRemoveAdsBannerController>(true) : nullptr;
        return banner ? &banner->gameObject() : nullptr;
    };
    auto* banner = openRetry();
    ASSERT_TRUE(banner);
    EXPECT_TRUE(banner->activeInHierarchy());
    banner->getComponent<platform::Button>()->OnPointerClick({});
    rig.stack.ui.Step(5);
    EXPECT_TRUE(rig.stack.InStack(Names::RemoveAds)) << "a tap offers remove-ads";

    // What a purchase's grant does to the inventory hides it before the next frame.
    ombrix::data::ConsumableData granted;
    // This is the amount to add, not the new total: the commit merges it into the player's 0 and
    // leaves 1.
    granted.ConsumableItems.push_back(std::make_shared<ombrix::data::ConsumableItem>("RemoveAds", 1));
    ASSERT_TRUE(
        ombrix::data::Transaction<ombrix::data::ConsumableData>(*player->consumableData()).AddThenCommit(granted));
    // No frame is stepped after the commit, so the inventory's change event itself must hide the
    // banner.
    EXPECT_FALSE(banner->activeSelf());

    // Without interstitials a non-owner meets no banner either.
    (*player->consumableData())["RemoveAds"]->SetAmount(0);
    // The amount is back at 0, so the interstitial switch is now the only reason left to hide the
    // banner.
    interstitials->on = false;
    rig.stack.manager->ClosePopup(Names::RemoveAds);
    rig.stack.manager->ClosePopup(Names::RetryLevel);
    // Both popups must finish closing first, so that opening retry again evaluates the conditions
    // afresh.
    rig.stack.ui.Step(10);
    auto* again = openRetry();
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->activeSelf());
}

// Starts with every condition for the map button met, so a test changes just the one it is about.
// The base is built first, which lets the button member be created from its stack.
struct MapRig : ViewsRig {
    MapRig() {
        core->SetCurrentLevel(200);
        model->SetFirstTimePopupShown(true);
    }
    // The controller lives on its own holder, not on the button, so hiding the button does not
    // switch off the code that decides about it. Each call adds another controller; call it once
    // per rig.
    RemoveAdsCampaignMapButtonController& Controller() {
        auto& holder = stack.ui.scene.createGameObject("Holder");
        holder.setActive(false);
        auto& controller = holder.addComponent<RemoveAdsCampaignMapButtonController>();
        controller.Construct(core, store, model, ads);
        controller.mapButton = platform::Ref<platform::GameObject>(&button);
        // Activation comes last, when the services and the button reference are in place for the
        // first decision.
        holder.setActive(true);
        return controller;
    }

    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<RemoveAdsDataModel> model = std::make_shared<RemoveAdsDataModel>();
    std::shared_ptr<velmora_test::InterstitialSwitch> ads = std::make_shared<velmora_test::InterstitialSwitch>();
    platform::GameObject& button = stack.ui.Rect("MapButton");
};

TEST(RemoveAdsMapButton, OnlyANonBuyerOfferedTheCampaignAtLevel200OrBelowWithInterstitialsSeesIt) {
    struct Case {
        const char* what;
        int level;
        bool buyer, offered, ads, shown;
    };
    // The first row meets every condition at the limit itself, level 200. Each other row breaks
    // exactly one, so a wrong result points to that condition.
    for (const Case& c :
         {Case{"all met", 200, false, true, true, true}, Case{"past 200", 201, false, true, true, false},
          Case{"a buyer", 50, true, true, true, false}, Case{"never offered", 50, false, false, true, false},
          Case{"interstitials off", 50, false, true, false, false}}) {
        MapRig rig;
        rig.core->SetCurrentLevel(c.level);
        rig.core->SetIsBuyer(c.buyer);
        rig.model->SetFirstTimePopupShown(c.offered);
        rig.ads->on = c.ads;
        // Called after the settings, so the visibility checked is the one decided when the
        // controller starts.
        rig.Controller();
        EXPECT_EQ(rig.button.activeSelf(), c.shown) << c.what;
    }

    MapRig rig;
    rig.Controller();
    ASSERT_TRUE(rig.button.activeSelf());
    // IsBuyer is not changed here and no frame passes: the store event alone hides the button, for
    // an unrelated product as well.
    rig.store->OnPurchaseSucceededAction.raise(Product("com.velmora.coins_small", 1.99f), 1.99, "USD");
    EXPECT_FALSE(rig.button.activeSelf()) << "any purchase hides it at once";
}

// One campaign controller shared by successive countdown views, as when the map is opened
// repeatedly. The same clock serves as game and device time, so Move shifts both together.
struct CountdownRig : MapRig {
    std::shared_ptr<SettableUtcClock> clock =
        std::make_shared<SettableUtcClock>(platform::DateTime(2026, 12, 1, 0, 0, 0, platform::DateTimeKind::Utc));
    std::shared_ptr<RemoveAdsCampaignController> campaign =
        std::make_shared<RemoveAdsCampaignController>(core, model, clock, clock);

    // References into the scene, valid only while the rig and these objects live.
    struct Shown {
        platform::GameObject& group;
        platform::UIText& text;
    };
    // A map button made with its countdown, as the map builds one each time it opens.
    Shown Timer() {
        auto& host = stack.ui.Rect("CampaignButton");
        host.setActive(false);
        auto& group = stack.ui.Rect("Countdown", &host);
        auto& text = stack.ui.Rect("Time", &group).addComponent<platform::UIText>();
        auto& timer = host.addComponent<RemoveAdsCampaignButtonTimer>();
        timer.Construct(campaign, model);
        timer.timeGroup = platform::Ref<platform::GameObject>(&group);
        timer.timerText = platform::Ref<platform::UIText>(&text);
        // Activation does the work: the view starts the campaign and opens or advances a stage
        // here, before any frame is stepped.
        host.setActive(true);
        return {group, text};
    }
    void Move(int day) { clock->present = platform::DateTime(2026, 12, day, 0, 0, 0, platform::DateTimeKind::Utc); }
};

TEST(RemoveAdsCountdown, ItStartsTheCampaignShowsDaysAndRollsARunOutStageOnBeforeItsFirstFrame) {
    CountdownRig rig;
    const auto first = rig.Timer();
    EXPECT_EQ(rig.model->CampaignIndex(), 0) << "created: start recorded and stage 0 opened";
    rig.stack.ui.Step();
    // The expected text comes from the same formatter, so the test fixes the number of seconds,
    // five days, and not the wording.
    EXPECT_EQ(first.text.text, CampaignSystemExtensions::GetFormattedTimerStringWithDays(432000));
    EXPECT_TRUE(first.group.activeSelf());
    // The group's parent is the button's host. Switching it off leaves only the second countdown
    // driving the shared campaign.
    first.group.parent()->setActive(false);

    // Stage 0 ran out while the game was closed: a new countdown opens stage 1 as it is made.
    rig.Move(9);
    const auto second = rig.Timer();
    EXPECT_EQ(rig.model->CampaignIndex(), 1);
    // Stage 0 ended on the 6th, but stage 1 gets its full five days from the 9th and so ends on
    // the 14th.
    EXPECT_EQ(rig.campaign->TimeLeft, 432000);

    // The stage runs out on screen: the next frame opens the next stage.
    rig.Move(14);
    // On the 14th exactly zero seconds are left, which already counts as run out. The label then
    // shows the new stage's full time, never the zero.
    rig.stack.ui.Step(2);
    EXPECT_EQ(rig.model->CampaignIndex(), 2);
    EXPECT_EQ(second.text.text, CampaignSystemExtensions::GetFormattedTimerStringWithDays(432000));

    // Set directly on the model without telling the view, which notices the last stage on its next
    // frame and hides the group.
    rig.model->SetCampaignIndex(3);
    rig.stack.ui.Step();
    EXPECT_FALSE(second.group.activeSelf()) << "the last stage has no countdown";
}

}  // namespace
}  // namespace velmora_test
