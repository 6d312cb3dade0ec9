#pragma once
// The store's side of the map menu's port: the theme sale's popup and button rows of
// CampaignMapRows.h, and the buy button over the run's purchase service.
#include "map/ports/IMapStoreOpening.h"

namespace platform {
class DiContainer;
}  // namespace platform

namespace ombrix::store::campaigns {

class MapStoreOpening final : public map::IMapStoreOpening {
public:
    explicit MapStoreOpening(platform::DiContainer& project) : project_(project) {}

    std::shared_ptr<ui::popups::Popup> CampaignThemePopup(
        const std::shared_ptr<ui::popups::PopupManager>& popups) override;
    BuyButtonWiring ProductBuyButton(const std::string& product) override;
    void CampaignThemeButton(platform::Scene& scene, platform::GameObject& themeButton) override;

private:
    platform::DiContainer& project_;
};

}  // namespace ombrix::store::campaigns
