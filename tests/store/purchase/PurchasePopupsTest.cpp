// The popups of a purchase: the processing popup from the start, then the failure popup or the
// purchase-complete popup of the product's kind and scene, and the list the complete popup shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "economy/flights/InOutAssets.h"
#include "foundation/common/CoroutineRunner.h"
#include "foundation/data/ConsumableData.h"
#include "foundation/data/PlayerData.h"
#include "foundation/utility/SceneManagerEvents.h"
#include "platform/base/Log.h"
#include "platform/content/ContentResources.h"
#include "platform/content/ContentStore.h"
#include "store/purchase/InAppProcessPopupController.h"
#include "store/purchase/PurchaseCompletePopups.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

namespace store = ombrix::store;
using Kind = ombanalytics::IAPProductKind;
using Controller = store::InAppProcessPopupController;

// The click methods do nothing, so no purchase moves on its own: a test raises the inherited
// action signals by hand and the controller reacts to those. Only DeliveryGranted has an answer a
// test can change.
class PopupTestStore final : public store::IAPStore {
public:
    bool IsInitialized() const override { return true; }
    std::string GetProductPriceString(const store::IAPProduct&) const override { return {}; }
    // The comma expression writes 0 into the out parameter and then yields false, so a caller gets
    // a defined price along with "no price known".
    bool GetProductDefaultPrice(const std::string&, float& price) const override { return (price = 0.0f, false); }
    void OnPurchaseClicked(const ProductPtr&) override {}
    void OnPurchaseClicked(const std::string&, PackagePtr) override {}
    bool DeliveryGranted() const override { return granted; }
    // The answer the controller gets when it asks whether a successful purchase was really
    // granted. It starts true so that a success leads to the complete popup; a test sets it to
    // false before the success is raised.
    bool granted = true;
};

// Each test gets one popup stack, one store double and one controller over them. The purchase
// popups and the controller share the same shown inventory, and the carrier is filled before any
// purchase, in place of the granting handler.
struct PurchasePopups : ::testing::Test {
    PurchasePopups() {
        // The popups a case may open beneath the purchase. The popups of the purchase itself come
        // from AddPurchasePopups further down.
        for (const char* name : {Controller::StoreScreen, "Popup_LiveOpsOffers_Traditional", "Popup_PlayOn"})
            stack.Add(name);
        // The complete popup takes its items from the carrier, not from the product raised with
        // the success. Both items stay the same through all tests, so what varies between cases is
        // the popup and never its content.
        carrier->Data = std::make_shared<ombrix::data::ConsumableData>();
        carrier->Data->ConsumableItems.push_back(
            std::make_shared<ombrix::data::ConsumableItem>("VirtualCurrency", 500));
        // An amount of time in seconds: 3600 is listed as "1h" by the popup, while the currency
        // amount above is listed as plain "500".
        carrier->Data->ConsumableItems.push_back(
            std::make_shared<ombrix::data::ConsumableItem>("UnlimitedEnergy", 3600));
        store::AddPurchasePopups(*stack.catalog, {stack.manager, carrier, shown, flights.Visuals()});
        controller = std::make_shared<Controller>(
            shop, stack.manager, *stack.runnerObject.getComponent<ombrix::utilities::common::CoroutineRunner>(), shown);
    }
    // The scene name is static state that outlives the fixture, so it is cleared here; otherwise
    // the next test would start in this one's scene.
    ~PurchasePopups() override { ombrix::utility::SceneManagerEvents::SetActiveSceneName(""); }

