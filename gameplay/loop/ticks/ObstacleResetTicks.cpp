/*
 * Registers the obstacle reset ticks by handing their types to one helper, which takes the
 * registered name from the tick type itself.
 */
#include "gameplay/loop/ticks/ObstacleResetTicks.h"

namespace ombrix::gameplay::loop {

namespace {

// The comma fold registers the types from left to right, each under the ClassName its own warning
// line prints.
template <class... Ticks>
void RegisterControllerCallTicks(TickRegistry& registry) {
    (registry.Register<Ticks>(Ticks::ClassName), ...);
}

}  // namespace

void RegisterObstacleResetTicks(TickRegistry& registry) {
    RegisterControllerCallTicks<TickSeamlessControllerClear, TickSeamlessItemsSetLooking, TickSackControllerClear,
                                TickInfectionControllerClear, TickShelfItemControllerClear, TickSoilControllerClear,
                                TickSoilControllerResetFieldSpecificData, TickSoilSetLooking, TickPrepareCurtainItem,
                                TickCurtainControllerClear, TickConveyorControllerClear>(registry);
}

}  // namespace ombrix::gameplay::loop
