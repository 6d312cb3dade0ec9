/*
 * Yields the whole screen, from the origin, when either side of the recorded safe area is not
 * positive.
 */
#include "platform/scene/Screen.h"

namespace platform {

Rect Screen::safeArea() {
    const ScreenInfo& info = current();
    if (info.safeArea.width <= 0.0f || info.safeArea.height <= 0.0f)
        return {0.0f, 0.0f, static_cast<float>(info.width), static_cast<float>(info.height)};
    return info.safeArea;
}

}  // namespace platform
