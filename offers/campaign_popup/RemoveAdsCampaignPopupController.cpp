/*
 * Keeps the popup in step with the campaign's stage. Opening first brings the campaign's timer up
 * to date and then reads the stage, because the timer check can move the campaign on; the product
 * and artwork are picked by that stage's index. While the popup is open, update refreshes the
 * countdown text. The life-cycle methods do nothing without the campaign and its model, whereas a
 * missing designer list or catalog just leaves the product empty.
 */
#include "offers/campaign_popup/RemoveAdsCampaignPopupController.h"

#include <algorithm>
#include <string>

#include "platform/canvas/UIText.h"
#include "platform/render/Graphic.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/GameObject.h"
#include "store/campaigns/RemoveAds.h"
#include "store/campaigns/RemoveAdsCampaign.h"
#include "store/campaigns/RewardedCampaignUnlockables.h"
#include "store/purchase/IAPProductCatalog.h"
#include "store/screen/InAppScreenUI.h"
#include "ui/layout/ScreenParts.h"

namespace ombrix::offers {

void RemoveAdsCampaignPopupController::Construct(
    std::shared_ptr<store::campaigns::RemoveAdsCampaignController> removeAdsCampaign,
    std::shared_ptr<store::campaigns::RemoveAdsDataModel> removeAdsDataModel,
    std::shared_ptr<const store::campaigns::RemoveAdsCampaignData> removeAdsCampaignData,
    std::shared_ptr<const store::IAPProductCatalog> catalog) {
    _removeAdsCampaign = std::move(removeAdsCampaign);
    _removeAdsDataModel = std::move(removeAdsDataModel);
    _removeAdsCampaignData = std::move(removeAdsCampaignData);
    catalog_ = std::move(catalog);
}

// The references must point at the clone's own parts; left unmapped, a clone would write its
// countdown and product into the original popup.
void RemoveAdsCampaignPopupController::onCloned(const platform::CloneMap& map) {
    inAppPackageUI = map.map(inAppPackageUI);
    timer = map.map(timer);
    timerGO = map.map(timerGO);
    popupInstantiate = map.map(popupInstantiate);
}

int32_t RemoveAdsCampaignPopupController::ShownStage() const {
    const int32_t stage = _removeAdsDataModel ? _removeAdsDataModel->CampaignIndex() : 0;
    // Index -1 gives 0, 2 stays 2 and 5 gives 3. Without a model the first stage is used.
    return std::clamp<int32_t>(stage, 0, LastCampaignIndex);
}

void RemoveAdsCampaignPopupController::awake() {
    if (!_removeAdsCampaign || !_removeAdsDataModel) return;
    // Goes first because CheckTimer leaves a campaign alone that has no start time yet.
    _removeAdsCampaign->StartActions();
    CheckTimer();
    SetProduct();
}

void RemoveAdsCampaignPopupController::onEnable() {
    if (!_removeAdsCampaign || !_removeAdsDataModel) return;
    CheckTimer();
    SetProduct();
    // Tested after CheckTimer, so a campaign that reaches the last stage during this very call has
    // its countdown hidden too.
    if (_removeAdsDataModel->CampaignIndex() >= LastCampaignIndex)
        if (auto* countdown = timerGO.get()) countdown->setActive(false);
    PlaceStageContent();
}

void RemoveAdsCampaignPopupController::update() {
    if (!_removeAdsCampaign || !_removeAdsDataModel) return;
    if (_removeAdsDataModel->CampaignIndex() == LastCampaignIndex || !_removeAdsDataModel->IsCurrentTimerStarted() ||
        _removeAdsDataModel->IsFinalRemoveAdsPopup())
        return;
    // Refreshes TimeLeft, which the text below reads, so it has to run first.
    _removeAdsCampaign->CalculateTimer();
    if (auto* text = timer.get())
        text->text =
            store::campaigns::CampaignSystemExtensions::GetFormattedTimerStringWithDays(_removeAdsCampaign->TimeLeft);
}

// Uses the campaign and the model unchecked; both callers test them beforehand.
void RemoveAdsCampaignPopupController::CheckTimer() {
    if (_removeAdsDataModel->IsFinalRemoveAdsPopup() || !_removeAdsDataModel->IsDateTimeCreated()) return;
    _removeAdsCampaign->SetTimer();
    _removeAdsCampaign->CalculateTimer();
}

void RemoveAdsCampaignPopupController::SetProduct() {
    const auto& products =
        _removeAdsCampaignData ? _removeAdsCampaignData->RemoveAdsProducts() : std::vector<std::string>{};
    const auto stage = static_cast<size_t>(ShownStage());
    // A list shorter than the stages gives no product: with two ids, stage 2 sets shown_ to null.
    // The buy button then gets null and not an earlier stage's product, while the package view
    // keeps what it last displayed.
    shown_ = catalog_ && stage < products.size() ? catalog_->GetProductFromID(products[stage]) : nullptr;
    if (auto* view = inAppPackageUI.get(); view && shown_) view->SetProductData(shown_);
}

void RemoveAdsCampaignPopupController::PlaceStageContent() {
    auto* parent = popupInstantiate.get();
    const auto stage = static_cast<size_t>(ShownStage());
    // Checked apart from the product list, so a stage may have a product and no artwork, or the
    // reverse.
    if (!parent || !_removeAdsCampaignData || stage >= _removeAdsCampaignData->RemoveAdsPopup().size()) return;
    const std::string& artwork = _removeAdsCampaignData->RemoveAdsPopup()[stage];
    auto& content = ui::AnchoredScreenPart(*parent, artwork, {0.0f, 0.0f}, {1.0f, 1.0f});
    // One string serves as both the new object's name and its sprite's key.
    content.addComponent<platform::Image>().sprite = platform::Sprite{artwork};
}

}  // namespace ombrix::offers
