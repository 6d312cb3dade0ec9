// The store product's buy button: the label before and after the store is ready, the tap that
// buys or asks for a connection, and a product id the catalog does not know.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/canvas/Button.h"
#include "platform/canvas/UIText.h"
#include "store/InAppBuyButtonListener.h"
#include "tests/ui/PopupStack.h"

namespace velmora_test {
namespace {

namespace store = ombrix::store;

// Localized and catalog prices sit in separate maps, so the label's text shows which of them the
// button used. Both purchase overloads write to the same list, and a test need not care which one
// the button calls.
class BuyButtonTestStore final : public store::IAPStore {
public:
    bool IsInitialized() const override { return ready; }
    std::string GetProductPriceString(const store::IAPProduct& product) const override {
        // at() throws for an id without an entry, so a test that sets ready must first fill
        // localized for each product it shows.
        return store::FormatProductPrice(localized.at(product.ProductID), "EUR");
    }
    bool GetProductDefaultPrice(const std::string& id, float& price) const override {
        const auto found = catalog.find(id);
        // An unknown id gives price 0 and the result false; the result is what separates a missing
        // product from a free one.
        price = found == catalog.end() ? 0.0f : found->second;
        return found != catalog.end();
    }
    void OnPurchaseClicked(const ProductPtr& product) override { bought.push_back(product->ProductID); }
    void OnPurchaseClicked(const std::string& id, PackagePtr) override { bought.push_back(id); }
    bool DeliveryGranted() const override { return false; }

    bool ready = false;
    std::map<std::string, double> localized;
    std::map<std::string, float> catalog;
    std::vector<std::string> bought;
};

struct InAppBuyButtonTest : ::testing::Test {
    // The button gets its popup manager, its shop and its label before the first frame runs, and a
    // product is set only after that. The popup is registered up front so that a tap has something
    // to open.
    InAppBuyButtonTest() {
        stack.Add(store::InAppBuyButtonListener::NoConnectionPopup);
        auto& object = stack.ui.Rect("Buy");
        object.addComponent<platform::Button>();
        label = &stack.ui.Rect("Price", &object).addComponent<platform::UIText>();
        button = &object.addComponent<store::InAppBuyButtonListener>();
        button->Construct(stack.manager, shop);
        button->priceText = platform::Ref<platform::UIText>(label);
        stack.ui.Step();
    }
    std::shared_ptr<const store::IAPProduct> Product(const std::string& id, float price) {
        auto product = std::make_shared<store::IAPProduct>();
        product->ProductID = id;
        product->DefaultPrice = price;
        return product;
    }

    PopupStack stack;
    std::shared_ptr<BuyButtonTestStore> shop = std::make_shared<BuyButtonTestStore>();
    // Both pointers refer to components on objects made through stack.ui and own nothing.
    platform::UIText* label = nullptr;
    store::InAppBuyButtonListener* button = nullptr;
};

TEST_F(InAppBuyButtonTest, BeforeTheStoreIsReadyTheDefaultPriceShowsAndATapAsksForAConnection) {
    // A whole price drops its decimals, so 5.0 reads "$5", while 4.99 keeps two.
    for (const auto& [price, text] : std::vector<std::pair<float, std::string>>{{4.99f, "$4.99"}, {5.0f, "$5"}}) {
        button->SetProduct(Product("coins_small", price), price);
        EXPECT_EQ(label->text, text);
    }
    button->OnClickListener();
    // The popup is given ten frames to appear before the names are read.
    stack.ui.Step(10);
    EXPECT_EQ(stack.Names(), "Popup_NoConnection");
    EXPECT_TRUE(shop->bought.empty());
}

TEST_F(InAppBuyButtonTest, ReadyItShowsTheStoresPriceWholeWithoutDecimalsElseWithTwoAndATapBuys) {
    shop->ready = true;
    // Whether decimals are shown depends on the unrounded price: 12.999 is not whole, so it reads
    // "13.00 EUR" and not "13 EUR".
    shop->localized = {{"whole", 5.0}, {"cents", 4.5}, {"long", 12.999}};
    for (const auto& [id, text] : std::vector<std::pair<std::string, std::string>>{
             {"whole", "5 EUR"}, {"cents", "4.50 EUR"}, {"long", "13.00 EUR"}}) {
        // The default price 1 differs from all three localized ones, so a label taken from the
        // wrong source would fail.
        button->SetProduct(Product(id, 1.0f), 1.0f);
        EXPECT_EQ(label->text, text);
    }
    // The loop left "long" as the last product set, and the tap buys that one.
    button->OnClickListener();
    EXPECT_EQ(shop->bought, std::vector<std::string>{"long"});
    // The same ten frames in which the other test's popup appears pass here without one.
    stack.ui.Step(10);
    EXPECT_EQ(stack.Names(), "");
}

TEST_F(InAppBuyButtonTest, ByIdAnUnknownProductReadsBuyAKnownOneItsCatalogPrice) {
    // ready stays false, so the by-id labels come from the catalog and carry the dollar sign.
    shop->catalog = {{"remove_ads", 2.99f}};
    button->SetProduct("no_such_product");
    EXPECT_EQ(label->text, "BUY");
    button->SetProduct("remove_ads");
    EXPECT_EQ(label->text, "$2.99");
    EXPECT_EQ(button->productID, "remove_ads");
}

}  // namespace
}  // namespace velmora_test
