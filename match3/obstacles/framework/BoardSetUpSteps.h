#pragma once
// The level-flow steps of the obstacles' scene services: a set-up step runs once the level's
// boards are built and every item has registered, a clear step empties its service so that the
// next level of the same scene starts with nothing of the last one. The game has no level flow of
// its own yet, so whoever builds a level's boards runs them: the clear steps before, the set-up
// steps after (RunClearSteps, RunSetUpSteps).
#include <memory>
#include <utility>

#include "match3/obstacles/blocks/CoverController.h"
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
