#pragma once
// Screen facts of the application that the UI reads: the safe-area insets, whether the device
// is a tablet, and the signal that the screen changed size or orientation. UILogic keeps them
// current; the application runs it once at start-up on the global scheduler.
#include "core/geometry/RectOffsetFloat.h"
#include "platform/base/Event.h"
#include "platform/routine/Routine.h"

namespace ombrix::gameplay::match3 {

class App {
public:
    static RectOffsetFloat safeOffset;
    static bool isTablet;
    static platform::Event<> onScreenResize;

    static platform::Routine UILogic();
    static bool IsTablet();
};

}  // namespace ombrix::gameplay::match3
