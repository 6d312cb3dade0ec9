/*
 * Turns taps, store events and the campaign's clock into popup changes and button states. In the
 * lose road's popup a tap merely starts the purchase; the outcome comes back through store events,
 * which the buy button follows between onEnable and onDisable. On the map, one component decides
 * at enabling whether the button shows, while another, on the button itself, asks the campaign
 * controller for the time left every frame. Construct has to supply the collaborators before these
 * callbacks run, and references to scene objects are remapped when a template is copied.
 */
#include "store/campaigns/RemoveAdsViews.h"

#include <utility>

#include "foundation/data/CoreDataModel.h"
#include "gameplay/loop/ports/AdsController.h"
#include "platform/base/Log.h"
#include "platform/canvas/UIText.h"
#include "platform/scene/GameObject.h"
#include "store/campaigns/RemoveAds.h"
#include "store/campaigns/RemoveAdsCampaign.h"
#include "store/campaigns/RewardedCampaignUnlockables.h"
#include "ui/popups/Popup.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::store::campaigns {

// --- the lose road's remove-ads popup ---

void RemoveAdsBuyButtonListener::start() {
    AbstractButtonListener::start();
    // Finds the label by type among the children, so a second UIText placed ahead of it would
    // receive the price instead. The price is written once, at start, and a store that comes up
    // later does not refresh it.
    auto* price = gameObject().getComponentInChildren<platform::UIText>();
    if (!price || !removeAdsProduct) return;
    if (_iapController && _iapController->IsInitialized()) {
        price->text = _iapController->GetProductPriceString(*removeAdsProduct);
    } else {
        price->text = FormatDefaultPrice(removeAdsProduct->DefaultPrice) + " $";
    }
}

void RemoveAdsBuyButtonListener::onEnable() {
    if (!_iapController) return;
    succeeded_ = _iapController->OnPurchaseSucceededAction.connect(
        [this](const IAPStore::ProductPtr& product, double, const std::string&) { OnPurchaseSucceeded(product); });
    failed_ =
        _iapController->OnPurchaseFailedAction.connect([this](const IAPStore::ProductPtr& product, const std::string&,
                                                              const std::string&) { OnPurchaseFailed(product); });
}

// popupClosed_ is left connected on purpose: a successful purchase closes this popup, and the wait
// for the purchase-complete popup to close has to outlast that.
void RemoveAdsBuyButtonListener::onDisable() {
    succeeded_.disconnect();
    failed_.disconnect();
}

void RemoveAdsBuyButtonListener::OnClickListener() {
    if (!_popupManager) return;
    if (_iapController && _iapController->IsInitialized()) {
        // Nothing is opened here. The result arrives later in OnPurchaseSucceeded or
        // OnPurchaseFailed.
        _iapController->OnPurchaseClicked(removeAdsProduct);
        return;
    }
    _popupManager->OpenPopup(InAppBuyButtonListener::NoConnectionPopup, true);
}

void RemoveAdsBuyButtonListener::OnPurchaseSucceeded(const IAPStore::ProductPtr& product) {
    // The store reports every product's purchases through the same event, so others are ignored.
    // The test compares pointers, not product ids.
    if (!_popupManager || !product || product != removeAdsProduct) return;
    // Drops the wait left by an earlier purchase, so that one close does not open the retry popup
    // twice.
    popupClosed_.disconnect();
    // The popup manager outlives its popups' buttons: the listener goes with the button.
    popupClosed_ = _popupManager->PopupClosed.connect([this](const ui::popups::PopupManager::PopupPtr& popup) {
        if (!popup || popup->name() != purchaseCompletedPopup) return;
        popupClosed_.disconnect();
        _popupManager->OpenPopup(RemoveAdsPopupNames::RetryLevel, true);
    });
    // Runs after the subscription above, so the close cannot be missed. The popup opened here must
    // carry the name in purchaseCompletedPopup, or the retry popup would not follow.
    _popupManager->CloseThenOpenPopup(RemoveAdsPopupNames::RemoveAds, RemoveAdsPopupNames::PurchaseComplete, true);
}

void RemoveAdsBuyButtonListener::OnPurchaseFailed(const IAPStore::ProductPtr& product) {
    if (!_popupManager || !product || product != removeAdsProduct) return;
    platform::Log::error(FailedLog);
    // The remove-ads popup is not closed here, so the player can try again from it.
    _popupManager->OpenPopup(RemoveAdsPopupNames::PurchaseFailed, true);
}

void RemoveAdsCloseButtonListener::OnClickListener() {
    if (_popupManager) _popupManager->OpenPopup(RemoveAdsPopupNames::RetryLevel, true);
}

