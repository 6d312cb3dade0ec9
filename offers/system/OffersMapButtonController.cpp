/*
 * Shows and removes the map button of the active offer as the offer system reports changes.
 * Construct connects the system's events and checks once for an offer that is already running.
 * End-of-offer and re-selection events close the button and ask again, while purchases close it
 * only when the offer is no longer available. The shown button is held in _button, and its parent
 * object is switched on and off together with it.
 */
#include "offers/system/OffersMapButtonController.h"

#include "foundation/extensions/ContainerExtensions.h"
#include "offers/system/OfferSystemController.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace ombrix::offers {

void OffersMapButtonController::Construct(std::shared_ptr<OfferSystemController> offerSystemController,
                                          platform::Instantiator& instantiator) {
    _offerSystemController = std::move(offerSystemController);
    _instantiator = &instantiator;
    // Dropped before the null check, so a second Construct does not react twice to one event, and
    // a null system leaves no old handlers connected.
    subscriptions_.clear();
    if (!_offerSystemController) return;
    auto& system = *_offerSystemController;
    subscriptions_ += system.OnOfferTimerFinished.connect([this] { OnOfferTimerFinished(); });
    subscriptions_ += system.OnOfferTestPopupButtonClickedAction.connect([this] { OnOfferTimerFinished(); });
    subscriptions_ += system.OnAvailabilityControlAction.connect([this] { OnOfferTimerFinished(); });
    subscriptions_ += system.OnOfferPurchased.connect([this] { OnSuccess(); });
    subscriptions_ += system.OnOfferRestored.connect([this] { OnSuccess(); });
    subscriptions_ += system.OnOfferAnimationDoneAction.connect([this] { CloseOfferMapButton(); });
    // An offer that became active before the connections above will not announce itself again, so
    // it is looked for here.
    ControlOfferAvailability();
}

void OffersMapButtonController::ControlOfferAvailability() {
    if (!_offerSystemController) return;
    const auto& offer = _offerSystemController->GetActiveOfferController();
    if (offer && offer->IsAvailable()) OpenCurrentOffer();
}

// Relies on _offerSystemController being set, which ControlOfferAvailability checks before
// calling. With no template, scene or instantiator it returns before closing, so a button already
// shown stays.
void OffersMapButtonController::OpenCurrentOffer() {
    const auto& converter = _offerSystemController->GetActiveOfferDataConverter();
    const auto mapButton = converter ? converter->GetMapButtonGameObject() : nullptr;
    auto* scene = offersMapButtonParent ? offersMapButtonParent->scene() : nullptr;
    if (!mapButton || !scene || !_instantiator) return;
    // One button at a time: a second showing replaces the first.
    CloseOfferMapButton();
    // Must follow CloseOfferMapButton, which switches this same parent off.
    offersMapButtonParent->setActive(true);
    _button = &extentionsassembly::ContainerExtensions::InstantiateInjected(*_instantiator, *mapButton, *scene,
                                                                            offersMapButtonParent);
}

// May be called with no button shown: then it only makes sure the parent is off.
void OffersMapButtonController::CloseOfferMapButton() {
    if (auto* shown = _button.get()) shown->scene()->destroy(*shown);
    _button = nullptr;
    if (offersMapButtonParent && offersMapButtonParent->activeSelf()) offersMapButtonParent->setActive(false);
}

void OffersMapButtonController::OnOfferTimerFinished() {
    CloseOfferMapButton();
    ControlOfferAvailability();
}

// A purchase does not have to end the offer: while IsAvailable() still holds, the button stays as
// it is and is not rebuilt.
void OffersMapButtonController::OnSuccess() {
    const auto& offer = _offerSystemController->GetActiveOfferController();
    if (!offer || !offer->IsAvailable()) CloseOfferMapButton();
}

}  // namespace ombrix::offers