    // Buys a product of that kind in that scene with the popups named below the purchase open.
    std::string Buy(Kind kind, const std::string& scene, const std::vector<std::string>& below) {
        // The scene has to be set before the success is raised, because the controller picks the
        // popup by it.
        ombrix::utility::SceneManagerEvents::SetActiveSceneName(scene);
        for (const auto& name : below) stack.manager->OpenPopup(name, true);
        // Frames pass after each change so that the opening and closing it set off is done before
        // the next signal arrives.
        stack.ui.Step(30);
        shop->OnPurchaseStartAction.raise();
        stack.ui.Step(30);
        // Only the kind is filled in. The id and the package keep their defaults, so the popup
        // that opens can depend on nothing but the kind, the scene and the popups already open.
        auto product = std::make_shared<store::IAPProduct>();
        product->Kind = kind;
        shop->OnPurchaseSucceededAction.raise(product, 4.99, "USD");
        stack.ui.Step(60);
        return stack.Names();
    }

    // The consumable catalogue the pictures are looked up by, as the game ships it.
    platform::ScopedResources shipped{platform::ContentResources::loaderFor(platform::ContentStore::shipped())};
    PopupStack stack;
    ombrix::economy::flights::InOutAssets flights;
    // The controller listens to this object's signals and asks it about the grant, so a test
    // steers both through one pointer.
    std::shared_ptr<PopupTestStore> shop = std::make_shared<PopupTestStore>();
    std::shared_ptr<store::InAppCarrier> carrier = std::make_shared<store::InAppCarrier>();
    std::shared_ptr<ombrix::data::PlayerData> shown = std::make_shared<ombrix::data::PlayerData>();
    // Made in the constructor body, once the stack and the shop exist, and declared last, so the
    // fixture lets go of it before the members it was built from.
    std::shared_ptr<Controller> controller;
};

TEST_F(PurchasePopups, TheCompletePopupFollowsTheKindAndTheScene) {
    struct Case {
        Kind kind;
        const char* scene;
        std::vector<std::string> below;
        // The popups expected after the purchase, lowest first and separated by spaces. An empty
        // text means that nothing stays open.
        const char* stack;
    };
    const std::string inApp = Controller::StoreScreen;
    const std::string offer = "Popup_LiveOpsOffers_Traditional";
    // A package bought from the store screen on the map closes that screen and leaves one popup,
    // whereas an offer or play-on popup stays beneath its complete popup. A piggy bank gets no
    // complete popup and leaves the store screen open; a battle pass closes the store screen as
    // well. A live offer bought in the game over the store screen gets the ordinary package popup.
    const std::vector<Case> cases{
        {Kind::Package, "Map", {inApp}, "Popup_PurchaseCompleteMultiple_InOut"},
        {Kind::Package, "Game", {inApp}, "Popup_PurchaseCompleteMultiple_Simple"},
        {Kind::Single, "Map", {inApp}, "Popup_PurchaseCompleteSingle_InOut"},
        {Kind::Single, "Game", {inApp}, "Popup_PurchaseCompleteSingle_Simple"},
        {Kind::LiveOpsOffer, "Map", {offer}, "Popup_LiveOpsOffers_Traditional Popup_Offer_PurchaseComplete_Multiple"},
        {Kind::LiveOpsOffer, "Game", {inApp}, "Popup_PurchaseCompleteMultiple_Simple"},
        {Kind::PlayOnBanner, "Map", {}, "Popup_Offer_Banner_PurchaseComplete_Inout_Multiple"},
        {Kind::PlayOnBanner,
         "Game",
         {"Popup_PlayOn"},
         "Popup_PlayOn Popup_Offer_Banner_PurchaseComplete_Simple_Multiple"},
        {Kind::LifeBanner, "Map", {}, "Popup_PurchaseCompleteMultiple_InOut"},
        {Kind::LifeBanner, "Game", {}, "Popup_Offer_Life_Banner_PurchaseComplete_Simple_Multiple"},
        {Kind::EndlessTreasure, "Map", {inApp}, "Popup_EndlessTreasurePurchaseCompleteMultiple_Simple"},
        {Kind::EndlessTreasure, "Game", {}, "Popup_EndlessTreasurePurchaseCompleteMultiple_Simple"},
        {Kind::PiggyBank, "Game", {inApp}, "Screen_InApp"},
        {Kind::BattlePass, "Map", {inApp}, ""},
    };
    // All cases run on one fixture, so each begins by closing what the last one left; leftovers
    // would show up in the next list of names.
    for (const auto& c : cases) {
        stack.manager->CloseAllPopups();
        stack.ui.Step(60);
        EXPECT_EQ(Buy(c.kind, c.scene, c.below), c.stack) << static_cast<int>(c.kind) << " in " << c.scene;
    }
}

