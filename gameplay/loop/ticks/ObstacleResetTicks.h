#pragma once
// Ticks that reset the scene-wide bookkeeping of obstacle kinds that outlive a single field, and
// refresh the look of their items, at the moments the template places them. Each makes one call
// on its controller in its first step and is waited for.
#include <memory>
#include <utility>

#include "gameplay/loop/TickBase.h"
#include "gameplay/loop/TickRegistry.h"
#include "match3/obstacles/collectors/Cover_CollectorController.h"
#include "match3/obstacles/collectors/SackController.h"
#include "match3/obstacles/framework/Seamless.h"
#include "match3/obstacles/group_blocks/GroupblockController.h"
#include "match3/obstacles/group_blocks/Groupblock_ConveyorController.h"
#include "match3/obstacles/group_blocks/Groupblock_DividedController.h"
#include "match3/rules/ports/InfectionController.h"

namespace ombrix::gameplay::loop {

// Forgets every registered joinable item.
class TickSeamlessControllerClear final : public TickBase {
public:
    void Constructor(std::shared_ptr<match3::SeamlessController> seamlessController);
    void Construct(std::shared_ptr<match3::SeamlessController> seamlessController) { Constructor(seamlessController); }
    platform::Routine Tick() override;

private:
    std::shared_ptr<match3::SeamlessController> _seamlessController;
};

// Updates the joined look of every registered joinable item.
class TickSeamlessItemsSetLooking final : public TickBase {
public:
    void Constructor(std::shared_ptr<match3::SeamlessController> seamlessController);
    void Construct(std::shared_ptr<match3::SeamlessController> seamlessController) { Constructor(seamlessController); }
    platform::Routine Tick() override;

private:
    std::shared_ptr<match3::SeamlessController> _seamlessController;
};

// Empties the list of sacks, so the sacks of a finished level are never told to go.
class TickSackControllerClear final : public TickBase {
public:
    void Constructor(std::shared_ptr<match3::SackController> sackController);
    void Construct(std::shared_ptr<match3::SackController> sackController) { Constructor(sackController); }
    platform::Routine Tick() override;

private:
    std::shared_ptr<match3::SackController> _sackController;
};

// Forgets the jelly of the finished level: its boards' jelly, the cells waiting for a rocket's
// wave, the spread rules and the jelly goal.
class TickInfectionControllerClear final : public TickBase {
public:
    void Construct(std::shared_ptr<match3::InfectionController> infectionController) {
        _infectionController = std::move(infectionController);
    }
    platform::Routine Tick() override;

private:
    std::shared_ptr<match3::InfectionController> _infectionController;
};

// Empties the shelves, so the items of a finished level are never told to go.
class TickShelfItemControllerClear final : public TickBase {
public:
    void Constructor(std::shared_ptr<match3::Groupblock_DividedController> controller);
    void Construct(std::shared_ptr<match3::Groupblock_DividedController> controller) { Constructor(controller); }
    platform::Routine Tick() override;

private:
    std::shared_ptr<match3::Groupblock_DividedController> groupblockDividedController;
};

// Empties the soil groups.
class TickSoilControllerClear final : public TickBase {
public:
    void Constructor(std::shared_ptr<match3::obstacles::GroupblockController> controller);
    void Construct(std::shared_ptr<match3::obstacles::GroupblockController> controller) { Constructor(controller); }
    platform::Routine Tick() override;

private:
    std::shared_ptr<match3::obstacles::GroupblockController> groupblockController;
};

// Forgets which soil groups have begun to fall, so chips slide beside soils again.
class TickSoilControllerResetFieldSpecificData final : public TickBase {
public:
    void Constructor(std::shared_ptr<match3::obstacles::GroupblockController> controller);
    void Construct(std::shared_ptr<match3::obstacles::GroupblockController> controller) { Constructor(controller); }
    platform::Routine Tick() override;

private:
    std::shared_ptr<match3::obstacles::GroupblockController> groupblockController;
};

// Sets every soil's joined look from its group.
class TickSoilSetLooking final : public TickBase {
public:
    void Constructor(std::shared_ptr<match3::obstacles::GroupblockController> controller);
    void Construct(std::shared_ptr<match3::obstacles::GroupblockController> controller) { Constructor(controller); }
    platform::Routine Tick() override;

private:
    std::shared_ptr<match3::obstacles::GroupblockController> groupblockController;
};

// Binds every curtain of the built boards to its goal and hangs its chain stone, before play.
class TickPrepareCurtainItem final : public TickBase {
public:
    void Construct(std::shared_ptr<match3::Cover_CollectorController> controller) {
        curtainController = std::move(controller);
    }
    platform::Routine Tick() override;

private:
    std::shared_ptr<match3::Cover_CollectorController> curtainController;
};

// Forgets the curtains of the level before, ahead of building the new level's boards.
class TickCurtainControllerClear final : public TickBase {
public:
    void Construct(std::shared_ptr<match3::Cover_CollectorController> controller) {
        curtainController = std::move(controller);
    }
    platform::Routine Tick() override;

private:
    std::shared_ptr<match3::Cover_CollectorController> curtainController;
};

// Forgets the belts of the boards before, with their move listeners.
class TickConveyorControllerClear final : public TickBase {
public:
    void Construct(std::shared_ptr<match3::Groupblock_ConveyorController> controller) {
        conveyorController = std::move(controller);
    }
    platform::Routine Tick() override;

private:
    std::shared_ptr<match3::Groupblock_ConveyorController> conveyorController;
};

}  // namespace ombrix::gameplay::loop
