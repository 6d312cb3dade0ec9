// The store's list: the package cards with their rows of gifts, the welcome pack's banner, the
// single banners, the buyer's list, the top remove-ads banner and the list's padding, and the shop
// rewards banner by the player's level.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "economy/flights/InOutAssets.h"
#include "foundation/data/CoreDataModel.h"
#include "foundation/data/PlayerData.h"
#include "foundation/localization/LocalizationEditorClasses.h"
#include "map/tutorials/steps/MetaFeatureTutorialSteps.h"
#include "platform/canvas/UIText.h"
#include "platform/content/ContentResources.h"
#include "platform/content/ContentStore.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "store/InAppBuyButtonListener.h"
#include "store/screen/ContentControllers.h"
#include "store/screen/IWelcomePackController.h"
#include "store/screen/InAppStoreScreen.h"
#include "tests/support/InterstitialSwitch.h"
#include "tests/support/Inventory.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

namespace store = ombrix::store;

// The same id serves as the product's key in the catalogue and as the text Listed is expected to
// print for its banner.
constexpr const char* RemoveAdsId = "pelltide_501_removeads";

// A store that is not up: it has no price to give and ignores purchases. The "$4.99" the tests
// read therefore matches the DefaultPrice set in Make, and a click on a buy button ends in the
// no-connection popup.
class ScreenTestStore final : public store::IAPStore {
public:
    bool IsInitialized() const override { return false; }
    std::string GetProductPriceString(const store::IAPProduct&) const override { return {}; }
    // The comma expression writes the price and then yields false, so the caller gets 0 together
    // with the answer that there is no price.
    bool GetProductDefaultPrice(const std::string&, float& price) const override { return (price = 0.0f, false); }
    void OnPurchaseClicked(const ProductPtr&) override {}
    void OnPurchaseClicked(const std::string&, PackagePtr) override {}
    bool DeliveryGranted() const override { return true; }
};

// The flag is public so that a test can turn the offer off before it opens another list.
struct Answers final : store::IWelcomePackController {
    bool CanWelcomePackInstantiate() const override { return welcomePack; }
    bool welcomePack = true;
};

using Items = std::vector<ItemAmount>;

// Product picks the class, and with it how the list shows the entry: Listed finds a card for a
// package and a banner for a single product. The title key is derived from the id, so "pack_small"
// gets "pack_small_title".
template <class Product>
store::ProductPtr Make(const std::string& id, const Items& items, bool campaign = false,
                       const std::string& badge = "") {
    auto product = std::make_shared<Product>();
    product->ProductID = id;
    product->DefaultPrice = 4.99f;
    product->IsCampaign = campaign;
    product->Description = id + "_title";
    product->BadgeDescription = badge;
    auto package = std::make_shared<ombrix::data::ConsumableData>();
    // The items keep the order the test wrote them in, which lets a test put lives before coins
    // and see that the row reorders them.
    for (const auto& item : items)
        package->ConsumableItems.push_back(std::make_shared<ombrix::data::ConsumableItem>(item.name, item.amount));
    product->ConsumableDataPackage = std::move(package);
    return product;
}
// The campaign flag keeps a package out of the list, and an empty badge stands for a card without
// one.
store::ProductPtr Package(const std::string& id, const Items& items, bool campaign = false,
                          const std::string& badge = "") {
    return Make<store::PelltideBlastIAPPackageProductSO>(id, items, campaign, badge);
}
store::ProductPtr Single(const std::string& id, const Items& items) {
    return Make<store::PelltideBlastIAPSingleProductSO>(id, items);
}

