#pragma once
// What the map shows of the traditional offer until its full views come: its map button (a
// badge under the map's offer place) and its popup "Popup_LiveOpsOffers_Traditional", with the
// player's tier package, its price, a buy button that starts the purchase of the current tier's
// product through the store, and a close button.
#include <memory>

#include "platform/scene/Component.h"

namespace platform {
class GameObject;
}  // namespace platform

namespace ombrix::store {
class IAPStore;
}  // namespace ombrix::store

namespace ombrix::ui::popups {
class Popup;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::offers {

class TraditionalController;

struct TraditionalScreenNames {
    static constexpr const char* MapButton = "OfferMapButton_Traditional";
    static constexpr const char* Content = "Content_Popup_LiveOpsOffers_Traditional";
    static constexpr const char* Price = "Price";
    static constexpr const char* Buy = "Buy";
    static constexpr const char* Close = "Close";
};

std::shared_ptr<const platform::GameObject> MakeTraditionalMapButton();

// The popup's services travel in its template, as the map's stack builds windows through the
// application's container.
std::shared_ptr<ui::popups::Popup> MakeTraditionalPopup(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                                        std::shared_ptr<TraditionalController> controller,
                                                        std::shared_ptr<store::IAPStore> store);

}  // namespace ombrix::offers
