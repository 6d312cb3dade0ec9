#pragma once
// The buy button of one store product: its label shows the product's price and a tap starts its
// purchase. While the store is not ready the label is "$" and the catalog's default price, and a
// tap opens "Popup_NoConnection" instead of buying. Bound by id, a product the catalog does not
// know reads "BUY". The buy buttons of offers, campaigns and events derive from it and replace
// the tap and the price texts.
#include <memory>
#include <string>

#include "platform/canvas/UIText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Ref.h"
#include "store/IAPStore.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::store {

class InAppBuyButtonListener : public platform::Cloneable<InAppBuyButtonListener, ui::AbstractButtonListener> {
public:
    static constexpr const char* NoConnectionPopup = "Popup_NoConnection";
    static constexpr const char* UnknownProductText = "BUY";

    void Construct(std::shared_ptr<ui::popups::PopupManager> popupManager, std::shared_ptr<IAPStore> iapController) {
        PopupManager = std::move(popupManager);
        IAPController = std::move(iapController);
    }
    void OnClickListener() override;
    // A copied button shows its price on its own label.
    void onCloned(const platform::CloneMap& map) override { priceText = map.map(priceText); }

    void SetPriceText();
    virtual void SetPriceTextViaDefaultPrice();
    virtual void SetPriceTextViaLocalizedPrice();
    void SetProduct(std::shared_ptr<const IAPProduct> product, float defaultPrice);
    // Binds no product: the subclasses that bind by id replace the tap and the localized text.
    void SetProduct(const std::string& id);

    std::shared_ptr<ui::popups::PopupManager> PopupManager;
    std::shared_ptr<IAPStore> IAPController;
    platform::Ref<platform::UIText> priceText;
    std::string productID;

protected:
    std::shared_ptr<const IAPProduct> _product;
    float _inAppDefaultPrice = 0.0f;

private:
    void ShowPrice(const std::string& text);
};

}  // namespace ombrix::store