// The services' sources are fixture members shared by every list a test opens, so a change to the
// player, the core model or the answers made while a list is open reaches that list, and a later
// Open starts from the changed values.
struct StoreScreen : ::testing::Test {
    // Builds the list over the catalog and lets it start.
    store::InAppScreenUI& Open(std::vector<store::ProductPtr> products) {
        // Each call fills a new catalogue, so products from an earlier Open do not carry over.
        catalog = std::make_shared<store::PelltideBlastIAPProductCatalog>();
        for (auto& product : products) catalog->Add(std::move(product));
        store::InAppScreenUI::Services services;
        services.catalog = catalog;
        services.playerData = player;
        services.coreDataModel = core;
        services.welcomePackController = answers;
        services.adsController = interstitials;
        // The level is read through the fixture when the list asks for it, not copied here.
        services.shopRewardsLevel = [this] { return shopRewardsLevel; };
        // The hook gives a made object's buy button its popup manager and store. The search
        // includes inactive children, and an object without such a button is left as it is.
        services.construct = [this](platform::GameObject& made) {
            if (auto* button = made.getComponentInChildren<store::InAppBuyButtonListener>(true))
                button->Construct(stack.manager, shop);
        };
        // The root stays inactive while the list is put together and is switched on once the
        // services are in, so nothing under it starts half wired. Two frames then pass before a
        // test looks at the result.
        auto& root = stack.ui.Rect("Store");
        root.setActive(false);
        auto& screen = store::BuildStoreList(root, std::move(services), flights.Visuals());
        root.setActive(true);
        stack.ui.Step(2);
        return screen;
    }
    // What the list shows, top down: each card's and banner's product id, "welcome" for the
    // welcome pack's banner.
    static std::string Listed(const store::InAppScreenUI& screen) {
        // Entries whose object is gone or switched off are skipped, so the text follows hiding as
        // well as building. An object with neither a card nor a banner component keeps the id
        // "welcome". The ids are joined by single spaces, as in "pack_small welcome coins_small".
        std::string listed;
        for (const auto& made : screen.Made) {
            const platform::GameObject* object = made.get();
            if (!object || !object->activeSelf()) continue;
            std::string id = "welcome";
            if (const auto* card = object->getComponent<store::InAppPackageUI>()) id = card->ProductData->ProductID;
            if (const auto* banner = object->getComponent<store::InAppBannerUI>()) id = banner->ProductData->ProductID;
            listed += (listed.empty() ? "" : " ") + id;
        }
        return listed;
    }
    // Searches depth first, starting with the root itself, and returns the first match or null.
    // Inactive children are visited too, which lets the tests find a hidden banner and check that
    // it is hidden.
    static platform::GameObject* Find(platform::GameObject& root, const std::string& name) {
        if (root.name() == name) return &root;
        for (size_t i = 0; i < root.childCount(); ++i)
            if (auto* found = Find(root.child(i), name)) return found;
        return nullptr;
    }
    // The amount texts of one row of a card, in their order.
    static std::vector<std::string> Row(platform::GameObject& card, const std::string& row) {
        // A missing row comes back as one telling text, so it cannot be mistaken for a row that
        // exists but holds no gifts. Gifts on inactive objects are counted, so an empty result
        // means that none were made, not that they are hidden.
        std::vector<std::string> texts;
        platform::GameObject* found = Find(card, row);
        if (!found) return {"no row " + row};
        for (auto* gift : found->getComponentsInChildren<store::InAppGiftObject>(true))
            texts.push_back(gift->GiftText.get()->text);
        return texts;
    }
    // Looks the text up in the same way for time units, badges and titles, so the expectations
    // follow the localization table instead of repeating its words.
    static std::string Unit(const char* key) {
        return ombrix::localization::GetTranslationFromLocalizedTexts::GetLocalizedText(key);
    }

    // The consumable catalogue the pictures are looked up by, as the game ships it.
    platform::ScopedResources shipped{platform::ContentResources::loaderFor(platform::ContentStore::shipped())};
    // Members are built in this order and destroyed in reverse, so the shipped resources above are
    // in place before the popup stack and outlive it.
    PopupStack stack;
    ombrix::economy::flights::InOutAssets flights;
    std::shared_ptr<ScreenTestStore> shop = std::make_shared<ScreenTestStore>();
    std::shared_ptr<store::PelltideBlastIAPProductCatalog> catalog;
    // RemoveAds is listed with amount 0 because the purchase test adds to that entry directly and
    // needs it to exist.
    std::shared_ptr<ombrix::data::PlayerData> player = PlayerWithItems({{"VirtualCurrency", 100}, {"RemoveAds", 0}});
    std::shared_ptr<ombrix::data::CoreDataModel> core = std::make_shared<ombrix::data::CoreDataModel>();
    std::shared_ptr<Answers> answers = std::make_shared<Answers>();
    std::shared_ptr<velmora_test::InterstitialSwitch> interstitials =
        std::make_shared<velmora_test::InterstitialSwitch>();
    // The shop rewards banner's first level, counted inclusively: 11 hides it, 12 shows it.
    int shopRewardsLevel = 12;
};

