#pragma once
// The way out of an obstacle whose going must keep the board still: it locks the cells it stands
// in, leaves them, and holds the lock until the next frame has begun, so nothing falls into the
// freed cells in the frame it disappears. Crates and the overlays over pieces go this way.
// The layers under pieces go the light way: they let go of their parent and end a frame later.
#include <memory>

#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class SlotContent;

// The routine a kind's Destroying hands back (or awaits inside its own). The lock belongs to the
// routine's frame, so it is released however the routine ends, abandoned part-way included.
platform::Routine LeaveLocked(std::shared_ptr<SlotContent> item);

// The routine of a layer under pieces: it leaves its parent at once and ends after one frame.
platform::Routine LeaveForOneFrame(std::shared_ptr<SlotContent> item);

}  // namespace ombrix::gameplay::match3
