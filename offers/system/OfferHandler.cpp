/*
 * Passes store results, the timer's end and the animation's end to the controller the shared
 * holder reports as active, doing nothing for the kind when there is none. The kind acts first,
 * and the holder is told afterwards where it has state to update.
 */
#include "offers/system/OfferHandler.h"

#include <stdexcept>

namespace ombrix::offers {

OfferHandler::OfferHandler(std::shared_ptr<ActiveOfferHolder> activeOfferHolder)
    : _activeOfferHolder(std::move(activeOfferHolder)) {
    if (!_activeOfferHolder) throw std::invalid_argument("activeOfferHolder");
}

CanPurchaseSucceededModel OfferHandler::CanPurchaseSucceeded(const std::string& productID) const {
    const auto& active = GetActiveOfferController();
    if (!active) return {false, {}};
    return {active->CanPurchaseSucceeded(productID), active->GetOfferType()};
}

void OfferHandler::PurchaseSucceeded() {
    if (const auto& active = GetActiveOfferController()) active->OnPurchaseSucceededActions();
    // Runs after the kind's own actions, and also when no offer is active.
    _activeOfferHolder->SetLatestPurchasedOfferController();
}

void OfferHandler::PurchaseRestored() {
    if (const auto& active = GetActiveOfferController()) active->OnPurchaseRestoreSucceed();
    _activeOfferHolder->SetLatestPurchasedOfferController();
}

void OfferHandler::PurchaseFailed() {
    // Unlike a purchase or restore, a failure leaves the latest purchased controller alone.
    if (const auto& active = GetActiveOfferController()) active->OnPurchaseFailedActions();
}

void OfferHandler::OnTimerFinished() {
    if (const auto& active = GetActiveOfferController()) active->OnTimerFinished();
    _activeOfferHolder->OnTimerFinished();
}

void OfferHandler::OnOfferAnimationDone() {
    if (const auto& active = GetActiveOfferController()) active->OnOfferAnimationDone();
}

}  // namespace ombrix::offers