TEST_F(StoreScreen, TheRowsListEachGroupOfThePackageInTheirOrderAndHideAnEmptyGroup) {
    struct Case {
        // Durations are given in seconds and read in the largest unit that divides them: 7200 is 2
        // hours, 5400 is not a whole number of hours and reads as 90 minutes, and 45 stays in
        // seconds. Boosters read as counts, so 3 gives "x3".
        Items package;
        std::vector<std::string> coinsAndLives;
        std::vector<std::string> boosters;
    };
    // Lives listed before the coins still read coins first.
    const std::vector<Case> cases{
        {{{"UnlimitedEnergy", 7200}, {"VirtualCurrency", 500}}, {"500", "2" + Unit("h")}, {}},
        {{{"UnlimitedEnergy", 5400}, {"GPBooster2", 3}}, {"90" + Unit("m")}, {"x3"}},
        {{{"UnlimitedEnergy", 45}}, {"45" + Unit("s")}, {}},
    };
    std::vector<store::ProductPtr> products;
    for (size_t i = 0; i < cases.size(); ++i)
        products.push_back(Package("pack_" + std::to_string(i), cases[i].package));
    auto& screen = Open(products);
    // The loop below indexes Made by case number, so a missing card has to stop the test here.
    ASSERT_EQ(screen.Made.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        platform::GameObject& card = *screen.Made[i].get();
        EXPECT_EQ(Row(card, "CoinsAndLives"), cases[i].coinsAndLives) << "card " << i;
        platform::GameObject* boosters = Find(card, "Boosters");
        // The row object exists even when its group is empty, in which case it is switched off.
        // Stopping on null protects the next line.
        ASSERT_TRUE(boosters);
        EXPECT_EQ(boosters->activeSelf(), !cases[i].boosters.empty()) << "card " << i;
        EXPECT_EQ(Row(card, "Boosters"), cases[i].boosters) << "card " << i;
    }
}

TEST_F(StoreScreen, ANonBuyerSeesTheWelcomePackABuyerNeitherItNorTheStarterCard) {
    const std::vector<store::ProductPtr> products{
        Package("pack_campaign", {{"VirtualCurrency", 1500}}, true),
        Package("pack_small", {{"VirtualCurrency", 1200}}),
        Package(store::InAppPackageUI::WelcomePackId, {{"VirtualCurrency", 800}}),
        Package(store::InAppPackageUI::StarterPackId, {{"VirtualCurrency", 500}}),
        Single("coins_small", {{"VirtualCurrency", 400}}),
    };
    // The campaign package leads the catalogue yet is missing from the list, and the others keep
    // their catalogue order. The welcome pack is a package too, but is shown as a banner without a
    // card component.
    auto& newcomer = Open(products);
    EXPECT_EQ(Listed(newcomer), "pack_small welcome com.velmora.starter_pack coins_small");
    // Without the pack's offer the banner keeps the store's own button, bound to the pack.
    platform::GameObject* welcome = Find(*newcomer.Made.at(1).get(), "BuyButton");
    ASSERT_TRUE(welcome);
    EXPECT_EQ(welcome->getComponentInChildren<platform::UIText>()->text, "$4.99");
    // The popup has to be known to the stack before the click that opens it.
    stack.Add("Popup_NoConnection");
    welcome->getComponent<store::InAppBuyButtonListener>()->OnClickListener();
    stack.ui.Step(3);
    EXPECT_TRUE(stack.InStack("Popup_NoConnection")) << "the store is not up";
    // The flag changes under an open list, and one frame is enough for the starter card to go. The
    // welcome banner stays, since being a buyer does not remove it by itself.
    core->SetIsBuyer(true);
    stack.ui.Step();
    EXPECT_EQ(Listed(newcomer), "pack_small welcome coins_small") << "the starter card hides on the first purchase";

    // The second list is opened with the buyer flag still set and the offer now refused. The
    // starter card is missing because of the flag, the welcome banner because of this answer.
    answers->welcomePack = false;
    auto& buyer = Open(products);
    EXPECT_EQ(Listed(buyer), "pack_small coins_small");
}

