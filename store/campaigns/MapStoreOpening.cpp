/*
 * Hands the map menu the theme sale's popup and button rows and a function that wires buy buttons.
 * The rows are built from the project container held by reference, so the container must outlive
 * this object.
 */
#include "store/campaigns/MapStoreOpening.h"

#include "platform/canvas/UIText.h"
#include "platform/di/DiContainer.h"
#include "platform/scene/GameObject.h"
#include "store/IAPStore.h"
#include "store/InAppBuyButtonListener.h"
#include "store/campaigns/CampaignMapRows.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::store::campaigns {

std::shared_ptr<ui::popups::Popup> MapStoreOpening::CampaignThemePopup(
    const std::shared_ptr<ui::popups::PopupManager>& popups) {
    return CampaignThemePopupTemplate(project_, popups);
}

MapStoreOpening::BuyButtonWiring MapStoreOpening::ProductBuyButton(const std::string& product) {
    // The store's installer binds the purchase service for the whole run.
    auto shop = project_.resolve<IAPStore>();
    // The function holds the service and the product by value, so it stays usable after this call
    // and after this object.
    return [shop, product](platform::GameObject& buy, platform::UIText* price,
                           const std::shared_ptr<ui::popups::PopupManager>& popups) {
        // A button already wired keeps its first listener and product; wiring it again changes
        // nothing.
        if (buy.getComponent<InAppBuyButtonListener>()) return;
        auto& listener = buy.addComponent<InAppBuyButtonListener>();
        listener.Construct(popups, shop);
        if (price) listener.priceText = platform::Ref<platform::UIText>(price);
        listener.SetProduct(product);
    };
}

void MapStoreOpening::CampaignThemeButton(platform::Scene& scene, platform::GameObject& themeButton) {
    CampaignThemeButtonRow(scene, project_, themeButton);
}

}  // namespace ombrix::store::campaigns
