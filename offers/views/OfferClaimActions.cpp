/*
 * Carries out what follows a claim in the purchase-complete popup, with one class for each kind of
 * offer. Each class hands its controller's claim event to the common base, which subscribes to it.
 * PlayInOut then flies the bought package, reopens the offer's popup if the kind asks for it, and
 * reports the end through the offer system controller. The kinds differ in the event they listen
 * to and in how they close or reopen popups.
 */
#include "offers/views/OfferClaimActions.h"

#include <utility>

#include "economy/flights/InOutController.h"
#include "foundation/data/ConsumableData.h"
#include "offers/kinds/BuyOneGetTwoOffer.h"
#include "offers/kinds/ChooseOneOffer.h"
#include "offers/kinds/GrowingOffer.h"
#include "offers/kinds/PickOneBuyAllOffer.h"
#include "offers/kinds/TraditionalController.h"
#include "offers/system/OfferSystemController.h"
#include "offers/system/OffersPopupNames.h"
#include "platform/base/Log.h"
#include "ui/popups/PopupManager.h"
#include "ui/slider/ISliderMenuController.h"

namespace ombrix::offers {

// The event is only borrowed, so it has to outlive the subscription made here. The flight data is
// moved in and kept for PlayInOut.
OfferKindClaimActions::OfferKindClaimActions(std::shared_ptr<ui::popups::PopupManager> popupManager,
                                             std::shared_ptr<offers::OfferSystemController> offerSystemController,
                                             std::shared_ptr<ui::slider::ISliderMenuController> sliderMenuController,
                                             OfferClaimFlight flight, platform::Event<>& claimed)
    : OffersAfterPurchaseCompletePopupClaimButtonClick(std::move(popupManager), std::move(offerSystemController),
                                                       std::move(sliderMenuController)),
      flight_(std::move(flight)) {
    ListenTo(claimed);
}

// Both ways out keep one order: first the popup reopens, if the kind wants it, then
// OnOfferClaimActionsDone is raised. Its value tells listeners whether a flight ran: false when
// there was nothing to fly, true after a flight.
void OfferKindClaimActions::PlayInOut() {
    const auto& carrier = flight_._currentInAppDataCarrier;
    // A missing flight controller, carrier or package ends the claim at once instead of leaving
    // listeners to wait for a flight that never starts.
    if (!flight_.defaultInOutController || !carrier || !carrier->Data) {
        platform::Log::info("offer claim: no package to fly");
        if (ReopensAfterFlight()) OpenPopup();
        if (OfferSystemController) OfferSystemController->OnOfferClaimActionsDone.raise(false);
        return;
    }
    // The flight can end after this object is gone, and the callback holds a bare this. It
    // therefore keeps a weak pointer to the alive_ flag and touches no member until the flag is
    // found to exist and be true; otherwise it neither reopens the popup nor raises the event.
    economy::flights::InOutController::EndAction ended = [this, alive = std::weak_ptr<bool>(alive_)] {
        const auto running = alive.lock();
        if (!running || !*running) return;
        if (ReopensAfterFlight()) OpenPopup();
        if (OfferSystemController) OfferSystemController->OnOfferClaimActionsDone.raise(true);
    };
    flight_.defaultInOutController->StartInoutSequence(*carrier->Data, {0.0f, 0.0f, 0.0f}, ended,
                                                       flight_._controllerReferences, "",
                                                       economy::flights::InOutController::kDefaultLayerOrder);
}

// The controller must not be null, since its event is read here. The base is initialized before
// the member, so the pointer is still whole when the event is taken from it, and only then is it
// moved. The other kinds' constructors rely on the same order.
TraditionalPackageAfterPurchaseCompleteClaimActions::TraditionalPackageAfterPurchaseCompleteClaimActions(
    std::shared_ptr<ui::popups::PopupManager> popupManager, std::shared_ptr<offers::OfferSystemController> system,
    std::shared_ptr<ui::slider::ISliderMenuController> slider, OfferClaimFlight flight,
    std::shared_ptr<TraditionalController> traditionalController)
    : OfferKindClaimActions(std::move(popupManager), std::move(system), std::move(slider), std::move(flight),
                            traditionalController->OnTraditionalPurchaseCompletePopupClaimButtonClick),
      _traditionalController(std::move(traditionalController)) {}

// Holding the controller in a member keeps it alive along with this object, which matters because
// the base listens to an event reached through it.
PickOneBuyAllOfferAfterPurchaseCompleteClaimActions::PickOneBuyAllOfferAfterPurchaseCompleteClaimActions(
    std::shared_ptr<ui::popups::PopupManager> popupManager, std::shared_ptr<offers::OfferSystemController> system,
    std::shared_ptr<ui::slider::ISliderMenuController> slider, OfferClaimFlight flight,
    std::shared_ptr<PickOneBuyAllController> controller)
    : OfferKindClaimActions(std::move(popupManager), std::move(system), std::move(slider), std::move(flight),
                            controller->OnPickOneBuyAllPurchaseCompletePopupClaimButtonClick),
      _PickOneBuyAllController(std::move(controller)) {}

// Closes all popups, not a single one by name, so nothing that was open beneath stays on screen.
void PickOneBuyAllOfferAfterPurchaseCompleteClaimActions::ClosePopup() {
    if (PopupManager) PopupManager->CloseAllPopups();
}

ChooseOneOfferAfterPurchaseCompleteClaimActions::ChooseOneOfferAfterPurchaseCompleteClaimActions(
    std::shared_ptr<ui::popups::PopupManager> popupManager, std::shared_ptr<offers::OfferSystemController> system,
    std::shared_ptr<ui::slider::ISliderMenuController> slider, OfferClaimFlight flight,
    std::shared_ptr<ChooseOneController> controller)
    : OfferKindClaimActions(std::move(popupManager), std::move(system), std::move(slider), std::move(flight),
                            controller->OnChooseOnePurchaseCompletePopupClaimButtonClick),
      _ChooseOneController(std::move(controller)) {}

// Like the pick-one kind, this clears the whole set of popups; without a popup manager it does
// nothing.
void ChooseOneOfferAfterPurchaseCompleteClaimActions::ClosePopup() {
    if (PopupManager) PopupManager->CloseAllPopups();
}

// The member is used again in OpenPopup without a null check, so this kind depends on its
// controller beyond the event.
GrowingOfferAfterPurchaseCompleteClaimActions::GrowingOfferAfterPurchaseCompleteClaimActions(
    std::shared_ptr<ui::popups::PopupManager> popupManager, std::shared_ptr<offers::OfferSystemController> system,
    std::shared_ptr<ui::slider::ISliderMenuController> slider, OfferClaimFlight flight,
    std::shared_ptr<GrowingController> controller)
    : OfferKindClaimActions(std::move(popupManager), std::move(system), std::move(slider), std::move(flight),
                            controller->OnGrowingPurchaseCompletePopupClaimButtonClick),
      _growingController(std::move(controller)) {}

// With two of three steps bought, the popup comes back and its steps work out their look anew as
// they are enabled, so the third becomes the one to buy.
void GrowingOfferAfterPurchaseCompleteClaimActions::OpenPopup() {
    // After the last step there is no next step to show: the ladder is done, and the map stays
    // free.
    if (!_growingController->IsFinished() && PopupManager)
        PopupManager->OpenPopup(OffersPopupNames::OffersGrowingPopupName, true);
    // Called in every case, also when the ladder is finished or there is no popup manager, and
    // after the popup has been asked to open. Moving it into the condition would leave the
    // controller without this call after the last step.
    _growingController->OnOfferAnimationDone();
}

BuyOneGetTwoOfferAfterPurchaseCompleteClaimActions::BuyOneGetTwoOfferAfterPurchaseCompleteClaimActions(
    std::shared_ptr<ui::popups::PopupManager> popupManager, std::shared_ptr<offers::OfferSystemController> system,
    std::shared_ptr<ui::slider::ISliderMenuController> slider, OfferClaimFlight flight,
    std::shared_ptr<BuyOneGetTwoController> controller)
    : OfferKindClaimActions(std::move(popupManager), std::move(system), std::move(slider), std::move(flight),
                            controller->OnBuyOneGetTwoPurchaseCompletePopupClaimButtonClick),
      _buyOneGetTwoController(std::move(controller)) {}

// Has no finished check like that of the growing offer: whenever a popup manager is there, the
// popup is opened again.
void BuyOneGetTwoOfferAfterPurchaseCompleteClaimActions::OpenPopup() {
    if (PopupManager) PopupManager->OpenPopup(OffersPopupNames::OffersBuyOneGetTwoPopupName, true);
}

}  // namespace ombrix::offers
