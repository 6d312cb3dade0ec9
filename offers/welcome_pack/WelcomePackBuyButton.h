#pragma once
// The welcome pack's buy button, in its popup and in the store screen: the pack's price and, as
// the pack is sold at 90 % off, the price before the discount in a second text ("$" and the
// default price's without the store; with it the store's amount before the discount followed at
// once by its currency code, 4.99 USD reading "48.99USD"). A click in the popup reports itself
// first; in the store it sets the source "welcomepack_" + its own source instead. Then, with the
// store up, the purchase's analytics parameters are staged and the purchase starts; without it
// "Popup_NoConnection" opens and nothing is bought or staged.
#include <memory>
#include <optional>
#include <string>

#include "platform/canvas/UIText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Ref.h"
#include "store/InAppBuyButtonListener.h"

namespace ombrix::offers {

class WelcomePackController;

class WelcomePackBuyButtonListener final
    : public platform::Cloneable<WelcomePackBuyButtonListener, store::InAppBuyButtonListener> {
public:
    static constexpr float NoDiscount = -1.0f;

    // Binds `offerProduct` with its default price and shows the price texts.
    void Construct(std::shared_ptr<WelcomePackController> controller);
    void SetDiscountValue();
    void SetOfferProduct();
    void SetPriceTextViaLocalizedPrice() override;
    void SetPriceTextViaDefaultPrice() override;
    static std::optional<float> GetPriceBeforeDiscount(float currentDiscountPercentage, float price);
    void OnClickListener() override;
    virtual void SendPopupClickEvent();
    void SetEventAnalyticAdditionalParameters();
    void OnPurchaseClicked();

    void onCloned(const platform::CloneMap& map) override {
        InAppBuyButtonListener::onCloned(map);
        beforeDiscountPriceText = map.map(beforeDiscountPriceText);
    }

    platform::Ref<platform::UIText> beforeDiscountPriceText;
    // The welcome pack's catalog product.
    std::shared_ptr<const store::IAPProduct> offerProduct;
    bool _isInStore = false;
    std::string _source;
    float discountPercentage = NoDiscount;

private:
    bool HasDiscount() const;
    std::shared_ptr<WelcomePackController> _welcomePackController;
};

}  // namespace ombrix::offers
