#pragma once
// The traditional offer's map button (a badge under the map's offer place) and its popup
// "Popup_LiveOpsOffers_Traditional": the header, slogan and discount badge, the player's tier
// package in its four rows, its price, a buy button (the tier's price) that starts the purchase
// of the current tier's package through the store, and a close button.
#include <memory>
#include <string>

#include "offers/views/OfferViews.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace ombrix::economy::flights {
class ConsumableItemUIHelper;
}  // namespace ombrix::economy::flights

namespace ombrix::store {
class IAPStore;
}  // namespace ombrix::store

namespace ombrix::ui::popups {
class Popup;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::offers {

class OfferSystemController;
class TraditionalController;

struct TraditionalScreenNames {
    static constexpr const char* MapButton = "OfferMapButton_Traditional";
    static constexpr const char* Content = "Content_Popup_LiveOpsOffers_Traditional";
    static constexpr const char* Price = "Price";
    static constexpr const char* Buy = "Buy";
    static constexpr const char* BeforeDiscount = "BeforeDiscount";
    static constexpr const char* Close = "Close";
    static constexpr const char* Badge = "Badge";
    static constexpr const char* ShopTimer = "ShopTimer";
    static constexpr const char* FirstContent = "FirstContent";
    static constexpr const char* SecondContent = "SecondContent";
    static constexpr const char* ThirdContent = "ThirdContent";
    static constexpr const char* FourthContent = "FourthContent";
};

// The buy button of the player's tier package: the tier's price and, while the tier carries a
// discount, the price before it ("$" and the default one without the store; with it the store's
// amount before the discount followed at once by its currency code); a tap buys the package.
class TraditionalPackageBuyButtonListener final
    : public platform::Cloneable<TraditionalPackageBuyButtonListener, OffersBuyButtonListener> {
public:
    static constexpr float NoDiscount = -1.0f;

    void onCloned(const platform::CloneMap& map) override;
    // The purchase, then the popup closes: the store's processing and purchase-complete popups
    // take its place.
    void OnClickListener() override;
    void SetDiscountValue();
    void SetOfferProduct();
    void SetPriceTextViaDefaultPrice() override;
    void SetPriceTextViaLocalizedPrice() override;

    platform::Ref<platform::UIText> beforeDiscountPriceText;
    float discountPercentage = NoDiscount;
    std::weak_ptr<TraditionalController> controller;

protected:
    void onEnable() override;

private:
    void ShowBeforeDiscount(const std::string& text);
};

std::shared_ptr<const platform::GameObject> MakeTraditionalMapButton();

// The popup's services travel in its template, as the map's stack builds windows through the
// application's container.
// Without visuals the package's rows show no pictures.
std::shared_ptr<ui::popups::Popup> MakeTraditionalPopup(
    std::shared_ptr<ui::popups::PopupManager> popupManager, std::shared_ptr<TraditionalController> controller,
    std::shared_ptr<store::IAPStore> store, std::shared_ptr<OfferSystemController> system,
    std::shared_ptr<const economy::flights::ConsumableItemUIHelper> visuals = nullptr);

}  // namespace ombrix::offers
