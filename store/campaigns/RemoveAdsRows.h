#pragma once
// The remove-ads campaign's parts of the scenes: the lose road's remove-ads popup, the campaign
// popup's close button, and the map's campaign button with its stage countdown. The campaign
// popup itself ("Popup_RemoveAdsCampaign") is the offers' campaign popup, which its controller
// fills. Nothing is added in a run without the campaign.
#include <memory>

#include "map/scene/MapRows.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "store/campaigns/RemoveAdsViews.h"
#include "ui/buttons/AbstractButtonListener.h"
#include "ui/settings/SettingsButtons.h"

namespace ombrix::ui::popups {
class Popup;
class PopupCatalog;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::store::campaigns {

struct RemoveAdsRowNames {
    static constexpr const char* MapButton = "RemoveAdsCampaignButton";
    static constexpr const char* MapButtonController = "RemoveAdsCampaignMapButton";
    static constexpr const char* Countdown = "Countdown";
    static constexpr const char* Header = "Header";
    static constexpr const char* Buy = "Buy";
    static constexpr const char* Close = "Close";
    static constexpr const char* MapButtonSprite = "RemoveAdsCampaign_MapButton";
    static constexpr const char* RemoveAdsProductId = "pelltide_501_removeads";
    static constexpr const char* RemoveAdsSprite = "InApp_RemoveAdsBanner";
};

class RemoveAdsCampaignCloseButton final
    : public platform::Cloneable<RemoveAdsCampaignCloseButton, ui::AbstractButtonListener> {
public:
    void Construct(std::weak_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;

private:
    std::weak_ptr<ui::popups::PopupManager> _popupManager;
};

// The game's own remove-ads banner above each retry popup: shown while the player owns no
// "RemoveAds" and interstitials may show, gone the frame a purchase grants it; a tap opens the
// lose road's "Popup_RemoveAds".
class InGameRemoveAdsBannerButton final
    : public platform::Cloneable<InGameRemoveAdsBannerButton, ui::settings::OpenPopupButtonListener> {
protected:
    const char* PopupName() const override { return RemoveAdsPopupNames::RemoveAds; }
};
void AddRetryRemoveAdsBanners(ui::popups::PopupCatalog& catalog, platform::DiContainer& project,
                              const std::shared_ptr<ui::popups::PopupManager>& popups);

// The lose road's "Popup_RemoveAds": the remove-ads product's buy button and a close button,
// both leading on to the retry popup; null when the catalog lacks the product.
std::shared_ptr<ui::popups::Popup> RemoveAdsPopupTemplate(platform::DiContainer& project,
                                                          const std::shared_ptr<ui::popups::PopupManager>& popups);
// The button on the map canvas; the developer panel's stage actions open the popup on this map.
void RemoveAdsCampaignRows(map::MapRows& rows);

}  // namespace ombrix::store::campaigns
