#pragma once
// The purchase flow's door to the active offer: whether a store purchase belongs to it, and the
// purchase, restore, failure, expiry and animation end passed on to its kind.
#include <memory>
#include <string>

#include "offers/system/ActiveOfferHolder.h"

namespace ombrix::offers {

struct CanPurchaseSucceededModel {
    CanPurchaseSucceededModel(bool canPurchase, std::string type) : CanPurchase(canPurchase), Type(std::move(type)) {}
    bool CanPurchase;
    // The active kind's key; empty with no active offer.
    std::string Type;
};

class OfferHandler {
public:
    explicit OfferHandler(std::shared_ptr<ActiveOfferHolder> activeOfferHolder);

    CanPurchaseSucceededModel CanPurchaseSucceeded(const std::string& productID) const;
    void PurchaseSucceeded();
    void PurchaseRestored();
    void PurchaseFailed();
    void OnTimerFinished();
    void OnOfferAnimationDone();

    const std::shared_ptr<IOfferController>& GetActiveOfferController() const {
        return _activeOfferHolder->GetActiveOfferController();
    }
    const std::shared_ptr<IOfferDataConverter>& GetActiveOfferDataConverter() const {
        return _activeOfferHolder->GetActiveOfferDataConverter();
    }
    const std::shared_ptr<IOfferController>& GetLatestPurchasedOfferController() const {
        return _activeOfferHolder->GetLatestPurchasedOfferController();
    }
    bool ControlAvailability() { return _activeOfferHolder->ControlAvailability(); }
    const std::shared_ptr<ActiveOfferHolder>& holder() const { return _activeOfferHolder; }

private:
    std::shared_ptr<ActiveOfferHolder> _activeOfferHolder;
};

}  // namespace ombrix::offers
