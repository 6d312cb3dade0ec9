/*
 * Prices and sells the welcome pack. Construct stores the controller, sets the discount and then
 * binds the product; the two price writers run the base class's text first and add the price
 * before the discount when it can be worked out. A click goes from the popup's event through the
 * store check to the staged analytics parameters and the purchase. The event source lives in the
 * shared controller, so the order of these steps decides which source is reported.
 */
#include "offers/welcome_pack/WelcomePackBuyButton.h"

#include <cstdlib>
#include <sstream>
#include <utility>

#include "offers/welcome_pack/WelcomePackController.h"
#include "offers/welcome_pack/WelcomePackHelper.h"
#include "store/IAPStore.h"
#include "store/PriceBeforeDiscount.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::offers {

namespace {

// "4.99 EUR" into 4.99 and "EUR"; false for a text of another shape.
bool SplitStorePrice(const std::string& text, float& amount, std::string& iso) {
    // The last blank splits the text, so the code is what follows it. "4.99 " and " EUR" are
    // refused, since one side would be empty.
    const auto blank = text.rfind(' ');
    if (blank == std::string::npos || blank == 0 || blank + 1 >= text.size()) return false;
    const std::string number = text.substr(0, blank);
    char* end = nullptr;
    amount = std::strtof(number.c_str(), &end);
    // The whole left part must be a number: "1,299.00 USD" stops at the comma and gives false.
    // `amount` has already been overwritten by then, so use it only after true.
    if (end != number.c_str() + number.size()) return false;
    iso = text.substr(blank + 1);
    return true;
}

}  // namespace

void WelcomePackBuyButtonListener::Construct(std::shared_ptr<WelcomePackController> controller) {
    _welcomePackController = std::move(controller);
    // Set before the product is bound, because the price writers add no second text while the
    // discount is still NoDiscount.
    SetDiscountValue();
    SetOfferProduct();
}

void WelcomePackBuyButtonListener::SetDiscountValue() {
    discountPercentage = static_cast<float>(WelcomePackHelper::DiscountPercentage);
}

void WelcomePackBuyButtonListener::SetOfferProduct() {
    if (!offerProduct) return;
    productID = offerProduct->ProductID;
    SetProduct(offerProduct, offerProduct->DefaultPrice);
}

bool WelcomePackBuyButtonListener::HasDiscount() const { return !store::Approximately(discountPercentage, NoDiscount); }

std::optional<float> WelcomePackBuyButtonListener::GetPriceBeforeDiscount(float currentDiscountPercentage,
                                                                          float price) {
    return store::GetPriceBeforeDiscount(currentDiscountPercentage, price);
}

void WelcomePackBuyButtonListener::SetPriceTextViaLocalizedPrice() {
    InAppBuyButtonListener::SetPriceTextViaLocalizedPrice();
    // This return and the ones below leave the second text as it was; they don't clear it.
    if (!HasDiscount() || !IAPController || !_product) return;
    float amount = 0.0f;
    std::string iso;
    if (!SplitStorePrice(IAPController->GetProductPriceString(*_product), amount, iso)) return;
    const auto before = GetPriceBeforeDiscount(discountPercentage, amount);
    if (!before) return;
    // The float's own shortest text, as the store's amount is shown without a fixed precision.
    std::ostringstream text;
    text << *before;
    if (auto* label = beforeDiscountPriceText.get()) label->text = text.str() + iso;
}

void WelcomePackBuyButtonListener::SetPriceTextViaDefaultPrice() {
    InAppBuyButtonListener::SetPriceTextViaDefaultPrice();
    if (!HasDiscount()) return;
    const auto before = GetPriceBeforeDiscount(discountPercentage, _inAppDefaultPrice);
    if (!before) return;
    if (auto* label = beforeDiscountPriceText.get()) label->text = "$" + store::FormatDefaultPrice(*before);
}

void WelcomePackBuyButtonListener::SendPopupClickEvent() {
    if (!_isInStore && _welcomePackController) _welcomePackController->SendPopupClickEvent();
}

void WelcomePackBuyButtonListener::SetEventAnalyticAdditionalParameters() {
    if (!_welcomePackController) return;
    // In the popup the source stays the one set when it was opened, such as "welcomepack_map".
    if (_isInStore) _welcomePackController->SetSource(_source);
    _welcomePackController->SetEventAnalyticAdditionalParameters();
}

void WelcomePackBuyButtonListener::OnPurchaseClicked() {
    if (IAPController && offerProduct) IAPController->OnPurchaseClicked(productID, offerProduct->ConsumableDataPackage);
}

void WelcomePackBuyButtonListener::OnClickListener() {
    SendPopupClickEvent();
    // The click event above has already gone out, so a popup click is reported even when the store
    // isn't ready.
    if (!IAPController || !IAPController->IsInitialized()) {
        if (PopupManager) PopupManager->OpenPopup(NoConnectionPopup, true);
        return;
    }
    SetEventAnalyticAdditionalParameters();
    OnPurchaseClicked();
}

}  // namespace ombrix::offers
