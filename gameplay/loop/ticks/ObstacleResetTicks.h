#pragma once
// Ticks that reset the scene-wide bookkeeping of obstacle kinds that outlive a single field, and
// refresh the look of their items, at the moments the template places them. Each makes one call
// on its controller in its first step and is waited for, so they are one template: the call and
// the check for a missing controller live in one place.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "gameplay/loop/TickBase.h"
#include "gameplay/loop/TickRegistry.h"
#include "match3/obstacles/collectors/Cover_CollectorController.h"
#include "match3/obstacles/collectors/SackController.h"
#include "match3/obstacles/framework/Seamless.h"
#include "match3/obstacles/group_blocks/GroupblockController.h"
#include "match3/obstacles/group_blocks/Groupblock_ConveyorController.h"
#include "match3/obstacles/group_blocks/Groupblock_DividedController.h"
#include "match3/rules/ports/JellyPort.h"
#include "platform/base/Log.h"

namespace ombrix::gameplay::loop {

// A tick class's name as a template argument, so the tick can name itself in its log line even
// when it was made by hand rather than from a template entry.
template <std::size_t N>
struct TickClassName {
    constexpr TickClassName(const char (&text)[N]) { std::copy_n(text, N, value); }
    char value[N];
};

// Makes `Call` on the scene's `Controller` and completes. Made from a template the controller is
// always there (a missing service refuses the template); made without one, the tick says so and
// completes, since there is nothing of that kind to reset.
template <TickClassName Name, class Controller, auto Call>
class ControllerCallTick final : public TickBase {
public:
    static constexpr const char* ClassName = Name.value;

    void Construct(std::shared_ptr<Controller> controller) { controller_ = std::move(controller); }

    platform::Routine Tick() override {
        if (controller_) {
            std::invoke(Call, *controller_);
        } else {
            platform::Log::warning(std::string(ClassName) + ": no controller to reset; the tick does nothing");
        }
        co_return;
    }

private:
    std::shared_ptr<Controller> controller_;
};

// Forgets every registered joinable item.
using TickSeamlessControllerClear = ControllerCallTick<"TickSeamlessControllerClear", match3::SeamlessController,
                                                       &match3::SeamlessController::ResetISeamlessData>;

// Updates the joined look of every registered joinable item.
using TickSeamlessItemsSetLooking = ControllerCallTick<"TickSeamlessItemsSetLooking", match3::SeamlessController,
                                                       static_cast<void (match3::SeamlessController::*)()>(
                                                           &match3::SeamlessController::SetSeamlessLooking)>;

// Empties the list of sacks, so the sacks of a finished level are never told to go.
using TickSackControllerClear =
    ControllerCallTick<"TickSackControllerClear", match3::SackController, &match3::SackController::ResetList>;

// Forgets the jelly of the finished level: its boards' jelly, the cells waiting for a rocket's
// wave, the spread rules and the jelly goal.
using TickInfectionControllerClear = ControllerCallTick<"TickInfectionControllerClear", match3::InfectionController,
                                                        &match3::InfectionController::ResetInfectionsData>;

// Empties the shelves, so the items of a finished level are never told to go.
using TickShelfItemControllerClear =
    ControllerCallTick<"TickShelfItemControllerClear", match3::Groupblock_DividedController,
                       &match3::Groupblock_DividedController::ClearShelfItems>;

// Empties the soil groups.
using TickSoilControllerClear = ControllerCallTick<"TickSoilControllerClear", match3::obstacles::GroupblockController,
                                                   &match3::obstacles::GroupblockController::ClearSoils>;

// Forgets which soil groups have begun to fall, so chips slide beside soils again.
using TickSoilControllerResetFieldSpecificData =
    ControllerCallTick<"TickSoilControllerResetFieldSpecificData", match3::obstacles::GroupblockController,
                       &match3::obstacles::GroupblockController::OnFieldChanged>;

// Sets every soil's joined look from its group.
using TickSoilSetLooking = ControllerCallTick<"TickSoilSetLooking", match3::obstacles::GroupblockController,
                                              &match3::obstacles::GroupblockController::SetLookings>;

// Binds every curtain of the built boards to its goal and hangs its chain stone, before play.
using TickPrepareCurtainItem = ControllerCallTick<"TickPrepareCurtainItem", match3::Cover_CollectorController,
                                                  &match3::Cover_CollectorController::PrepareCurtainItemSize>;

// Forgets the curtains of the level before, ahead of building the new level's boards.
using TickCurtainControllerClear = ControllerCallTick<"TickCurtainControllerClear", match3::Cover_CollectorController,
                                                      &match3::Cover_CollectorController::Clear>;

// Forgets the belts of the boards before, with their move listeners.
using TickConveyorControllerClear =
    ControllerCallTick<"TickConveyorControllerClear", match3::Groupblock_ConveyorController,
                       &match3::Groupblock_ConveyorController::ClearConveyors>;

}  // namespace ombrix::gameplay::loop
