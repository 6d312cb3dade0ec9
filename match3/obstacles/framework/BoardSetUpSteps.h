#pragma once
// The level-flow steps of the obstacles' scene services: a set-up step runs once the level's
// boards are built and every item has registered, a clear step empties its service so that the
// next level of the same scene starts with nothing of the last one. In the game the level's loop
// runs them as its own ticks around building the boards; whoever builds boards outside a loop
// runs them here: the clear steps before, the set-up steps after (RunClearSteps, RunSetUpSteps).
#include <memory>
#include <utility>

#include "match3/obstacles/blocks/blinds/CoverController.h"
#include "match3/obstacles/collectors/Cover_CollectorController.h"
#include "match3/obstacles/group_blocks/Groupblock_ConveyorController.h"

namespace platform {
class Instantiator;
}

namespace ombrix::gameplay::match3 {

// Gives every run of blinds its direction and every part its look.
class TickBlindsSetLooking {
public:
    explicit TickBlindsSetLooking(std::shared_ptr<obstacles::CoverController> controller)
        : coverController_(std::move(controller)) {}
    void Execute() {
        if (coverController_) coverController_->SetLookings();
    }

private:
    std::shared_ptr<obstacles::CoverController> coverController_;
};

class TickBlindsControllerClear {
public:
    explicit TickBlindsControllerClear(std::shared_ptr<obstacles::CoverController> controller)
        : coverController_(std::move(controller)) {}
    void Execute() {
        if (coverController_) coverController_->ClearBlinds();
    }

private:
    std::shared_ptr<obstacles::CoverController> coverController_;
};

// Binds every curtain to its goal and hangs its chain stone before play.
class TickPrepareCurtainItems {
public:
    explicit TickPrepareCurtainItems(std::shared_ptr<Cover_CollectorController> controller)
        : controller_(std::move(controller)) {}
    void Execute() {
        if (controller_) controller_->PrepareCurtainItemSize();
    }

private:
    std::shared_ptr<Cover_CollectorController> controller_;
};

class TickCurtainControllerClear {
public:
    explicit TickCurtainControllerClear(std::shared_ptr<Cover_CollectorController> controller)
        : controller_(std::move(controller)) {}
    void Execute() {
        if (controller_) controller_->Clear();
    }

private:
    std::shared_ptr<Cover_CollectorController> controller_;
};

// Forgets the belts of the boards before, with their move listeners.
class TickConveyorControllerClear {
public:
    explicit TickConveyorControllerClear(std::shared_ptr<Groupblock_ConveyorController> controller)
        : conveyorController_(std::move(controller)) {}
    void Execute() {
        if (conveyorController_) conveyorController_->ClearConveyors();
    }

private:
    std::shared_ptr<Groupblock_ConveyorController> conveyorController_;
};

struct BoardSetUpSteps {
    // The steps with the services bound in the board's container; a service not bound is skipped.
    static void RunClearSteps(const platform::Instantiator& instantiator);
    static void RunSetUpSteps(const platform::Instantiator& instantiator);
};

}  // namespace ombrix::gameplay::match3
