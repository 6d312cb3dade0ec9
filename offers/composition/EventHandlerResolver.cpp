/*
 * Resolves the handlers purely for the effect of building them: a handler's constructor subscribes
 * it, and the returned pointers are dropped here, so the container must keep the instances alive.
 */
#include "offers/composition/EventHandlerResolver.h"

#include "offers/composition/OffersEventHandlers.h"
#include "platform/di/DiContainer.h"

namespace ombrix::offers {

void EventHandlerResolver(platform::DiContainer& container) {
    container.resolve<BuyOneGetTwoEventHandler>();
    container.resolve<ChooseOneEventHandler>();
    container.resolve<EnchantedPathEventHandler>();
    container.resolve<GrowingEventHandler>();
    container.resolve<PickOneBuyAllEventHandler>();
    container.resolve<TraditionalEventHandler>();
}

}  // namespace ombrix::offers