// --- the campaign on the map ---

void RemoveAdsCampaignButtonListener::OnClickListener() {
    if (const auto popups = _popupManager.lock()) popups->OpenPopup(RemoveAdsPopupNames::Campaign, true);
}

void RemoveAdsCampaignButtonTimer::awake() {
    if (_removeAdsCampaignController) _removeAdsCampaignController->StartActions();
    CanSetTimer();
}

// Points the copy at its own countdown and text; otherwise it would go on writing to the
// template's.
void RemoveAdsCampaignButtonTimer::onCloned(const platform::CloneMap& map) {
    timeGroup = map.map(timeGroup);
    timerText = map.map(timerText);
}

// Sets the stage's timer and then recalculates, so that TimeLeft belongs to the timer just set. It
// does nothing once the final popup is reached or while no start time has been created.
void RemoveAdsCampaignButtonTimer::CanSetTimer() {
    if (!_removeAdsCampaignController || !_removeAdsDataModel) return;
    if (_removeAdsDataModel->IsFinalRemoveAdsPopup() || !_removeAdsDataModel->IsDateTimeCreated()) return;
    _removeAdsCampaignController->SetTimer();
    _removeAdsCampaignController->CalculateTimer();
}

// At index 3 the countdown is hidden and the rest is skipped. Before that, with 1 second left the
// text just shows it; at 0 CanSetTimer runs first, and the text then shows the TimeLeft it leaves
// behind.
void RemoveAdsCampaignButtonTimer::SetTimer() {
    if (!_removeAdsCampaignController || !_removeAdsDataModel) return;
    if (_removeAdsDataModel->CampaignIndex() == LastCampaignIndex) {
        if (auto* group = timeGroup.get(); group && group->activeSelf()) group->setActive(false);
        return;
    }
    _removeAdsCampaignController->CalculateTimer();
    if (_removeAdsCampaignController->TimeLeft <= FirstCampaignIndex) CanSetTimer();
    if (auto* text = timerText.get())
        text->text = CampaignSystemExtensions::GetFormattedTimerStringWithDays(_removeAdsCampaignController->TimeLeft);
}

// A missing model or show condition counts as not offered. The level limit is inclusive: 200 still
// qualifies, 201 does not.
bool RemoveAdsCampaignMapButtonController::IsOffered() const {
    if (!_coreDataModel || !_removeAdsDataModel) return false;
    return !_coreDataModel->isBuyer() && _removeAdsDataModel->FirstTimePopupShown() &&
           _coreDataModel->currentLevel() <= MaxCampaignLevel && _showCondition &&
           _showCondition->CanShowInterstitial();
}

// The offer is judged once per enabling, so a level gained later counts at the next one. This
// component sits outside the button, so hiding the button does not end the subscription.
void RemoveAdsCampaignMapButtonController::onEnable() {
    auto* button = mapButton.get();
    if (!button) return;
    const bool offered = IsOffered();
    button->setActive(offered);
    if (!offered || !_iapController) return;
    purchased_.disconnect();
    purchased_ = _iapController->OnPurchaseSucceededAction.connect(
        [this](const IAPStore::ProductPtr& product, double price, const std::string& iso) {
            OnPurchaseSuccess(product, price, iso);
        });
}

void RemoveAdsCampaignMapButtonController::onDisable() { purchased_.disconnect(); }

// The product is not looked at, since any purchase makes the player a buyer. A failure is logged
// here and not thrown back into the store's event.
void RemoveAdsCampaignMapButtonController::OnPurchaseSuccess(const IAPStore::ProductPtr&, double, const std::string&) {
    try {
        if (auto* button = mapButton.get()) button->setActive(false);
    } catch (...) {
        std::string text = FailureFormat;
        // Swaps the three characters of "{0}" for the error's description. The placeholder must
        // stay in FailureFormat: without it find returns npos and replace throws out of this
        // handler.
        text.replace(text.find("{0}"), 3, platform::describeError(std::current_exception()));
        platform::Log::exception(text);
    }
}

void RemoveAdsCampaignBuyButtonListener::start() {
    InAppBuyButtonListener::start();
    const auto* popup = _removeAdsCampaignPopupController.get();
    const auto product = popup ? popup->GetRemoveAdsCampaign() : nullptr;
    // Runs after the base start, so the stage's product replaces what that set up. With no popup
    // controller or no product the button is left as the base made it.
    if (product) SetProduct(product, product->DefaultPrice);
}

}  // namespace ombrix::store::campaigns
