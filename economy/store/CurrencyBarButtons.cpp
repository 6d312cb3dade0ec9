/*
 * Turns taps on the money counters and purchase popups into page slides, popup changes and item
 * flights. The listeners test their services before use, so a missing one skips the steps that
 * depend on it.
 */
#include "economy/store/CurrencyBarButtons.h"

#include <utility>

#include "platform/base/Log.h"

namespace ombrix::economy::store {

void CoinBarButtonListener::OnClickListener() {
    if (sliderMenuController) sliderMenuController->SlideScreen(StorePage);
    if (_storeOpenEventSender) _storeOpenEventSender->SendStoreOpenEvent(StoreOpenSource);
}

void CoinBarGameSceneButtonListener::OnClickListener() {
    if (_popupManager) _popupManager->OpenPopupAdditively(StoreScreen, true);
}

void StarBarButtonListener::OnClickListener() {
    if (_popupManager) _popupManager->OpenPopup(NotEnoughStarPopup, true);
}

// Needs a popup manager; OnClickListener checks for one before calling.
bool PurchaseCompleteButtonListener::RemoveAdsOnStack() const {
    for (const auto& popup : services_.popupManager->PopupStack())
        if (popup && popup->name() == removeAdsPopupName) return true;
    return false;
}

void PurchaseCompleteButtonListener::OnClickListener() {
    // Runs before the manager check, so the counters are brought up to date even when there is no
    // popup to close.
    if (services_.playerDataSynchronizer && services_.playerData && services_.uiPlayerData)
        services_.playerDataSynchronizer->Synchronize(*services_.uiPlayerData, *services_.playerData);
    auto& popups = services_.popupManager;
    if (!popups) return;
    if (RemoveAdsOnStack()) {
        // Without a game state manager, as may be the case outside a level, the level counts as
        // not lost and every popup closes.
        const bool lost = services_.gameStateManager &&
                          services_.gameStateManager->CurrentGameState() == gameplay::match3::GameState::Lose;
        if (!lost) {
            popups->CloseAllPopups();
            return;
        }
        if (services_.retryVariant) retryPopupName = services_.retryVariant->SetLevelString(retryPopupName);
        popups->CloseThenOpenPopupAdditively(removeAdsPopupName, retryPopupName);
        return;
    }
    // An empty stack has no active popup, and then nothing is closed.
    if (const auto top = popups->ActivePopup()) popups->ClosePopup(top);
}

void PurchaseCompleteWithInOutButtonListener::OnClickListener() {
    if (_popupManager) _popupManager->CloseAllPopups();
    if (_sliderMenuController) _sliderMenuController->SlideScreen(HomePage);
    const auto items = _currentInAppRewards ? _currentInAppRewards->Data : nullptr;
    // By now the popups are closed and the map is sliding home; only the flight is given up.
    if (!multipleInOutController || !items) {
        platform::Log::warning("PurchaseCompleteWithInOutButtonListener | no flight or no purchased items to fly");
        return;
    }
    flights::InOutController::EndAction none;
    multipleInOutController->StartInoutSequence(*items, platform::Vector3(0.0f, 0.0f, 0.0f), none,
                                                _inOutControllerReferences, std::string(), FlightLayerOrder);
}

}  // namespace ombrix::economy::store
