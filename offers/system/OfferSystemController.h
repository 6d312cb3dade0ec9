#pragma once
// The offer system's entry point for the rest of the game: the active kind, the store's results
// routed to it, the end of an offer's time, and the events the map button, the views and the
// timers follow.
//
// A purchase of the active tier's product: the kind applies it (which counts it), then
// OnOfferPurchased, then the tier rises on the first purchase of the offer's period. A restore
// raises OnOfferRestored before the kind applies it. A purchase of anything else changes nothing.
// An error while a purchase or restore is applied is logged and never reaches the store.
// The end of an offer's time: the next offer is chosen, OnOfferTimerFinished, and an offer that
// ended unbought counts against the tier.
#include <memory>
#include <string>

#include "offers/system/OfferHandler.h"
#include "platform/base/Event.h"

namespace ombrix::store {
class IAPStore;
}  // namespace ombrix::store

namespace ombrix::offers {

class OffersDataModel;
class TierManager;

class OfferSystemController {
public:
    OfferSystemController(std::shared_ptr<store::IAPStore> iapController, std::shared_ptr<TierManager> tierManager,
                          std::shared_ptr<OfferHandler> offerHandler, std::shared_ptr<OffersDataModel> offersDataModel);
    virtual ~OfferSystemController() = default;
    OfferSystemController(const OfferSystemController&) = delete;
    OfferSystemController& operator=(const OfferSystemController&) = delete;

    // Drops the three subscriptions to the store.
    virtual void Dispose();

    const std::shared_ptr<IOfferController>& GetActiveOfferController() const {
        return _offerHandler->GetActiveOfferController();
    }
    const std::shared_ptr<IOfferDataConverter>& GetActiveOfferDataConverter() const {
        return _offerHandler->GetActiveOfferDataConverter();
    }
    const std::shared_ptr<IOfferController>& GetLatestPurchasedOfferController() const {
        return _offerHandler->GetLatestPurchasedOfferController();
    }
    const std::shared_ptr<OfferHandler>& offerHandler() const { return _offerHandler; }

    void ControlAvailability();
    // The offer's countdown reached zero. Without an active offer nothing happens.
    void OnTimerFinished();
    void OnOfferTimerChanged(const std::string& text) { OnOfferTimerChangedAction.raise(text); }
    void OnAvailabilityControl() { OnAvailabilityControlAction.raise(); }
    void OnOfferAnimationDone() { OnOfferAnimationDoneAction.raise(); }
    void OnOnOfferClaimed() { OnOfferClaimedAction.raise(); }
    void OnOfferTestPopupButtonClicked() { OnOfferTestPopupButtonClickedAction.raise(); }

    void OnPurchaseSucceeded(const std::string& productID);
    void OnRestoreSucceeded(const std::string& productID);

    platform::Event<> OnOfferTimerFinished;
    platform::Event<> OnOfferPurchased;
    platform::Event<> OnOfferRestored;
    platform::Event<> OnOfferAnimationDoneAction;
    platform::Event<> OnOfferClaimedAction;
    platform::Event<const std::string&> OnOfferTimerChangedAction;
    platform::Event<> OnOfferTestPopupButtonClickedAction;
    platform::Event<> OnAvailabilityControlAction;
    // A purchase-complete claim's actions are over: true once the package has flown into the
    // counters, false when nothing flew (not on the map, or no package).
    platform::Event<bool> OnOfferClaimActionsDone;

protected:
    virtual void OnOnOfferTimerFinished() { OnOfferTimerFinished.raise(); }
    virtual void OnOnOfferPurchaseSucceededAction() { OnOfferPurchased.raise(); }
    virtual void OnOnOfferRestoreSucceededAction() { OnOfferRestored.raise(); }

private:
    void RaiseTierAfterFirstPurchase(const std::string& offerType);

    std::shared_ptr<store::IAPStore> _iapController;
    std::shared_ptr<TierManager> _tierManager;
    std::shared_ptr<OfferHandler> _offerHandler;
    std::shared_ptr<OffersDataModel> _offersDataModel;
    platform::ConnectionList storeConnections_;
};

}  // namespace ombrix::offers
