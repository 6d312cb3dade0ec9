#pragma once
// Touch control fed by automated play: once a frame the space's touch control reads the fed
// press, position and release in place of the pointer (its desktop reader's automated variant),
// raises its begin, move and end callbacks to the board's per-finger readers, and hands the
// stories to the provider as its own reader does. The space's pointer reader stands down for as
// long as this one runs: a headless game has no pointer, and two readers would tear one story.
#include <memory>

#include "match3/runtime/space/Space.h"
#include "match3/runtime/touch/MonkeyControlProvider.h"
#include "match3/runtime/touch/TouchControl.h"
#include "platform/routine/Routine.h"

namespace velmora::devtools {

namespace m3 = ombrix::gameplay::match3;

class MonkeyTouchReader {
public:
    // Joins the provider to the space and starts the reader on the space's scheduler; false when
    // the space has no touch control yet (it is made when the space launches).
    static bool Attach(m3::Space& space, const std::shared_ptr<m3::MonkeyControlProvider>& monkey);

private:
    static platform::Routine Reading(std::weak_ptr<m3::TouchControl> control,
                                     std::weak_ptr<m3::MonkeyControlProvider> monkey);
};

}  // namespace velmora::devtools
