/*
 * Asks the store whether it is initialized at each tap and price refresh, and picks the purchase
 * or the popup, the localized or the default price, from the answer. Binding a product stores its
 * data first and then refreshes the label. The refresh goes through the virtual price methods, so
 * a subclass's own texts are used.
 */
#include "store/InAppBuyButtonListener.h"

#include <utility>

#include "platform/canvas/UIText.h"

namespace ombrix::store {

void InAppBuyButtonListener::OnClickListener() {
    if (IAPController && IAPController->IsInitialized()) {
        if (_product) IAPController->OnPurchaseClicked(_product);
        return;
    }
    if (PopupManager) PopupManager->OpenPopup(NoConnectionPopup, true);
}

void InAppBuyButtonListener::SetPriceText() {
    if (IAPController && IAPController->IsInitialized())
        SetPriceTextViaLocalizedPrice();
    else
        SetPriceTextViaDefaultPrice();
}

void InAppBuyButtonListener::SetPriceTextViaDefaultPrice() { ShowPrice("$" + FormatDefaultPrice(_inAppDefaultPrice)); }

void InAppBuyButtonListener::SetPriceTextViaLocalizedPrice() {
    // Without a bound product the label keeps its current text.
    if (IAPController && _product) ShowPrice(IAPController->GetProductPriceString(*_product));
}

void InAppBuyButtonListener::SetProduct(std::shared_ptr<const IAPProduct> product, float defaultPrice) {
    _product = std::move(product);
    _inAppDefaultPrice = defaultPrice;
    SetPriceText();
}

void InAppBuyButtonListener::SetProduct(const std::string& id) {
    productID = id;
    float price = 0.0f;
    if (!IAPController || !IAPController->GetProductDefaultPrice(id, price)) {
        // _product and the stored default price stay as they were, so a later SetPriceText() can
        // replace this text.
        ShowPrice(UnknownProductText);
        return;
    }
    _inAppDefaultPrice = price;
    SetPriceText();
}

void InAppBuyButtonListener::ShowPrice(const std::string& text) {
    if (auto* label = priceText.get()) label->text = text;
}

}  // namespace ombrix::store
