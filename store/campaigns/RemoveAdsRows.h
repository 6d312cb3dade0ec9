#pragma once
// The remove-ads campaign's parts of the scenes: the popup "Popup_RemoveAdsCampaign" (the stage
// product's header, its buy button and a close button) that the win list opens in the game scene
// and the map button opens on the map, and the map's campaign button with its stage countdown.
// Nothing is added in a run without the campaign.
#include <memory>

#include "map/scene/MapRows.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "store/campaigns/RemoveAdsViews.h"
#include "ui/buttons/AbstractButtonListener.h"

namespace ombrix::ui::popups {
class Popup;
class PopupManager;
}  // namespace ombrix::ui::popups

namespace ombrix::store {
class IAPProductCatalog;
}

namespace ombrix::store::campaigns {

struct RemoveAdsCampaignData;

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

// The stage's product from the designer list and the catalog: stage -1 (not begun) offers
// stage 0's.
class RemoveAdsCampaignStageProduct final : public IRemoveAdsCampaignProduct {
public:
    RemoveAdsCampaignStageProduct(std::shared_ptr<const RemoveAdsDataModel> model,
                                  std::shared_ptr<const RemoveAdsCampaignData> data,
                                  std::shared_ptr<const IAPProductCatalog> catalog)
        : model_(std::move(model)), data_(std::move(data)), catalog_(std::move(catalog)) {}
    IAPStore::ProductPtr GetRemoveAdsCampaign() const override;

private:
    std::shared_ptr<const RemoveAdsDataModel> model_;
    std::shared_ptr<const RemoveAdsCampaignData> data_;
    std::shared_ptr<const IAPProductCatalog> catalog_;
};

// The campaign popup's package view: only the product's localized header, set as it opens.
class RemoveAdsCampaignUI final : public platform::Cloneable<RemoveAdsCampaignUI> {
public:
    std::shared_ptr<const IRemoveAdsCampaignProduct> product;
    platform::Ref<platform::UIText> headerText;

protected:
    void start() override;
    void onCloned(const platform::CloneMap& map) override { headerText = map.map(headerText); }
};

class RemoveAdsCampaignCloseButton final
    : public platform::Cloneable<RemoveAdsCampaignCloseButton, ui::AbstractButtonListener> {
public:
    void Construct(std::weak_ptr<ui::popups::PopupManager> popupManager) { _popupManager = std::move(popupManager); }
    void OnClickListener() override;

private:
    std::weak_ptr<ui::popups::PopupManager> _popupManager;
};

// Null in a run without the campaign.
std::shared_ptr<ui::popups::Popup> RemoveAdsCampaignPopupTemplate(
    platform::DiContainer& project, const std::shared_ptr<ui::popups::PopupManager>& popups);
// The lose road's "Popup_RemoveAds": the remove-ads product's buy button and a close button,
// both leading on to the retry popup; null when the catalog lacks the product.
std::shared_ptr<ui::popups::Popup> RemoveAdsPopupTemplate(platform::DiContainer& project,
                                                          const std::shared_ptr<ui::popups::PopupManager>& popups);
// The popup into the map's catalog, the button on the map canvas.
void RemoveAdsCampaignRows(map::MapRows& rows);

}  // namespace ombrix::store::campaigns