TEST_F(StoreScreen, ACardShowsItsTitlePriceAndABadgeOnlyForABadgeText) {
    auto& screen = Open({Package("pack_small", {{"VirtualCurrency", 1200}}, false, "InApp_Badge_BestValue"),
                         Package("pack_large", {{"VirtualCurrency", 6000}}, false, " \t ")});
    ASSERT_EQ(screen.Made.size(), 2u);
    // Both cards carry a badge object, so what tells them apart is whether it is active.
    const auto badge = [&](size_t card) { return Find(*screen.Made[card].get(), "Badge"); };
    ASSERT_TRUE(badge(0) && badge(1));
    EXPECT_TRUE(badge(0)->activeSelf());
    EXPECT_EQ(badge(0)->getComponentInChildren<platform::UIText>()->text, Unit("InApp_Badge_BestValue"));
    EXPECT_FALSE(badge(1)->activeSelf()) << "white space is no badge";
    EXPECT_EQ(Find(*screen.Made[0].get(), "Header")->getComponent<platform::UIText>()->text, Unit("pack_small_title"));
    EXPECT_EQ(Find(*screen.Made[0].get(), "Price")->getComponent<platform::UIText>()->text, "$4.99");
}

TEST_F(StoreScreen, BuyingRemoveAdsWhileOpenSwitchesThePaddingAndHidesBothRemoveAdsBanners) {
    auto& screen = Open({Single("coins_small", {{"VirtualCurrency", 400}}), Single(RemoveAdsId, {{"RemoveAds", 1}})});
    platform::GameObject* top = Find(screen.gameObject(), "RemoveAdsBanner");
    ASSERT_TRUE(top);
    EXPECT_TRUE(top->activeSelf());
    // The wider test is which of the two paddings is in use, so it compares with the screen's own
    // fields instead of fixed numbers.
    EXPECT_EQ(screen.contentTopPadding, screen.normalContentLayoutGroupTopPadding);
    // The top banner is not among the made entries, so the text names just the product's own
    // banner.
    EXPECT_EQ(Listed(screen), std::string("coins_small ") + RemoveAdsId);

    (*player->consumableData())["RemoveAds"]->Add(1);
    // The purchase above is a plain change of the player's inventory, and the open list picks it
    // up within one frame.
    stack.ui.Step();
    EXPECT_FALSE(top->activeSelf());
    EXPECT_EQ(screen.contentTopPadding, screen.removeAdsContentLayoutGroupTopPadding);
    // If both paddings were equal, the two padding checks above could not tell a switch from no
    // change.
    EXPECT_NE(screen.removeAdsContentLayoutGroupTopPadding, screen.normalContentLayoutGroupTopPadding);
    EXPECT_EQ(Listed(screen), "coins_small");
}

TEST_F(StoreScreen, WithoutInterstitialsTheTopBannerHidesAndTheRemoveAdsPaddingIsUsed) {
    // Set before the list opens, so the banner is hidden from the start. The top banner depends on
    // interstitials as well as on ownership, while the product's banner in the list depends on
    // ownership.
    interstitials->on = false;
    auto& screen = Open({Single(RemoveAdsId, {{"RemoveAds", 1}})});
    EXPECT_FALSE(Find(screen.gameObject(), "RemoveAdsBanner")->activeSelf());
    EXPECT_EQ(screen.contentTopPadding, screen.removeAdsContentLayoutGroupTopPadding);
    EXPECT_EQ(Listed(screen), RemoveAdsId) << "the product's own banner stays until remove-ads is owned";
}

TEST_F(StoreScreen, TheShopRewardsBannerShowsFromItsTutorialLevelOn) {
    for (const auto& [level, shown] : std::vector<std::pair<int, bool>>{{11, false}, {12, true}, {30, true}}) {
        core->SetCurrentLevel(level);
        // An empty catalogue is enough, because the banner depends on the level and not on
        // products.
        auto& screen = Open({});
        EXPECT_EQ(Find(screen.gameObject(), "ShopRewardsBanner")->activeSelf(), shown) << "level " << level;
        // Every pass adds another list to the same scene, so the finished one is switched off
        // before the next level is set.
        screen.gameObject().setActive(false);
    }
}

}  // namespace
}  // namespace velmora_test
