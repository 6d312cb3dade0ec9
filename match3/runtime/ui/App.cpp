/*
 * Judges by pixels, platform and physical size whether the device is a tablet, and polls the
 * screen once per resume of UILogic. When width, height or orientation differs from the last
 * values seen, it renews the insets and then raises the resize event.
 */
#include "match3/runtime/ui/App.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/Application.h"
#include "platform/scene/Screen.h"

namespace ombrix::gameplay::match3 {

RectOffsetFloat App::safeOffset;
bool App::isTablet = false;
platform::Event<> App::onScreenResize;

bool App::IsTablet() {
    const int width = platform::Screen::width();
    const int height = platform::Screen::height();
    const float dpi = platform::Screen::dpi();
    if (std::max(width, height) < 800) return false;
    if (!platform::Application::isMobilePlatform()) return false;
    // A screen that reports no density has no size in inches to judge by.
    if (!(dpi > 0.0f)) return false;
    const double w = width, h = height;
    // The diagonal in inches: 1536 x 2048 at 264 dpi is 2560 / 264, about 9.7, a tablet; 1170 x
    // 2532 at 460 dpi is about 6.1, not one.
    return std::sqrt(w * w + h * h) / dpi >= 6.5;
}

platform::Routine App::UILogic() {
    isTablet = IsTablet();
    // No real screen is 0 x 0, so the first pass raises the event and listeners get their starting
    // values.
    int lastWidth = 0;
    int lastHeight = 0;
    auto lastOrientation = platform::ScreenOrientation::Unknown;
    for (;;) {
        const int width = platform::Screen::width();
        const int height = platform::Screen::height();
        const auto orientation = platform::Screen::orientation();
        if (width != lastWidth || height != lastHeight || orientation != lastOrientation) {
            lastWidth = width;
            lastHeight = height;
            lastOrientation = orientation;
            const platform::Rect full(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
            // Set before the event, because listeners may read safeOffset while they handle it.
            safeOffset = RectOffsetFloat::Delta(full, platform::Screen::safeArea());
            onScreenResize.raise();
        }
        co_yield nullptr;
    }
}

}  // namespace ombrix::gameplay::match3
