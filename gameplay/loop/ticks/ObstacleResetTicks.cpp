#include "gameplay/loop/ticks/ObstacleResetTicks.h"

#include <utility>

namespace ombrix::gameplay::loop {

void TickSeamlessControllerClear::Constructor(std::shared_ptr<match3::SeamlessController> seamlessController) {
    _seamlessController = std::move(seamlessController);
}

platform::Routine TickSeamlessControllerClear::Tick() {
    _seamlessController->ResetISeamlessData();
    co_return;
}

void TickSeamlessItemsSetLooking::Constructor(std::shared_ptr<match3::SeamlessController> seamlessController) {
    _seamlessController = std::move(seamlessController);
}

platform::Routine TickSeamlessItemsSetLooking::Tick() {
    _seamlessController->SetSeamlessLooking();
    co_return;
}

void TickSackControllerClear::Constructor(std::shared_ptr<match3::SackController> sackController) {
    _sackController = std::move(sackController);
}

platform::Routine TickSackControllerClear::Tick() {
    _sackController->ResetList();
    co_return;
}

platform::Routine TickInfectionControllerClear::Tick() {
    if (_infectionController) _infectionController->ResetInfectionsData();
    co_return;
}

void RegisterObstacleResetTicks(TickRegistry& registry) {
    registry.Register<TickSeamlessControllerClear>("TickSeamlessControllerClear");
    registry.Register<TickSeamlessItemsSetLooking>("TickSeamlessItemsSetLooking");
    registry.Register<TickSackControllerClear>("TickSackControllerClear");
    registry.Register<TickInfectionControllerClear>("TickInfectionControllerClear");
}

}  // namespace ombrix::gameplay::loop
