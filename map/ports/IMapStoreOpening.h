#pragma once
// What the map's menu asks of the store, which sits above the map: the theme sale's popup, the
// buy button of the menu's plain theme popup, and the sale's hold on the theme button. The store
// answers it (store/campaigns/MapStoreOpening.h); the map scene hands it to the menu as it builds.
#include <functional>
#include <memory>
#include <string>

namespace platform {
class GameObject;
class Scene;
class UIText;
}  // namespace platform

namespace ombrix::ui::popups {
class Popup;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::map {

class IMapStoreOpening {
public:
    // Makes `buy` (once) buy the product on the stack, `price` showing the store's price.
    using BuyButtonWiring = std::function<void(platform::GameObject& buy, platform::UIText* price,
                                               const std::shared_ptr<ui::popups::PopupManager>& popups)>;

    virtual ~IMapStoreOpening() = default;
    // The theme sale's own popup; null in a run without the sale.
    virtual std::shared_ptr<ui::popups::Popup> CampaignThemePopup(
        const std::shared_ptr<ui::popups::PopupManager>& popups) = 0;
    // The wiring of a buy button for `product`, over the run's purchase service as it is now.
    virtual BuyButtonWiring ProductBuyButton(const std::string& product) = 0;
    // The map's theme button made the sale's.
    virtual void CampaignThemeButton(platform::Scene& scene, platform::GameObject& themeButton) = 0;
};

}  // namespace ombrix::map
