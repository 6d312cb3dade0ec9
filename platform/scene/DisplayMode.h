#pragma once
// The display switches the game may ask for: a resolution (and whether it fills the screen) and
// the vertical sync count (0 off, 1 every refresh, 2 every second refresh). The asked size is
// the screen's size at once; a window that shows the game reads `changes` each frame and applies
// what moved to itself.
#include <algorithm>
#include <cstdint>

#include "platform/scene/ProcessRecord.h"
#include "platform/scene/Screen.h"

namespace platform {

struct DisplayModeInfo {
    int width = 0;
    int height = 0;
    bool fullScreen = false;
    int vSyncCount = 1;
    // Moves with every request.
    uint64_t changes = 0;
};

class DisplayMode {
public:
    static const DisplayModeInfo& current() { return ProcessRecord<DisplayModeInfo>::value(); }

    // Sizes below one pixel are taken as one.
    static void SetResolution(int width, int height, bool fullScreen) {
        DisplayModeInfo& mode = ProcessRecord<DisplayModeInfo>::value();
        mode.width = std::max(1, width);
        mode.height = std::max(1, height);
        mode.fullScreen = fullScreen;
        ++mode.changes;
        ScreenInfo screen = Screen::current();
        screen.width = mode.width;
        screen.height = mode.height;
        Screen::set(screen);
    }
    static int vSyncCount() { return current().vSyncCount; }
    // Clamped into 0..2.
    static void SetVSyncCount(int count) {
        DisplayModeInfo& mode = ProcessRecord<DisplayModeInfo>::value();
        mode.vSyncCount = std::clamp(count, 0, 2);
        ++mode.changes;
    }
};

using ScopedDisplayMode = ScopedRecord<DisplayModeInfo>;

}  // namespace platform
