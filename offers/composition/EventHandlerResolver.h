#pragma once
// Makes the six offer analytics handlers now, in the kinds' order, so each subscribes to its
// controller while the application's container is being bound; every service they and the
// controllers take must be bound before (a missing one is a binding error at start-up).
namespace platform {
class DiContainer;
}  // namespace platform

namespace ombrix::offers {

void EventHandlerResolver(platform::DiContainer& container);

}  // namespace ombrix::offers
