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

void TickShelfItemControllerClear::Constructor(std::shared_ptr<match3::Groupblock_DividedController> controller) {
    groupblockDividedController = std::move(controller);
}

platform::Routine TickShelfItemControllerClear::Tick() {
    if (groupblockDividedController) groupblockDividedController->ClearShelfItems();
    co_return;
}

void TickSoilControllerClear::Constructor(std::shared_ptr<match3::obstacles::GroupblockController> controller) {
    groupblockController = std::move(controller);
}

platform::Routine TickSoilControllerClear::Tick() {
    if (groupblockController) groupblockController->ClearSoils();
    co_return;
}

void TickSoilControllerResetFieldSpecificData::Constructor(
    std::shared_ptr<match3::obstacles::GroupblockController> controller) {
    groupblockController = std::move(controller);
}

platform::Routine TickSoilControllerResetFieldSpecificData::Tick() {
    if (groupblockController) groupblockController->OnFieldChanged();
    co_return;
}

void TickSoilSetLooking::Constructor(std::shared_ptr<match3::obstacles::GroupblockController> controller) {
    groupblockController = std::move(controller);
}

platform::Routine TickSoilSetLooking::Tick() {
    if (groupblockController) groupblockController->SetLookings();
    co_return;
}

platform::Routine TickPrepareCurtainItem::Tick() {
    if (curtainController) curtainController->PrepareCurtainItemSize();
    co_return;
}

platform::Routine TickCurtainControllerClear::Tick() {
    if (curtainController) curtainController->Clear();
    co_return;
}

platform::Routine TickConveyorControllerClear::Tick() {
    if (conveyorController) conveyorController->ClearConveyors();
    co_return;
}

void RegisterObstacleResetTicks(TickRegistry& registry) {
    registry.Register<TickSeamlessControllerClear>("TickSeamlessControllerClear");
    registry.Register<TickSeamlessItemsSetLooking>("TickSeamlessItemsSetLooking");
    registry.Register<TickSackControllerClear>("TickSackControllerClear");
    registry.Register<TickInfectionControllerClear>("TickInfectionControllerClear");
    registry.Register<TickShelfItemControllerClear>("TickShelfItemControllerClear");
    registry.Register<TickSoilControllerClear>("TickSoilControllerClear");
    registry.Register<TickSoilControllerResetFieldSpecificData>("TickSoilControllerResetFieldSpecificData");
    registry.Register<TickSoilSetLooking>("TickSoilSetLooking");
    registry.Register<TickPrepareCurtainItem>("TickPrepareCurtainItem");
    registry.Register<TickCurtainControllerClear>("TickCurtainControllerClear");
    registry.Register<TickConveyorControllerClear>("TickConveyorControllerClear");
}

}  // namespace ombrix::gameplay::loop
