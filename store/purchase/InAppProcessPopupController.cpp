/*
 * Turns the store's purchase signals into popup changes: a start opens the processing popup, a
 * failure swaps it for the failure popup, and a success starts a routine that ends in the popup
 * fitting the product. The constructor connects the signals and Dispose cuts them. The success
 * handler settles the grant question at once, inside the signal, and leaves only popup work to the
 * routine, which yields each operation so that the next one follows it.
 */
#include "store/purchase/InAppProcessPopupController.h"

#include <stdexcept>

#include "foundation/common/CoroutineRunner.h"
#include "foundation/utility/SceneManagerEvents.h"
#include "platform/base/Log.h"
#include "ui/popups/PopupManager.h"

namespace ombrix::store {

namespace {

bool InMap() { return utility::SceneManagerEvents::ActiveSceneName() == InAppProcessPopupController::MapSceneName; }

}  // namespace

InAppProcessPopupController::InAppProcessPopupController(std::shared_ptr<IAPStore> iapController,
                                                         std::shared_ptr<ui::popups::PopupManager> popupManager,
                                                         utilities::common::CoroutineRunner& coroutineRunner,
                                                         std::shared_ptr<data::PlayerData> uiPlayerData)
    : _iapController(std::move(iapController)),
      _popupManager(std::move(popupManager)),
      _coroutineRunner(coroutineRunner),
      _uiPlayerData(std::move(uiPlayerData)) {
    UnSubscribePurchaseEvents();
    // The lambdas hold a bare `this`, so these connections must not outlive the controller; they
    // are kept as members for Dispose to cut.
    started_ = _iapController->OnPurchaseStartAction.connect([this] { OnPurchaseStartAction(); });
    succeeded_ = _iapController->OnPurchaseSucceededAction.connect(
        [this](const IAPStore::ProductPtr& product, double price, const std::string& code) {
            OnPurchaseSucceededAction(product, price, code);
        });
    failed_ = _iapController->OnPurchaseFailedAction.connect(
        [this](const IAPStore::ProductPtr& product, const std::string& message, const std::string& receipt) {
            OnPurchaseFailedAction(product, message, receipt);
        });
}

void InAppProcessPopupController::Dispose() { UnSubscribePurchaseEvents(); }

// Also runs first in the constructor, when the three connections are still default-made, so
// disconnecting must be harmless on an unconnected one.
void InAppProcessPopupController::UnSubscribePurchaseEvents() {
    started_.disconnect();
    succeeded_.disconnect();
    failed_.disconnect();
}

void InAppProcessPopupController::OnPurchaseStartAction() { _popupManager->OpenPopup(ProcessingPopup, true); }

void InAppProcessPopupController::OnPurchaseFailedAction(const IAPStore::ProductPtr&, const std::string&,
                                                         const std::string&) {
    _popupManager->CloseThenOpenPopup(ProcessingPopup, FailedPopup, true);
}

void InAppProcessPopupController::OnPurchaseSucceededAction(const IAPStore::ProductPtr& product, double,
                                                            const std::string&) {
    // Read now, while the success is raised: the service forgets the delivery afterwards.
    if (!_iapController->DeliveryGranted()) {
        platform::Log::warning(
            "InAppProcessPopupController | the purchase's grant was refused: it stays with the store");
        _popupManager->CloseThenOpenPopup(ProcessingPopup, FailedPopup, true);
        return;
    }
    _coroutineRunner.TryStartCoroutine(WrapExceptionCor(product));
}

// The guard and the steps are one routine: an exception of a step is caught where it is thrown.
platform::Routine InAppProcessPopupController::WrapExceptionCor(IAPStore::ProductPtr product) {
    std::string failure;
    try {
        if (!product) throw std::invalid_argument("the purchase names no product");
        using Kind = ombanalytics::IAPProductKind;
        // Read once before the first yield, so both switches below choose for the same scene even
        // if it changes while a popup closes.
        const bool map = InMap();
        // Each kind handled here leaves with co_return; the others fall through to the common
        // close below.
        switch (product->Kind) {
            case Kind::PiggyBank: co_yield _popupManager->ClosePopup(ProcessingPopup); co_return;
            case Kind::LiveOpsOffer:
                if (map) {
                    co_yield _popupManager->CloseThenOpenPopup(ProcessingPopup, _multipleOffersMapCompletePopup, true);
                    co_return;
                }
                // Without the `true` the store screen below would come into view, only to be
                // swapped away by the next step.
                co_yield _popupManager->ClosePopup(ProcessingPopup, true);
                co_yield _popupManager->CloseThenOpenPopup(StoreScreen, _multipleOffersGameCompletePopup, true);
                co_return;
            case Kind::PlayOnBanner:
                co_yield _popupManager->CloseThenOpenPopup(
                    ProcessingPopup,
                    map ? _multiplePlayOnBannersMapCompletePopup : _multiplePlayOnBannersGameCompletePopup, true);
                co_return;
            case Kind::LifeBanner:
                co_yield _popupManager->CloseThenOpenPopup(
                    ProcessingPopup, map ? _multiplePurchaseCompletePopupMap : _multipleBannerLifeGameCompletePopup,
                    true);
                co_return;
            default: break;
        }
        co_yield _popupManager->ClosePopup(ProcessingPopup, true);
        // Stays null for a kind without a popup. A Single bought in the map gets
        // "Popup_PurchaseCompleteSingle_InOut", elsewhere "Popup_PurchaseCompleteSingle_Simple";
        // an endless treasure gets the same popup in both.
        const char* complete = nullptr;
        switch (product->Kind) {
            case Kind::Single:
                complete = map ? _singlePurchaseCompletePopupMap : _singlePurchaseCompletePopupGame;
                break;
            case Kind::Package:
                complete = map ? _multiplePurchaseCompletePopupMap : _multiplePurchaseCompletePopupGame;
                break;
            case Kind::EndlessTreasure: complete = _multipleEndlessTreasurePurchaseCompletePopup; break;
            default: break;
        }
        if (complete)
            co_yield _popupManager->CloseThenOpenPopup(StoreScreen, complete, true);
        else
            co_yield _popupManager->ClosePopup(StoreScreen);
    } catch (const std::exception& error) {
        // Copied out because the exception object ends with the handler.
        failure = error.what();
    }
    if (failure.empty()) co_return;
    platform::Log::exception("Exception on InAppProcessPopupController OnPurchaseSuccess. " + failure);
    // Closes whatever is on top by its name, since the step that threw decides whether that is
    // still the processing popup.
    if (const auto top = _popupManager->ActivePopup()) _popupManager->ClosePopup(top->name());
}

}  // namespace ombrix::store
