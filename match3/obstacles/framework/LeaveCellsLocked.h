#pragma once
// The closing step of an obstacle whose destruction must keep the board still for a moment (a
// crate): it locks its cells, leaves them, and holds the lock until a new frame has begun, so
// nothing falls into a freed cell before the obstacle is gone from view.
#include <memory>

#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class SlotContent;

// The lock belongs to the routine's frame, so it is released however the routine ends.
platform::Routine LeaveCellsLocked(std::shared_ptr<SlotContent> item);

}  // namespace ombrix::gameplay::match3
