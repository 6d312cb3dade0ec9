/*
 * Routes store results and the end of an offer's time to the offer handler, tells the listeners
 * and moves the player's tier. A purchase or restore first asks the handler whether the product
 * counts for the offer; on a no the call ends with nothing applied, raised or counted. The answer
 * also carries the offer type whose tier may rise. The purchase count in the shared offer model is
 * read only after the handler has applied the result, so the order of calls inside each handler
 * matters.
 */
#include "offers/system/OfferSystemController.h"

#include <exception>
#include <stdexcept>

#include "offers/system/OffersDataModel.h"
#include "offers/system/TierManager.h"
#include "platform/base/Log.h"
#include "platform/task/Task.h"
#include "store/IAPStore.h"

namespace ombrix::offers {

namespace {

// Purchases counted in one offer period below this raise the tier: the first one only.
constexpr int kPurchasesThatRaiseTier = 2;

}  // namespace

OfferSystemController::OfferSystemController(std::shared_ptr<store::IAPStore> iapController,
                                             std::shared_ptr<TierManager> tierManager,
                                             std::shared_ptr<OfferHandler> offerHandler,
                                             std::shared_ptr<OffersDataModel> offersDataModel)
    : _iapController(std::move(iapController)),
      _tierManager(std::move(tierManager)),
      _offerHandler(std::move(offerHandler)),
      _offersDataModel(std::move(offersDataModel)) {
    // Checked before anything is connected, so a failed construction leaves no subscription
    // behind.
    if (!_tierManager || !_offerHandler || !_offersDataModel)
        throw std::invalid_argument("the offer system needs the tier, the handler and the offer model");
    // The store is optional: without it the object still works, but purchases and restores arrive
    // only by direct calls.
    if (!_iapController) return;
    storeConnections_ += _iapController->OnPurchaseSucceededAction.connect(
        [this](const store::IAPStore::ProductPtr& product, double, const std::string&) {
            // A result without a product is ignored, as there is no ID to match against the offer.
            if (product) OnPurchaseSucceeded(product->ProductID);
        });
    storeConnections_ += _iapController->OnPurchaseFailedAction.connect(
        [](const store::IAPStore::ProductPtr&, const std::string&, const std::string&) {});
    storeConnections_ += _iapController->OnRestoreSucceeded.connect([this](const store::IAPStore::PackagePtr&,
                                                                           const std::string& productID,
                                                                           bool) { OnRestoreSucceeded(productID); });
}

// The purchase and restore callbacks capture this object, so the store must not raise them once it
// is gone.
void OfferSystemController::Dispose() { storeConnections_.clear(); }

// Expects the purchase to be counted already. After the first one the count is 1, and 1 < 2 raises
// the tier; after the second, 2 < 2 is false and the tier stays.
void OfferSystemController::RaiseTierAfterFirstPurchase(const std::string& offerType) {
    if (_offersDataModel->purchasedCount() < kPurchasesThatRaiseTier) _tierManager->IncreaseTierLevel(offerType);
}

void OfferSystemController::OnPurchaseSucceeded(const std::string& productID) {
    try {
        const auto model = _offerHandler->CanPurchaseSucceeded(productID);
        if (!model.CanPurchase) return;
        _offerHandler->PurchaseSucceeded();
        OnOnOfferPurchaseSucceededAction();
        RaiseTierAfterFirstPurchase(model.Type);
    } catch (...) {
        platform::Log::exception("Exception on OfferSystemController OnPurchaseSuccess. " +
                                 platform::describeError(std::current_exception()));
    }
}

void OfferSystemController::OnRestoreSucceeded(const std::string& productID) {
    try {
        const auto model = _offerHandler->CanPurchaseSucceeded(productID);
        if (!model.CanPurchase) return;
        // Listeners run before the restore is applied, so they still see the state from before it;
        // on a purchase they see the state after it.
        OnOnOfferRestoreSucceededAction();
        _offerHandler->PurchaseRestored();
        RaiseTierAfterFirstPurchase(model.Type);
    } catch (...) {
        platform::Log::exception("Exception on OfferSystemController OnRestoreSucceeded. " +
                                 platform::describeError(std::current_exception()));
    }
}

void OfferSystemController::ControlAvailability() {
    // The event is raised only when the handler's own check returns true.
    if (_offerHandler->ControlAvailability()) OnAvailabilityControlAction.raise();
}

void OfferSystemController::OnTimerFinished() {
    // This is a reference to the handler's pointer, not a copy, so it may name another offer once
    // the handler moves on.
    const auto& active = GetActiveOfferController();
    if (!active) return;
    // Type and purchase state are taken before the handler chooses the next offer; read
    // afterwards, they could describe the new offer and lower the tier for the wrong one.
    const std::string type = active->GetOfferType();
    const bool purchased = _offersDataModel->purchased();
    _offerHandler->OnTimerFinished();
    OnOnOfferTimerFinished();
    if (!purchased) _tierManager->TryDecreaseTierLevel(type);
}

}  // namespace ombrix::offers
