/*
 * Binds, for the offer kinds whose controller is present, a factory that builds the kind's
 * after-claim actions. InstallBindings puts the two reward flights into one OfferClaimFlight and
 * hands it to BindClaimActions once per kind. The factory keeps a copy and, when the container
 * runs it, resolves the services and lets SceneFlight add what the scene itself binds. Lookups
 * made inside the factory therefore happen later than the install.
 */
#include "offers/composition/OfferSystemMapSceneInstaller.h"

#include <type_traits>
#include <utility>

#include "economy/flights/InOutController.h"
#include "foundation/signals/DataCarrierIds.h"
#include "offers/kinds/BuyOneGetTwoOffer.h"
#include "offers/kinds/ChooseOneOffer.h"
#include "offers/kinds/EnchantedPathOffer.h"
#include "offers/kinds/GrowingOffer.h"
#include "offers/kinds/PickOneBuyAllOffer.h"
#include "offers/kinds/TraditionalController.h"
#include "offers/system/OfferSystemController.h"
#include "offers/views/EnchantedPathButtons.h"
#include "offers/views/OfferClaimActions.h"
#include "platform/di/DiContainer.h"
#include "ui/popups/PopupManager.h"
#include "ui/slider/ISliderMenuController.h"

namespace ombrix::offers {

namespace {

// InstallBindings resolves none of the actions, so they rely on this eager flag to be made and
// start listening.
const platform::BindOptions kSceneEagerSingle{{}, platform::BindLifetime::Single, true};

// The scene's flights with the package carrier and the flight references the scene binds.
OfferClaimFlight SceneFlight(platform::DiContainer& owner, OfferClaimFlight flight) {
    // The flight arrives by value, so these writes fill a fresh copy and leave the one captured by
    // the factory with just its two controllers.
    flight._currentInAppDataCarrier =
        owner.tryResolve<OfferRewardsCarrier>(signals::DataCarrierIds::CurrentInAppRewardsId);
    flight._controllerReferences = owner.tryResolve<economy::flights::InOutControllerReferences>();
    return flight;
}

// One kind's actions, made when the scene's container starts (at once when it already runs) and
// disposed when it ends.
template <class Actions, class Controller>
void BindClaimActions(platform::DiContainer& container, const OfferClaimFlight& flights) {
    // Without this check the factory would be bound for a kind that is not there, and its resolve
    // of the controller would fail.
    if (!container.hasBinding<Controller>()) return;
    container.bindFactory<Actions>(
        [flights](platform::DiContainer& owner) {
            // The popup manager and slider are looked up with tryResolve, as optional services;
            // the offer system and the kind's controller are required.
            auto popups = owner.tryResolve<ui::popups::PopupManager>();
            auto system = owner.resolve<OfferSystemController>();
            auto slider = owner.tryResolve<ui::slider::ISliderMenuController>();
            auto kind = owner.resolve<Controller>();
            // The enchanted path actions take their controller before the flight, the other five
            // after it. The branch must be constexpr, since the call in the wrong order would not
            // compile.
            if constexpr (std::is_same_v<Actions, EnchantedPathAfterPurchaseCompleteClaimActions>)
                return std::make_shared<Actions>(std::move(popups), std::move(system), std::move(slider),
                                                 std::move(kind), SceneFlight(owner, flights));
            else
                return std::make_shared<Actions>(std::move(popups), std::move(system), std::move(slider),
                                                 SceneFlight(owner, flights), std::move(kind));
        },
        kSceneEagerSingle);
}

}  // namespace

void OfferSystemMapSceneInstaller::InstallBindings(platform::DiContainer& container) {
    // The factories resolve this controller as a required service, so without it nothing is bound.
    if (!container.hasBinding<OfferSystemController>()) return;
    OfferClaimFlight flights;
    flights.defaultInOutController = defaultInOutController;
    flights.floatInOutController = floatInOutController;
    BindClaimActions<GrowingOfferAfterPurchaseCompleteClaimActions, GrowingController>(container, flights);
    BindClaimActions<TraditionalPackageAfterPurchaseCompleteClaimActions, TraditionalController>(container, flights);
    BindClaimActions<EnchantedPathAfterPurchaseCompleteClaimActions, EnchantedPathController>(container, flights);
    BindClaimActions<BuyOneGetTwoOfferAfterPurchaseCompleteClaimActions, BuyOneGetTwoController>(container, flights);
    BindClaimActions<ChooseOneOfferAfterPurchaseCompleteClaimActions, ChooseOneController>(container, flights);
    BindClaimActions<PickOneBuyAllOfferAfterPurchaseCompleteClaimActions, PickOneBuyAllController>(container, flights);
}

}  // namespace ombrix::offers
