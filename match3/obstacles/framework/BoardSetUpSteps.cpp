/*
 * Builds each obstacle step with the service it resolves from the container and runs it at once,
 * so no step or service is kept between calls. Conveyors are only cleared here; they have no
 * set-up step.
 */
#include "match3/obstacles/framework/BoardSetUpSteps.h"

#include "platform/di/Instantiator.h"

namespace ombrix::gameplay::match3 {

void BoardSetUpSteps::RunClearSteps(const platform::Instantiator& instantiator) {
    TickBlindsControllerClear(instantiator.tryResolve<obstacles::CoverController>()).Execute();
    TickCurtainControllerClear(instantiator.tryResolve<Cover_CollectorController>()).Execute();
    TickConveyorControllerClear(instantiator.tryResolve<Groupblock_ConveyorController>()).Execute();
}

void BoardSetUpSteps::RunSetUpSteps(const platform::Instantiator& instantiator) {
    TickBlindsSetLooking(instantiator.tryResolve<obstacles::CoverController>()).Execute();
    TickPrepareCurtainItems(instantiator.tryResolve<Cover_CollectorController>()).Execute();
}

}  // namespace ombrix::gameplay::match3
