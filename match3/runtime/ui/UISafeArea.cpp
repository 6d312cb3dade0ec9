/*
 * Turns the safe-area margins into anchor fractions of the screen, once on enabling and again at
 * each resize event until disabling drops the connection.
 */
#include "match3/runtime/ui/UISafeArea.h"

#include "match3/runtime/ui/App.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/scene/Screen.h"

namespace ombrix::gameplay::match3 {

void UISafeArea::ApplySafeArea() {
    auto* rect = rectTransform();
    const float w = static_cast<float>(platform::Screen::width());
    const float h = static_cast<float>(platform::Screen::height());
    // Nothing to fit without a rectangle, and no fractions of a screen without a size.
    if (!rect || w <= 0.0f || h <= 0.0f) return;
    const RectOffsetFloat& s = App::safeOffset;
    // A left margin of 100 on a screen 2000 wide gives a left anchor of 0.05; right and top are
    // measured back from 1.
    rect->anchorMin = {s.Left() / w, s.Bottom() / h};
    rect->anchorMax = {1.0f - s.Right() / w, 1.0f - s.Top() / h};
    rect->setOffsetMin({0.0f, 0.0f});
    rect->setOffsetMax({0.0f, 0.0f});
}

void UISafeArea::onEnable() {
    onResize_ = App::onScreenResize.connect([this] { ApplySafeArea(); });
    ApplySafeArea();
}

void UISafeArea::onDisable() { onResize_.disconnect(); }

}  // namespace ombrix::gameplay::match3
