#pragma once
// The screen the game draws on, in pixels with the origin at the lower left. The engine reads
// it from anywhere, so it is one record of the process; the window (or a test) sets it.
#include "platform/base/Rect.h"
#include "platform/scene/ProcessRecord.h"

namespace platform {

enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4
};

struct ScreenInfo {
    int width = 1920;
    int height = 1080;
    float dpi = 96.0f;
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    // The part of the screen not covered by notches and rounded corners; empty means all of it.
    Rect safeArea{};
};

class Screen {
public:
    static int width() { return current().width; }
    static int height() { return current().height; }
    static float dpi() { return current().dpi; }
    static ScreenOrientation orientation() { return current().orientation; }
    static Rect safeArea();
    static const ScreenInfo& current() { return ProcessRecord<ScreenInfo>::value(); }
    static void set(const ScreenInfo& info) { ProcessRecord<ScreenInfo>::value() = info; }
};

// Sets the screen for a scope and puts the previous one back (tests).
using ScopedScreen = ScopedRecord<ScreenInfo>;

}  // namespace platform