TEST_F(PurchasePopups, AFailureOrARefusedGrantEndsInTheFailurePopup) {
    ombrix::utility::SceneManagerEvents::SetActiveSceneName("Map");
    shop->OnPurchaseStartAction.raise();
    stack.ui.Step(30);
    EXPECT_EQ(stack.Names(), Controller::ProcessingPopup);
    // A failure may come without a product: the null pointer is accepted, and the failure popup
    // takes the place of the processing popup.
    shop->OnPurchaseFailedAction.raise(nullptr, "UserCancelled", "");
    stack.ui.Step(60);
    EXPECT_EQ(stack.Names(), Controller::FailedPopup);

    stack.manager->CloseAllPopups();
    stack.ui.Step(60);
    // Now the store reports success but the grant is refused. The failure popup opens above the
    // store screen, which stays, while a granted package in the same scene would have closed it.
    shop->granted = false;
    EXPECT_EQ(Buy(Kind::Package, "Map", {Controller::StoreScreen}), "Screen_InApp Popup_PurchaseFailed");
}

TEST_F(PurchasePopups, AThrowingStepIsLoggedAndTheTopmostPopupCloses) {
    shop->OnPurchaseStartAction.raise();
    stack.ui.Step(30);
    platform::LogCapture log;
    // The null product makes the success step throw inside the controller. The exception must not
    // reach the raiser, and the processing popup must not stay behind to block the player.
    shop->OnPurchaseSucceededAction.raise(nullptr, 4.99, "USD");
    stack.ui.Step(60);
    EXPECT_EQ(log.countAny("Exception on InAppProcessPopupController OnPurchaseSuccess. "), 1u);
    EXPECT_EQ(stack.Names(), "");
}

TEST_F(PurchasePopups, TheCompletePopupListsThePackageInItsOrder) {
    EXPECT_EQ(Buy(Kind::Package, "Map", {Controller::StoreScreen}), "Popup_PurchaseCompleteMultiple_InOut");
    auto* window = stack.manager->ActivePopupObjectInScene();
    ASSERT_TRUE(window);
    const auto* list = window->getComponentInChildren<store::PurchaseCompletePopupUI>();
    ASSERT_TRUE(list);
    // The sizes are asserted, not merely expected, because the lines below index the list.
    ASSERT_EQ(list->Shown.size(), 2u);
    EXPECT_EQ(list->Shown[0].second, "500");
    EXPECT_EQ(list->Shown[1].second, "1h");
    EXPECT_NE(list->Shown[0].first, list->Shown[1].first) << "each item its own picture";
    EXPECT_TRUE(window->getComponentInChildren<store::PurchaseCompleteMultiplePopupUI>()) << "a package's list";

    // The carrier still holds two items here. Only the kind has changed, which shows that the
    // popup's list type follows the kind and not the number of items.
    stack.manager->CloseAllPopups();
    stack.ui.Step(60);
    EXPECT_EQ(Buy(Kind::Single, "Map", {Controller::StoreScreen}), "Popup_PurchaseCompleteSingle_InOut");
    ASSERT_TRUE(stack.manager->ActivePopupObjectInScene());
    EXPECT_TRUE(
        stack.manager->ActivePopupObjectInScene()->getComponentInChildren<store::PurchaseCompleteSinglePopupUI>())
        << "one product's list";
}

}  // namespace
}  // namespace velmora_test
